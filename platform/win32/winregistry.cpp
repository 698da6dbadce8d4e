#include "platform/win32/winregistry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/win32/regstore.h"
#include "platform/win32/winfiles.h"

namespace {

struct Root {
  std::uintptr_t handle;
  const char* name;
};

constexpr Root kRoots[] = {
    {0x80000000, "HKEY_CLASSES_ROOT"}, {0x80000001, "HKEY_CURRENT_USER"},   {0x80000002, "HKEY_LOCAL_MACHINE"},
    {0x80000003, "HKEY_USERS"},        {0x80000005, "HKEY_CURRENT_CONFIG"},
};

// The rights that allow a change: set value, create subkey, create link,
// delete, write the access list, write the owner.
constexpr REGSAM kChangeRights =
    KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_CREATE_LINK | 0x00010000 | 0x00040000 | 0x00080000;

// What a key handle stands for: its root, the names of the keys from the
// root down, and whether it may change the key's values.
struct KeyRef {
  int root = -1;
  std::vector<std::string> path;
  bool mayChange = false;
};

std::mutex g_handlesLock;
std::unordered_map<std::uintptr_t, KeyRef> g_handles;
std::uintptr_t g_nextHandle = 0x1000;

int RootOf(HKEY key) {
  const auto value = reinterpret_cast<std::uintptr_t>(key);
  for (int i = 0; i < static_cast<int>(std::size(kRoots)); ++i) {
    if (kRoots[i].handle == value) return i;
  }
  return -1;
}

LONG Resolve(HKEY key, KeyRef* ref) {
  if (const int root = RootOf(key); root >= 0) {
    *ref = KeyRef{root, {}, true};
    return ERROR_SUCCESS;
  }
  std::lock_guard<std::mutex> hold(g_handlesLock);
  const auto at = g_handles.find(reinterpret_cast<std::uintptr_t>(key));
  if (at == g_handles.end()) return ERROR_INVALID_HANDLE;
  *ref = at->second;
  return ERROR_SUCCESS;
}

HKEY NewHandle(KeyRef ref) {
  std::lock_guard<std::mutex> hold(g_handlesLock);
  const std::uintptr_t handle = g_nextHandle;
  g_nextHandle += 4;
  g_handles.emplace(handle, std::move(ref));
  return reinterpret_cast<HKEY>(handle);
}

// The names of a sub-key path, appended to `names`.
LONG SplitPath(const char* subKey, std::vector<std::string>* names) {
  if (subKey == nullptr || *subKey == '\0') return ERROR_SUCCESS;
  std::string_view rest(subKey);
  for (;;) {
    const std::size_t slash = rest.find('\\');
    const std::string_view name = rest.substr(0, slash);
    if (name.empty()) return ERROR_BAD_PATHNAME;
    if (name.size() > kRegMaxNameLength) return ERROR_INVALID_PARAMETER;
    names->emplace_back(name);
    if (slash == std::string_view::npos) return ERROR_SUCCESS;
    rest.remove_prefix(slash + 1);
  }
}

std::string StorePath(int root) { return RegistryDirectory() + "/" + kRoots[root].name + ".dat"; }

// The root's store; an empty tree while it has no store file.
LONG LoadStore(int root, RegKey* tree) {
  const int fd = ::open(StorePath(root).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return ERROR_SUCCESS;
    return errno == EACCES ? ERROR_ACCESS_DENIED : ERROR_REGISTRY_IO_FAILED;
  }
  struct stat st {};
  std::string bytes;
  LONG result = ERROR_SUCCESS;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::uint64_t>(st.st_size) > kRegMaxStoreSize) {
    result = ERROR_BADDB;
  } else {
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
  }
  ::close(fd);
  if (result == ERROR_SUCCESS && !ReadRegistryStore(bytes, tree)) result = ERROR_BADDB;
  return result;
}

// The right to write the root's store.
bool MayWrite(int root) {
  if (::access(RegistryDirectory().c_str(), W_OK | X_OK) != 0) return false;
  const std::string path = StorePath(root);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno == ENOENT;
  return (st.st_mode & S_IWUSR) != 0 && ::access(path.c_str(), W_OK) == 0;
}

