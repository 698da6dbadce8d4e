/*
 * Checks a registry kept in files, one store for each root key, that is changed through the Reg
 * calls and read back by this process or another. Most tests work on handles with the helpers of
 * the Registry fixture, which create keys and set, read and list values. The last test leaves the
 * handles aside and feeds ReadRegistryStore byte strings built by StoreBytes. Together they fix
 * the error code of each refusal, the order of enumeration, the file modes, and the rule that a
 * damaged store is reported and left as it is.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/win32/regstore.h"
#include "platform/win32/tests/windows_folder.h"
#include "platform/win32/win32.h"

namespace registry_test {

namespace {

class Registry : public WindowsFolderTest {
 protected:
  std::string StoreFile(const char* root = "HKEY_LOCAL_MACHINE") const { return dir_ + "/registry/" + root + ".dat"; }

  // Opens the key, first making it and the missing keys above it. The caller closes the handle. A
  // failure is recorded but does not end the test.
  static HKEY Create(HKEY parent, const char* path, DWORD* disposition = nullptr, const char* className = nullptr) {
    HKEY key = nullptr;
    EXPECT_EQ(
        RegCreateKeyEx(parent, path, 0, className, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, disposition),
        ERROR_SUCCESS)
        << path;
    return key;
  }
  // Stores exactly data.size() bytes without a terminating zero, so "abc" is later reported with a
  // size of 3.
  static LONG Set(HKEY key, const char* name, DWORD type, const std::string& data) {
    return RegSetValueEx(key, name, 0, type, reinterpret_cast<const BYTE*>(data.data()),
                         static_cast<DWORD>(data.size()));
  }
  // The value's data, or "<error n>".
  static std::string Get(HKEY key, const char* name, DWORD* type = nullptr) {
    // The tests keep their values below this size; longer data would come back as the text for
    // ERROR_MORE_DATA.
    BYTE data[256];
    DWORD size = sizeof data;
    const LONG r = RegQueryValueEx(key, name, nullptr, type, data, &size);
    if (r != ERROR_SUCCESS) return "<error " + std::to_string(r) + ">";
    // size now holds the number of bytes delivered, so zeros within binary data are kept.
    return std::string(reinterpret_cast<const char*>(data), size);
  }
  // The names that RegEnumKeyEx or RegEnumValue give, in their order.
  template <typename Enumerate>
  static std::vector<std::string> Names(Enumerate enumerate) {
    std::vector<std::string> names;
    char name[64];
    for (DWORD i = 0;; ++i) {
      // length goes in as the size of the buffer and comes back as the length of the name, so it
      // has to be set again for each index.
      DWORD length = sizeof name;
      const LONG r = enumerate(i, name, &length);
      if (r == ERROR_NO_MORE_ITEMS) break;
      EXPECT_EQ(r, ERROR_SUCCESS);
      // EXPECT_EQ does not leave the function; without this break a lasting error would keep the
      // loop running.
      if (r != ERROR_SUCCESS) break;
      names.emplace_back(name, length);
    }
    return names;
  }
  static std::vector<std::string> SubkeyNames(HKEY key) {
    return Names([key](DWORD i, char* name, DWORD* length) {
      return RegEnumKeyEx(key, i, name, length, nullptr, nullptr, nullptr, nullptr);
    });
  }
  static std::vector<std::string> ValueNames(HKEY key) {
    return Names([key](DWORD i, char* name, DWORD* length) {
      return RegEnumValue(key, i, name, length, nullptr, nullptr, nullptr, nullptr);
    });
  }
  static std::string ReadFile(const std::string& path) {
    std::string bytes;
    ReadWholeFile(path, &bytes);
    return bytes;
  }
  // Gives 0 for a file that does not exist, which lets a test show that no store was written.
  static unsigned Mode(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
  }
};

TEST_F(Registry, EachRootKeepsItsOwnPrivateStoreInTheRegistryFolder) {
  HKEY machine = Create(HKEY_LOCAL_MACHINE, "Software\\Maker");
  ASSERT_EQ(Set(machine, "Where", REG_SZ, "machine"), ERROR_SUCCESS);
  EXPECT_EQ(Mode(dir_ + "/registry"), 0700u);
  EXPECT_EQ(Mode(StoreFile()), 0600u);
  EXPECT_EQ(Mode(StoreFile("HKEY_CURRENT_USER")), 0u);  // untouched roots have no store

  HKEY user = nullptr;
  // Opening does not create: the key made under the other root is not seen here, and this root has
  // none of its own yet.
  EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Maker", 0, KEY_READ, &user), ERROR_FILE_NOT_FOUND);
  user = Create(HKEY_CURRENT_USER, "Software\\Maker");
  EXPECT_EQ(Get(user, "Where"), "<error 2>");
  EXPECT_EQ(Mode(StoreFile("HKEY_CURRENT_USER")), 0600u);
  RegCloseKey(user);
  RegCloseKey(machine);

  // $MORVANE_REGISTRY_DIR names another folder, created as needed.
  const std::string other = dir_ + "/elsewhere/reg";
  ::setenv("MORVANE_REGISTRY_DIR", other.c_str(), 1);
  // The variable takes effect although the registry is already in use: the same process now sees
  // an empty one, in which Software is missing.
  EXPECT_EQ(RegistryDirectory(), other);
  EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software", 0, KEY_READ, &machine), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(Mode(other), 0700u);
}

TEST_F(Registry, ValuesComeBackAsStored) {
  HKEY key = Create(HKEY_LOCAL_MACHINE, "Software\\Maker");
  // The length has to be given, since a string made from the literal alone would end at its first
  // zero byte.
  const std::string binary("\x00\x01\xff\x00", 4);
  // 42 as a DWORD with its lowest byte first.
  const std::string number("\x2a\x00\x00\x00", 4);
  ASSERT_EQ(Set(key, "Text", REG_SZ, "abc"), ERROR_SUCCESS);
  ASSERT_EQ(Set(key, "Expand", REG_EXPAND_SZ, "%WINDIR%\\x"), ERROR_SUCCESS);
  ASSERT_EQ(Set(key, "Number", REG_DWORD, number), ERROR_SUCCESS);
  ASSERT_EQ(Set(key, "Blob", REG_BINARY, binary), ERROR_SUCCESS);
  // A null name means the key's unnamed value, which is read and listed under the empty name.
  ASSERT_EQ(Set(key, nullptr, REG_SZ, "default"), ERROR_SUCCESS);

  struct Case {
    const char* name;
    DWORD type;
    std::string data;
  };
  const Case cases[] = {{"Text", REG_SZ, "abc"},
                        {"Expand", REG_EXPAND_SZ, "%WINDIR%\\x"},
                        {"Number", REG_DWORD, number},
                        {"Blob", REG_BINARY, binary},
                        {"", REG_SZ, "default"}};
  for (const Case& c : cases) {
    // 99 is none of the types stored here, so a call that leaves type untouched is noticed.
    DWORD type = 99;
    EXPECT_EQ(Get(key, c.name, &type), c.data) << c.name;
    EXPECT_EQ(type, c.type) << c.name;
  }

  // The size alone, and a buffer too small for the data.
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueEx(key, "Text", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 3u);  // no terminating zero was stored, none is added
  BYTE small[2] = {0, 0};
  size = sizeof small;
  // When the buffer is too small, size changes from the 2 bytes offered to the 3 bytes needed.
  EXPECT_EQ(RegQueryValueEx(key, "Text", nullptr, nullptr, small, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(RegQueryValueEx(key, "Missing", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);

  // Replacing keeps the value's place; deleting removes it.
  ASSERT_EQ(Set(key, "Expand", REG_SZ, "plain"), ERROR_SUCCESS);
  // Expand keeps its second place although both its type and its data have changed.
  EXPECT_EQ(ValueNames(key), (std::vector<std::string>{"Text", "Expand", "Number", "Blob", ""}));
  EXPECT_EQ(RegDeleteValue(key, "number"), ERROR_SUCCESS);
  // The call before, spelled "number", has already removed this value.
  EXPECT_EQ(RegDeleteValue(key, "Number"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(ValueNames(key), (std::vector<std::string>{"Text", "Expand", "Blob", ""}));
  RegCloseKey(key);
}

TEST_F(Registry, NamesMatchWhateverTheirCaseAndKeepTheirFirstSpelling) {
  DWORD disposition = 0;
  HKEY key = Create(HKEY_LOCAL_MACHINE, "Software\\Maker", &disposition);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  // The same path in another spelling finds the existing key. Only the disposition matters here,
  // so the handle is closed at once.
  RegCloseKey(Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\maker", &disposition));
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  ASSERT_EQ(Set(key, "Name", REG_SZ, "one"), ERROR_SUCCESS);
  // This replaces the data of Name and adds no second value; the listing below still shows the
  // first spelling.
  ASSERT_EQ(Set(key, "NAME", REG_SZ, "two"), ERROR_SUCCESS);
  EXPECT_EQ(Get(key, "name"), "two");
  EXPECT_EQ(ValueNames(key), std::vector<std::string>{"Name"});

  HKEY again = nullptr;
  ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "software\\MAKER", 0, KEY_READ, &again), ERROR_SUCCESS);
  EXPECT_EQ(Get(again, "Name"), "two");
  // A root serves as a handle without being opened. It lists one Software, so the differently
  // spelled paths made no twin.
  EXPECT_EQ(SubkeyNames(HKEY_LOCAL_MACHINE), std::vector<std::string>{"Software"});
  RegCloseKey(again);
  RegCloseKey(key);
}

TEST_F(Registry, EnumerationIsOrderedAndReportsWhatDoesNotFit) {
  HKEY key = Create(HKEY_LOCAL_MACHINE, "Software");
  for (const char* name : {"beta", "Alpha", "gamma"}) RegCloseKey(Create(key, name, nullptr, "Class"));
  for (const char* name : {"z", "a"}) ASSERT_EQ(Set(key, name, REG_SZ, "12345"), ERROR_SUCCESS);

  // Subkeys come in order of name, although beta was created before Alpha.
  EXPECT_EQ(SubkeyNames(key), (std::vector<std::string>{"Alpha", "beta", "gamma"}));
  EXPECT_EQ(ValueNames(key), (std::vector<std::string>{"z", "a"}));  // in the order first set

  DWORD subKeys = 0, maxSub = 0, values = 0, maxName = 0, maxData = 0;
  ASSERT_EQ(RegQueryInfoKey(key, nullptr, nullptr, nullptr, &subKeys, &maxSub, nullptr, &values, &maxName, &maxData,
                            nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(subKeys, 3u);
  // Lengths leave out the terminating zero: 5 for Alpha and gamma, 1 for the value names, and 5
  // bytes for the data 12345.
  EXPECT_EQ(maxSub, 5u);
  EXPECT_EQ(values, 2u);
  EXPECT_EQ(maxName, 1u);
  EXPECT_EQ(maxData, 5u);

  char name[6];
  char className[8];
  DWORD length = 5;  // "Alpha" needs 6 with its zero
  EXPECT_EQ(RegEnumKeyEx(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
  length = sizeof name;
  DWORD classLength = sizeof className;
  ASSERT_EQ(RegEnumKeyEx(key, 0, name, &length, nullptr, className, &classLength, nullptr), ERROR_SUCCESS);
  EXPECT_STREQ(name, "Alpha");
  EXPECT_STREQ(className, "Class");
  // Three subkeys have the indexes 0 to 2, so 3 is the first one past the end.
  EXPECT_EQ(RegEnumKeyEx(key, 3, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);

  BYTE data[4];
  DWORD dataLength = sizeof data;
  length = sizeof name;
  // Index 1 is the value "a". Its five bytes do not fit into four, and dataLength comes back as
  // the size needed.
  EXPECT_EQ(RegEnumValue(key, 1, name, &length, nullptr, nullptr, data, &dataLength), ERROR_MORE_DATA);
  EXPECT_EQ(dataLength, 5u);
  EXPECT_EQ(RegEnumValue(key, 2, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
  RegCloseKey(key);
}

TEST_F(Registry, KeysAreDeletedLeafByLeafAndStaleHandlesAreRefused) {
  // One call makes all three levels, so Maker has a subkey and cannot be deleted before Leaf.
  HKEY top = Create(HKEY_LOCAL_MACHINE, "Software\\Maker\\Leaf");
  EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, "Software\\Maker"), ERROR_ACCESS_DENIED);  // it has a subkey
  EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, "Software\\Other"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, "software\\maker\\LEAF"), ERROR_SUCCESS);
  // The handle is still open but its key is gone, which gives ERROR_KEY_DELETED (1018). Once the
  // handle is closed it is unknown altogether and gives ERROR_INVALID_HANDLE (6).
  EXPECT_EQ(Set(top, "x", REG_SZ, "y"), ERROR_KEY_DELETED);
  EXPECT_EQ(Get(top, "x"), "<error 1018>");
  EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, nullptr), ERROR_ACCESS_DENIED);  // a root stays
  EXPECT_EQ(RegCloseKey(top), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(top), ERROR_INVALID_HANDLE);
  EXPECT_EQ(Get(top, "x"), "<error 6>");

  HKEY key = nullptr;
  // A leading, doubled or trailing backslash leaves an empty name in the path, which opening and
  // creating both refuse.
  for (const char* bad : {"\\Software", "Software\\\\Maker", "Software\\"}) {
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, bad, 0, KEY_READ, &key), ERROR_BAD_PATHNAME) << bad;
    EXPECT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, bad, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_BAD_PATHNAME)
        << bad;
  }
  std::string deep = "K";
  // deep starts with one level, so counting from 1 ends at exactly kRegMaxDepth levels. That path
  // is accepted, and one more level is refused.
  for (std::size_t i = 1; i < kRegMaxDepth; ++i) deep += "\\K";
  RegCloseKey(Create(HKEY_LOCAL_MACHINE, deep.c_str()));
  EXPECT_EQ(
      RegCreateKeyEx(HKEY_LOCAL_MACHINE, (deep + "\\K").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
      ERROR_INVALID_PARAMETER);
}

TEST_F(Registry, OnlyAWritableStoreCanBeChanged) {
  HKEY key = Create(HKEY_LOCAL_MACHINE, "Software");
  HKEY reader = nullptr;
  ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software", 0, KEY_READ, &reader), ERROR_SUCCESS);
  EXPECT_EQ(Set(reader, "v", REG_SZ, "x"), ERROR_ACCESS_DENIED);  // a handle without the right
  ASSERT_EQ(Set(key, "v", REG_SZ, "x"), ERROR_SUCCESS);

  // A store marked read-only stands for a user without the administrative right.
  ASSERT_EQ(::chmod(StoreFile().c_str(), 0400), 0);
  // Taken before the refused changes and compared after them, to show that not a byte of the store
  // was touched.
  const std::string before = ReadFile(StoreFile());
  HKEY opened = nullptr;
  // key was given full access while the store could still be written, so the store's mode has to
  // be looked at again for each change.
  EXPECT_EQ(Set(key, "v", REG_SZ, "changed"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteValue(key, "v"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software", 0, KEY_ALL_ACCESS, &opened), ERROR_ACCESS_DENIED);
  // Asking only for KEY_READ does not help, because making the key New would itself change the
  // store.
  EXPECT_EQ(RegCreateKeyEx(key, "New", 0, nullptr, 0, KEY_READ, nullptr, &opened, nullptr), ERROR_ACCESS_DENIED);
  // RegOpenKey takes no access argument. On a read-only store it still gives a handle, one that
  // reads but cannot write.
  ASSERT_EQ(RegOpenKey(HKEY_LOCAL_MACHINE, "Software", &opened), ERROR_SUCCESS);  // reading is allowed
  EXPECT_EQ(Get(opened, "v"), "x");
  EXPECT_EQ(Set(opened, "v", REG_SZ, "changed"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(ReadFile(StoreFile()), before);
  for (HKEY k : {key, reader, opened}) RegCloseKey(k);
}

TEST_F(Registry, ValuesSurviveTheProcessThatWroteThem) {
  // The child writes and ends before the parent first touches this root, so the value can reach
  // the parent only through the store file.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    HKEY key = nullptr;
    // The child reports through its exit status, since a failed expectation recorded in its own
    // memory would not reach the parent.
    const bool ok = RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Maker", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                   nullptr) == ERROR_SUCCESS &&
                    Set(key, "Written", REG_SZ, "by the child") == ERROR_SUCCESS;
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // WEXITSTATUS means something only after a normal exit, so WIFEXITED is asked first.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Maker", 0, KEY_READ, &key), ERROR_SUCCESS);
  EXPECT_EQ(Get(key, "Written"), "by the child");
  RegCloseKey(key);
}

TEST_F(Registry, TwoProcessesWritingAtOnceKeepEachOthersValues) {
  // The key is made beforehand, as writeAll opens it and does not create it.
  RegCloseKey(Create(HKEY_LOCAL_MACHINE, "Software\\Shared"));
  constexpr int kEach = 60;
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  // Both processes write their own values under one key as fast as they can,
  // starting together when the parent closes the pipe.
  auto writeAll = [&](const char* prefix) {
    char byte = 0;
    // read blocks as long as a write end of the pipe is open and returns 0 when the last one is
    // closed. Each process therefore has to close its own copy of go[1] before it comes here, or
    // it would wait for itself.
    while (::read(go[0], &byte, 1) > 0) {
    }
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\Shared", 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return false;
    for (int i = 0; i < kEach; ++i) {
      // The name is stored as the data too, so a value that ended up under another name would show
      // in the final check.
      const std::string name = prefix + std::to_string(i);
      if (Set(key, name.c_str(), REG_SZ, name) != ERROR_SUCCESS) return false;
    }
    return RegCloseKey(key) == ERROR_SUCCESS;
  };
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(go[1]);
    ::_exit(writeAll("child") ? 0 : 1);
  }
  ::close(go[1]);
  // An EXPECT and not an ASSERT, so that the child is still waited for when the parent's writing
  // fails.
  EXPECT_TRUE(writeAll("parent"));
  ::close(go[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\Shared", 0, KEY_READ, &key), ERROR_SUCCESS);
  DWORD values = 0;
  ASSERT_EQ(RegQueryInfoKey(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                            nullptr, nullptr),
            ERROR_SUCCESS);
  // 60 from each process make 120. Fewer would mean that one of them had written back a store read
  // before the other's change.
  EXPECT_EQ(values, 2u * kEach);
  for (const char* prefix : {"child", "parent"}) {
    for (int i = 0; i < kEach; ++i) {
      const std::string name = prefix + std::to_string(i);
      EXPECT_EQ(Get(key, name.c_str()), name);
    }
  }
  RegCloseKey(key);
}

TEST_F(Registry, ADamagedStoreGivesAnErrorAndIsNeverOverwritten) {
  HKEY key = Create(HKEY_LOCAL_MACHINE, "Software\\Maker", nullptr, "Class");
  ASSERT_EQ(Set(key, "Text", REG_SZ, "abc"), ERROR_SUCCESS);
  ASSERT_EQ(Set(key, "Number", REG_DWORD, std::string(4, '\x01')), ERROR_SUCCESS);
  RegCloseKey(key);
  const std::string good = ReadFile(StoreFile());
  // Puts the bytes in place of the store and returns what opening the key then gives. Truncating
  // the existing file leaves its mode as it was, so the result depends on the content alone.
  auto openWith = [&](const std::string& bytes) {
    std::ofstream(StoreFile(), std::ios::binary | std::ios::trunc) << bytes;
    HKEY k = nullptr;
    const LONG r = RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\Maker", 0, KEY_READ, &k);
    if (r == ERROR_SUCCESS) RegCloseKey(k);
    return r;
  };
  // Tries each shorter beginning of the store and each single byte changed. At n = 0 the file is
  // empty, which counts as damaged and not as a store that is yet to be made.
  for (std::size_t n = 0; n < good.size(); ++n) {
    EXPECT_EQ(openWith(good.substr(0, n)), ERROR_BADDB) << "cut to " << n;
    std::string garbled = good;
    // Flipping this bit turns T into t, for one: a name that would still be well formed, so the
    // change has to be caught by the checksum.
    garbled[n] = static_cast<char>(garbled[n] ^ 0x20);
    EXPECT_EQ(openWith(garbled), ERROR_BADDB) << "byte " << n;
  }
  EXPECT_EQ(openWith(good + "x"), ERROR_BADDB);

  const std::string damaged = good.substr(0, good.size() / 2);
  // openWith also leaves the damaged half in place for the calls that follow.
  ASSERT_EQ(openWith(damaged), ERROR_BADDB);
  HKEY created = nullptr;
  EXPECT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "Other", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &created, nullptr),
            ERROR_BADDB);
  // A root needs no opening, so this write meets the damaged store directly. It has to fail too,
  // for starting a new store would lose what the file still holds.
  EXPECT_EQ(Set(HKEY_LOCAL_MACHINE, "v", REG_SZ, "x"), ERROR_BADDB);
  EXPECT_EQ(ReadFile(StoreFile()), damaged);
  // With the good bytes back the key opens again, so the earlier error is not remembered.
  EXPECT_EQ(openWith(good), ERROR_SUCCESS);
}

// A store file built record by record, sealed with its checksum.
class StoreBytes {
 public:
  // Adds four bytes, lowest first: 2 becomes 02 00 00 00.
  StoreBytes& number(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) m_body.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return *this;
  }
  // The length goes in front and no terminator follows, so a text may contain zeros.
  StoreBytes& text(const std::string& t) {
    number(static_cast<std::uint32_t>(t.size()));
    m_body += t;
    return *this;
  }
  // A key without class and values.
  StoreBytes& key(std::uint32_t parent, const std::string& name) {
    // Records are numbered from 0 in the order they are added, and a key names its parent by that
    // number: key(0, "a") hangs under the root. The empty text is the class and the last 0 the
    // count of values.
    return number(parent).text(name).text("").number(0);
  }
  // Adds bytes without a length in front, for cases in which the lengths or counts do not fit what
  // follows.
  StoreBytes& raw(const std::string& bytes) {
    m_body += bytes;
    return *this;
  }
  // Puts the magic and the key count in front and the checksum of all that at the end. The count
  // comes from the caller and is not worked out, so that a case can state a wrong one. The
  // checksum does match, so a refused case has to be caught by the checks on its content. The
  // builder itself is unchanged and can be added to afterwards.
  std::string sealed(std::uint32_t count, const char* magic = "MVREGST1") const {
    std::string out = magic;
    StoreBytes head;
    head.number(count);
    out += head.m_body + m_body;
    StoreBytes sum;
    sum.number(RegistryStoreChecksum(out));
    return out + sum.m_body;
  }

 private:
  std::string m_body;
};

TEST(RegistryStore, TheReaderChecksEveryLinkCountAndName) {
  // This parent number marks the root, which has no parent.
  constexpr std::uint32_t kRoot = 0xFFFFFFFF;
  StoreBytes deepest;
  deepest.key(kRoot, "");
  // Record i hangs under record i - 1, so the chain reaches kRegMaxDepth levels below the root,
  // the deepest that is accepted.
  for (std::uint32_t i = 1; i <= kRegMaxDepth; ++i) deepest.key(i - 1, "k");
  StoreBytes tooDeep = deepest;
  // The last record of the chain has the number kRegMaxDepth, so this key is one level too deep.
  tooDeep.key(static_cast<std::uint32_t>(kRegMaxDepth), "k");

  struct Case {
    const char* what;
    std::string bytes;
    bool good;
  };
  // A parent has to come before its children: key(2, "a") as record 1 points ahead, and key(1,
  // "a") as record 1 points at itself. Twins differ in letter case only, as Soft and SOFT do,
  // which the registry takes for one name. Counts such as 1000 keys or 50 values, and lengths such
  // as 100, promise more than the bytes that follow can hold.
  const Case cases[] = {
      {"root only", StoreBytes().key(kRoot, "").sealed(1), true},
      {"a key with a class and values",
       StoreBytes()
           .key(kRoot, "")
           .number(0)
           .text("Soft")
           .text("cls")
           .number(2)
           .text("a")
           .number(REG_SZ)
           .text("x")
           .text("")
           .number(REG_BINARY)
           .text(std::string("\0\1", 2))
           .sealed(2),
       true},
      {"512 levels", deepest.sealed(kRegMaxDepth + 1), true},
      {"513 levels", tooDeep.sealed(kRegMaxDepth + 2), false},
      {"no keys", StoreBytes().sealed(0), false},
      {"more keys than bytes", StoreBytes().key(kRoot, "").sealed(1000), false},
      {"fewer keys than records", StoreBytes().key(kRoot, "").key(0, "a").sealed(1), false},
      {"a root with a parent", StoreBytes().key(0, "").sealed(1), false},
      {"a root with a name", StoreBytes().key(kRoot, "r").sealed(1), false},
      {"a parent not yet read", StoreBytes().key(kRoot, "").key(2, "a").key(0, "b").sealed(3), false},
      {"a key that is its own parent", StoreBytes().key(kRoot, "").key(1, "a").sealed(2), false},
      {"an empty key name", StoreBytes().key(kRoot, "").key(0, "").sealed(2), false},
      {"a backslash in a key name", StoreBytes().key(kRoot, "").key(0, "a\\b").sealed(2), false},
      {"a zero in a key name", StoreBytes().key(kRoot, "").key(0, std::string("a\0b", 3)).sealed(2), false},
      {"twin subkeys", StoreBytes().key(kRoot, "").key(0, "Soft").key(0, "SOFT").sealed(3), false},
      {"twin values",
       StoreBytes()
           .number(kRoot)
           .text("")
           .text("")
           .number(2)
           .text("v")
           .number(1)
           .text("")
           .text("V")
           .number(1)
           .text("")
           .sealed(1),
       false},
      {"a name longer than the bytes", StoreBytes().number(kRoot).number(100).sealed(1), false},
      {"a name longer than any", StoreBytes().key(kRoot, "").key(0, std::string(kRegMaxNameLength + 1, 'n')).sealed(2),
       false},
      {"more values than bytes", StoreBytes().number(kRoot).text("").text("").number(50).sealed(1), false},
      {"data longer than the bytes",
       StoreBytes().number(kRoot).text("").text("").number(1).text("v").number(1).number(9).raw("abc").sealed(1),
       false},
      {"bytes after the last key", StoreBytes().key(kRoot, "").raw("x").sealed(1), false},
      {"no checksum", std::string("MVREGST1\1\0\0\0", 12), false},
      {"another magic", StoreBytes().key(kRoot, "").sealed(1, "MVREGST2"), false},
  };
  for (const Case& c : cases) {
    // A new root for each case, so that nothing read from a refused store is carried into the
    // next.
    RegKey root;
    EXPECT_EQ(ReadRegistryStore(c.bytes, &root), c.good) << c.what;
    if (c.good) {
      // Equality to the byte also shows that keys, classes and values keep their order and
      // spelling on the way through.
      EXPECT_EQ(WriteRegistryStore(root), c.bytes) << c.what;  // what reads, writes back the same
    }
  }
}

}  // namespace

}  // namespace registry_test