// The root's lock, held from construction to destruction.
class StoreLock {
 public:
  explicit StoreLock(int root) {
    const std::string path = RegistryDirectory() + "/" + kRoots[root].name + ".lock";
    m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    while (m_fd >= 0 && ::flock(m_fd, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      ::close(m_fd);
      m_fd = -1;
    }
  }
  ~StoreLock() {
    if (m_fd >= 0) ::close(m_fd);
  }
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  bool held() const { return m_fd >= 0; }

 private:
  int m_fd = -1;
};

RegKey* Walk(RegKey* key, const std::vector<std::string>& names, std::size_t count) {
  for (std::size_t i = 0; key != nullptr && i < count; ++i) key = key->findSubkey(names[i]);
  return key;
}

RegKey* Walk(RegKey* key, const std::vector<std::string>& names) { return Walk(key, names, names.size()); }

// Runs `query` on the key of the handle in the store as it is now.
template <typename Query>
LONG ReadKey(HKEY handle, Query query) {
  KeyRef ref;
  if (const LONG r = Resolve(handle, &ref); r != ERROR_SUCCESS) return r;
  RegKey tree;
  if (const LONG r = LoadStore(ref.root, &tree); r != ERROR_SUCCESS) return r;
  RegKey* key = Walk(&tree, ref.path);
  return key == nullptr ? ERROR_KEY_DELETED : query(*key);
}

// Under the root's lock: reads the store, lets `change` alter the key of
// `ref` (it sets *changed when it did), and replaces the store file.
template <typename Change>
LONG ChangeKey(const KeyRef& ref, Change change) {
  if (!MayWrite(ref.root)) return ERROR_ACCESS_DENIED;
  StoreLock lock(ref.root);
  if (!lock.held()) return ERROR_REGISTRY_IO_FAILED;
  RegKey tree;
  if (const LONG r = LoadStore(ref.root, &tree); r != ERROR_SUCCESS) return r;
  RegKey* key = Walk(&tree, ref.path);
  if (key == nullptr) return ERROR_KEY_DELETED;
  bool changed = false;
  if (const LONG r = change(*key, &changed); r != ERROR_SUCCESS || !changed) return r;
  const std::string bytes = WriteRegistryStore(tree);
  if (bytes.size() > kRegMaxStoreSize) return ERROR_REGISTRY_IO_FAILED;
  return WriteFileAtomically(StorePath(ref.root), bytes, 0600) ? ERROR_SUCCESS : ERROR_REGISTRY_IO_FAILED;
}

// A handle on an existing key with the rights asked for.
LONG OpenHandle(KeyRef target, REGSAM access, HKEY* result) {
  const bool wantsChange = (access & kChangeRights) != 0;
  const bool mayWrite = MayWrite(target.root);
  if (wantsChange && !mayWrite) return ERROR_ACCESS_DENIED;
  target.mayChange = wantsChange || ((access & MAXIMUM_ALLOWED) != 0 && mayWrite);
  *result = NewHandle(std::move(target));
  return ERROR_SUCCESS;
}

LONG CopyName(const std::string& name, char* buffer, DWORD* length) {
  if (buffer == nullptr || length == nullptr) return ERROR_INVALID_PARAMETER;
  if (name.size() + 1 > *length) return ERROR_MORE_DATA;
  std::memcpy(buffer, name.c_str(), name.size() + 1);
  *length = static_cast<DWORD>(name.size());
  return ERROR_SUCCESS;
}

LONG CopyData(const std::string& bytes, BYTE* data, DWORD* length) {
  if (length == nullptr) return data == nullptr ? ERROR_SUCCESS : ERROR_INVALID_PARAMETER;
  const DWORD room = *length;
  *length = static_cast<DWORD>(bytes.size());
  if (data == nullptr) return ERROR_SUCCESS;
  if (bytes.size() > room) return ERROR_MORE_DATA;
  std::memcpy(data, bytes.data(), bytes.size());
  return ERROR_SUCCESS;
}

}  // namespace

std::string RegistryDirectory() {
  const char* dir = std::getenv("MORVANE_REGISTRY_DIR");
  return CreateFolders(dir != nullptr && *dir != '\0' ? std::string(dir) : GetWindowsDirectory() + "/registry");
}

LONG RegOpenKey(HKEY key, const char* subKey, HKEY* result) {
  return RegOpenKeyEx(key, subKey, 0, MAXIMUM_ALLOWED, result);
}

LONG RegOpenKeyEx(HKEY key, const char* subKey, DWORD, REGSAM access, HKEY* result) {
  if (result == nullptr) return ERROR_INVALID_PARAMETER;
  KeyRef target;
  if (const LONG r = Resolve(key, &target); r != ERROR_SUCCESS) return r;
  const std::size_t known = target.path.size();
  if (const LONG r = SplitPath(subKey, &target.path); r != ERROR_SUCCESS) return r;
  RegKey tree;
  if (const LONG r = LoadStore(target.root, &tree); r != ERROR_SUCCESS) return r;
  RegKey* parent = Walk(&tree, target.path, known);
  if (parent == nullptr) return ERROR_KEY_DELETED;
  if (Walk(&tree, target.path) == nullptr) return ERROR_FILE_NOT_FOUND;
  return OpenHandle(std::move(target), access, result);
}

LONG RegCreateKeyEx(HKEY key, const char* subKey, DWORD, const char* className, DWORD, REGSAM access, void*,
                    HKEY* result, DWORD* disposition) {
  if (result == nullptr) return ERROR_INVALID_PARAMETER;
  KeyRef ref;
  if (const LONG r = Resolve(key, &ref); r != ERROR_SUCCESS) return r;
  std::vector<std::string> names;
  if (const LONG r = SplitPath(subKey, &names); r != ERROR_SUCCESS) return r;
  if (ref.path.size() + names.size() > kRegMaxDepth) return ERROR_INVALID_PARAMETER;
  bool created = false;
  RegKey tree;
  if (const LONG r = LoadStore(ref.root, &tree); r != ERROR_SUCCESS) return r;
  RegKey* start = Walk(&tree, ref.path);
  if (start == nullptr) return ERROR_KEY_DELETED;
  if (Walk(start, names) == nullptr) {
    const LONG r = ChangeKey(ref, [&](RegKey& top, bool* changed) {
      RegKey* k = &top;
      for (const std::string& name : names) {
        RegKey* sub = k->findSubkey(name);
        created = sub == nullptr;
        k = created ? &k->addSubkey(name) : sub;
      }
      if (created && className != nullptr) k->className = className;
      *changed = created;
      return ERROR_SUCCESS;
    });
    if (r != ERROR_SUCCESS) return r;
  }
  if (disposition != nullptr) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  KeyRef target = ref;
  target.path.insert(target.path.end(), names.begin(), names.end());
  return OpenHandle(std::move(target), access, result);
}

LONG RegCloseKey(HKEY key) {
  if (RootOf(key) >= 0) return ERROR_SUCCESS;
  std::lock_guard<std::mutex> hold(g_handlesLock);
  return g_handles.erase(reinterpret_cast<std::uintptr_t>(key)) == 1 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LONG RegDeleteKey(HKEY key, const char* subKey) {
  KeyRef ref;
  if (const LONG r = Resolve(key, &ref); r != ERROR_SUCCESS) return r;
  std::vector<std::string> names;
  if (const LONG r = SplitPath(subKey, &names); r != ERROR_SUCCESS) return r;
  if (names.empty()) {
    // The handle's own key: delete it from its parent.
    if (ref.path.empty()) return ERROR_ACCESS_DENIED;
    names.push_back(ref.path.back());
    ref.path.pop_back();
  }
  return ChangeKey(ref, [&](RegKey& top, bool* changed) {
    RegKey* parent = Walk(&top, names, names.size() - 1);
    RegKey* leaf = parent == nullptr ? nullptr : parent->findSubkey(names.back());
    if (leaf == nullptr) return ERROR_FILE_NOT_FOUND;
    if (!leaf->subkeys.empty()) return ERROR_ACCESS_DENIED;
    parent->removeSubkey(names.back());
    *changed = true;
    return ERROR_SUCCESS;
  });
}

LONG RegDeleteValue(HKEY key, const char* valueName) {
  KeyRef ref;
  if (const LONG r = Resolve(key, &ref); r != ERROR_SUCCESS) return r;
  if (!ref.mayChange) return ERROR_ACCESS_DENIED;
  const std::string_view name = valueName == nullptr ? "" : valueName;
  return ChangeKey(ref, [&](RegKey& k, bool* changed) {
    const RegValue* v = k.findValue(name);
    if (v == nullptr) return ERROR_FILE_NOT_FOUND;
    k.values.erase(k.values.begin() + (v - k.values.data()));
    *changed = true;
    return ERROR_SUCCESS;
  });
}

LONG RegQueryInfoKey(HKEY key, char* className, DWORD* classLength, DWORD*, DWORD* subKeys, DWORD* maxSubKeyLength,
                     DWORD* maxClassLength, DWORD* values, DWORD* maxValueNameLength, DWORD* maxValueLength,
                     DWORD* securityDescriptor, void*) {
  return ReadKey(key, [&](const RegKey& k) {
    DWORD longestSub = 0;
    DWORD longestClass = 0;
    for (const auto& sub : k.subkeys) {
      longestSub = std::max(longestSub, static_cast<DWORD>(sub->name.size()));
      longestClass = std::max(longestClass, static_cast<DWORD>(sub->className.size()));
    }
    DWORD longestName = 0;
    DWORD longestData = 0;
    for (const RegValue& v : k.values) {
      longestName = std::max(longestName, static_cast<DWORD>(v.name.size()));
      longestData = std::max(longestData, static_cast<DWORD>(v.data.size()));
    }
    if (subKeys != nullptr) *subKeys = static_cast<DWORD>(k.subkeys.size());
    if (maxSubKeyLength != nullptr) *maxSubKeyLength = longestSub;
    if (maxClassLength != nullptr) *maxClassLength = longestClass;
    if (values != nullptr) *values = static_cast<DWORD>(k.values.size());
    if (maxValueNameLength != nullptr) *maxValueNameLength = longestName;
    if (maxValueLength != nullptr) *maxValueLength = longestData;
    if (securityDescriptor != nullptr) *securityDescriptor = 0;
    if (className != nullptr) return CopyName(k.className, className, classLength);
    if (classLength != nullptr) *classLength = static_cast<DWORD>(k.className.size());
    return ERROR_SUCCESS;
  });
}

LONG RegEnumKeyEx(HKEY key, DWORD index, char* name, DWORD* nameLength, DWORD*, char* className, DWORD* classLength,
                  void*) {
  return ReadKey(key, [&](const RegKey& k) {
    if (index >= k.subkeys.size()) return ERROR_NO_MORE_ITEMS;
    const RegKey& sub = *k.subkeys[index];
    if (const LONG r = CopyName(sub.name, name, nameLength); r != ERROR_SUCCESS) return r;
    if (className != nullptr) return CopyName(sub.className, className, classLength);
    if (classLength != nullptr) *classLength = static_cast<DWORD>(sub.className.size());
    return ERROR_SUCCESS;
  });
}

LONG RegEnumValue(HKEY key, DWORD index, char* valueName, DWORD* valueNameLength, DWORD*, DWORD* type, BYTE* data,
                  DWORD* dataLength) {
  return ReadKey(key, [&](const RegKey& k) {
    if (index >= k.values.size()) return ERROR_NO_MORE_ITEMS;
    const RegValue& v = k.values[index];
    if (const LONG r = CopyName(v.name, valueName, valueNameLength); r != ERROR_SUCCESS) return r;
    if (type != nullptr) *type = v.type;
    return CopyData(v.data, data, dataLength);
  });
}

LONG RegQueryValueEx(HKEY key, const char* valueName, DWORD*, DWORD* type, BYTE* data, DWORD* dataLength) {
  const std::string_view name = valueName == nullptr ? "" : valueName;
  return ReadKey(key, [&](const RegKey& k) {
    const RegValue* v = k.findValue(name);
    if (v == nullptr) return ERROR_FILE_NOT_FOUND;
    if (type != nullptr) *type = v->type;
    return CopyData(v->data, data, dataLength);
  });
}

LONG RegSetValueEx(HKEY key, const char* valueName, DWORD, DWORD type, const BYTE* data, DWORD dataLength) {
  KeyRef ref;
  if (const LONG r = Resolve(key, &ref); r != ERROR_SUCCESS) return r;
  if (!ref.mayChange) return ERROR_ACCESS_DENIED;
  const std::string_view name = valueName == nullptr ? "" : valueName;
  if (name.size() > kRegMaxNameLength || (data == nullptr && dataLength != 0)) return ERROR_INVALID_PARAMETER;
  const std::string bytes =
      data == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(data), dataLength);
  return ChangeKey(ref, [&](RegKey& k, bool* changed) {
    RegValue* v = k.findValue(name);
    if (v == nullptr) v = &k.values.emplace_back(RegValue{std::string(name), type, {}});
    v->type = type;
    v->data = bytes;
    *changed = true;
    return ERROR_SUCCESS;
  });
}
