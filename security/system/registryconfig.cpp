/*
 * Reads and writes configuration entries as values of one registry key, found by the base class's
 * path under m_root. The key is opened at first use and kept in m_key, so whatever changes the
 * path or root closes it first. A plain operation does not throw when its own registry call fails,
 * but key() throws when the key itself cannot be opened; findEntries opens it directly to avoid
 * that. The variants ending in Ex hand a result to checkedEntry or raise. The two enumerations
 * build heap arrays and give them out only when complete.
 */
#include <algorithm>
#include <cstring>
#include <string>

#include "security/system/configfile.h"
#include "security/system/errorlog.h"
#include "security/system/qoexception.h"

namespace {

constexpr unsigned int kRegistryPathCapacity = 256;
// The name and data buffers of the enumerations.
constexpr DWORD kNameBufferSize = 512;
// A value with more data than this makes findEntries fail as a whole, since RegEnumValue then does
// not succeed.
constexpr DWORD kDataBufferSize = 512;

// Copies by length, not up to a zero, so it serves binary value data as well as names. The added
// zero is not part of the length. The block comes from new[] and must be freed with delete[].
char* HeapCopy(const char* text, std::size_t length) {
  char* copy = new char[length + 1];
  std::memcpy(copy, text, length);
  copy[length] = '\0';
  return copy;
}

}  // namespace

const CLogID CRegistryConfig::CurrentModule("CRegistryConfig");

CRegistryConfig::CRegistryConfig(const char* initialPath, HKEY root)
    : CConfigFile(initialPath, kRegistryPathCapacity), m_root(root) {}

CRegistryConfig::CRegistryConfig(const CRegistryConfig& other) : CConfigFile(other), m_root(other.m_root) {}

// The open key belongs to the old root and path, so it is closed and the next key() opens one for
// the new place. The handle of the other object is not taken over, since both objects would then
// close it.
CRegistryConfig& CRegistryConfig::operator=(const CRegistryConfig& other) {
  if (this == &other) return *this;
  closeKey();
  CConfigFile::operator=(other);
  m_root = other.m_root;
  return *this;
}

CRegistryConfig::~CRegistryConfig() { closeKey(); }

CConfigFile* CRegistryConfig::newCopy() const { return new CRegistryConfig(*this); }

// key() returns an open handle without comparing paths. If the key stayed open here, later reads
// and writes would still go to the old place; addPath and back close it for the same reason.
CConfigFile& CRegistryConfig::path(const char* whole) {
  closeKey();
  return CConfigFile::path(whole);
}

CConfigFile& CRegistryConfig::addPath(const char* part) {
  closeKey();
  return CConfigFile::addPath(part);
}

CConfigFile& CRegistryConfig::back() {
  closeKey();
  return CConfigFile::back();
}

// Setting m_key to null makes a second call harmless and tells key() to open again.
void CRegistryConfig::closeKey() {
  if (m_key != nullptr) RegCloseKey(m_key);
  m_key = nullptr;
}

// Returns the cached handle, or opens the key at the current path. The handle stays owned by the
// object, so callers must not close it. The entry name serves only the log and the exception text
// and may be null.
HKEY CRegistryConfig::key(const char* entryName) {
  if (m_key != nullptr) return m_key;
  const LONG result = RegOpenKey(m_root, path(), &m_key);
  if (result == ERROR_SUCCESS) return m_key;
  m_key = nullptr;
  const char* const failure = "Unable to Open Registry Key : ";
  const char* const entry = "    To use entry: ";
  CErrorLog::Log(CurrentModule, CErrorLog::Diagnostic, 0, failure);
  CErrorLog::Log(CurrentModule, CErrorLog::Diagnostic, 0, path());
  if (entryName != nullptr) {
    CErrorLog::Log(CurrentModule, CErrorLog::Diagnostic, 0, entry);
    CErrorLog::Log(CurrentModule, CErrorLog::Diagnostic, 0, entryName);
  }
  const std::string text =
      failure + std::string(path()) + "\n" + entry + (entryName == nullptr ? std::string() : std::string(entryName));
  // The exception is thrown as a pointer to a heap object, so a handler must catch a pointer. The
  // registry error number travels with it as the code.
  throw new CInvalidConfigException(__FILE_NAME__, __LINE__, text.c_str(), static_cast<unsigned int>(result), path(),
                                    entryName);
}

// Creates a subkey below the current key and returns 1 or 0. RegCreateKeyEx also succeeds for a
// subkey that already exists, and as the disposition is not looked at, that gives 1 too. The new
// handle is closed at once; m_key stays on the parent.
int CRegistryConfig::createKey(const char* name, const char* className) {
  HKEY created = nullptr;
  DWORD disposition = 0;
  if (RegCreateKeyEx(key(name), name, 0, className, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &created,
                     &disposition) != ERROR_SUCCESS)
    return 0;
  RegCloseKey(created);
  return 1;
}

int CRegistryConfig::createKeyEx(const char* name, const char* className) {
  const int result = createKey(name, className);
  if (result != 1) {
    const std::string text = "Unable to Create Registry Key : " + std::string(path()) + " : " + (name ? name : "");
    raise(__FILE_NAME__, __LINE__, text.c_str(), name);
  }
  return result;
}

// RegDeleteKey refuses a key that still has subkeys, which gives 0 here.
int CRegistryConfig::deleteKey(const char* name) { return RegDeleteKey(key(name), name) == ERROR_SUCCESS ? 1 : 0; }

int CRegistryConfig::deleteValue(const char* name) { return RegDeleteValue(key(name), name) == ERROR_SUCCESS ? 1 : 0; }

// Asks for full access, so a subkey that exists but does not grant it also gives 0.
int CRegistryConfig::testKey(const char* name) {
  HKEY opened = nullptr;
  if (RegOpenKeyEx(key(name), name, 0, KEY_ALL_ACCESS, &opened) != ERROR_SUCCESS) return 0;
  RegCloseKey(opened);
  return 1;
}

// Fills the buffer with the entry or the default and returns the length up to the first zero. With
// size 8 at most 7 bytes are queried, which leaves room for the zero: stored data "abc" with its
// own zero has length 4, buffer[4] is set, and the result is 3. A default "localhost" is cut to
// "localho", result 7. A value too long for the buffer also gives the default.
unsigned int CRegistryConfig::readString(const char* name, char* buffer, unsigned int size, const char* defaultValue) {
  HKEY k = key(name);
  if (buffer == nullptr || size == 0) return 0;
  DWORD length = size - 1;
  if (RegQueryValueEx(k, name, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &length) == ERROR_SUCCESS) {
    buffer[length] = '\0';
  } else {
    const std::size_t fallback =
        defaultValue == nullptr ? 0 : std::min<std::size_t>(std::strlen(defaultValue), size - 1);
    if (fallback != 0) std::memcpy(buffer, defaultValue, fallback);
    buffer[fallback] = '\0';
  }
  return static_cast<unsigned int>(std::strlen(buffer));
}

// The number checked is a text length, so a default that was used counts as well: a missing entry
// with default "abc" passes 3. The number readers pass 0 in that case, although the default is
// already in value.
unsigned int CRegistryConfig::readStringEx(const char* name, char* buffer, unsigned int size,
                                           const char* defaultValue) {
  return checkedEntry(readString(name, buffer, size, defaultValue), name);
}

int CRegistryConfig::readNumber(const char* name, unsigned int& value, unsigned int defaultValue) {
  DWORD length = sizeof value;
  if (RegQueryValueEx(key(name), name, nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &length) == ERROR_SUCCESS)
    return 1;
  // Set after the failed query, so the caller gets the default whatever the call left in value.
  // Data longer than the four bytes offered ends here too.
  value = defaultValue;
  return 0;
}

int CRegistryConfig::readNumberEx(const char* name, unsigned int& value, unsigned int defaultValue) {
  return checkedEntry(readNumber(name, value, defaultValue), name);
}

// Numbers are stored in binary, so hexadecimal and decimal entries share one format and one
// reader.
int CRegistryConfig::readHex(const char* name, unsigned int& value, unsigned int defaultValue) {
  return readNumber(name, value, defaultValue);
}

int CRegistryConfig::readHexEx(const char* name, unsigned int& value, unsigned int defaultValue) {
  return checkedEntry(readHex(name, value, defaultValue), name);
}

int CRegistryConfig::writeString(const char* name, const char* value) {
  // A null value counts as length 0. The length leaves out the terminating zero, which readString
  // sets itself when reading back.
  const std::size_t length = value == nullptr ? 0 : std::strlen(value);
  if (RegSetValueEx(key(name), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value), static_cast<DWORD>(length)) !=
      ERROR_SUCCESS)
    return 0;
  return static_cast<int>(length);
}

int CRegistryConfig::writeStringEx(const char* name, const char* value) {
  return checkedEntry(writeString(name, value), name);
}

int CRegistryConfig::writeNumber(const char* name, unsigned int value) {
  const DWORD number = value;
  return RegSetValueEx(key(name), name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number) ==
                 ERROR_SUCCESS
             ? 1
             : 0;
}

int CRegistryConfig::writeNumberEx(const char* name, unsigned int value) {
  return checkedEntry(writeNumber(name, value), name);
}

int CRegistryConfig::writeHex(const char* name, unsigned int value) { return writeNumber(name, value); }

int CRegistryConfig::writeHexEx(const char* name, unsigned int value) {
  return checkedEntry(writeHex(name, value), name);
}

// Lists the subkeys of the current key. A key without subkeys is a success with count 0 and an
// empty array, unlike findEntries, which returns 0 when there are no values. After a result of 1
// the caller owns the array and its names.
int CRegistryConfig::findSubKeys(unsigned int& count, char**& names) {
  count = 0;
  names = nullptr;
  HKEY k = key(nullptr);
  DWORD n = 0;
  if (RegQueryInfoKey(k, nullptr, nullptr, nullptr, &n, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr) != ERROR_SUCCESS)
    return 0;
  char** found = new char*[n]();
  for (DWORD i = 0; i < n; ++i) {
    char name[kNameBufferSize];
    DWORD length = sizeof name;
    if (RegEnumKeyEx(k, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
      // Entry i has not been filled, so i is the number of names to free: a failure at index 2
      // frees entries 0 and 1.
      freeSubKeysArray(i, found);
      return 0;
    }
    found[i] = HeapCopy(name, length);
  }
  count = n;
  names = found;
  return 1;
}

// Lists names, types and data of the values in three parallel arrays, which the caller owns after
// a result of 1. The data lengths are not handed out; each block only has a zero added behind it.
int CRegistryConfig::findEntries(unsigned int& count, char**& names, unsigned int*& types, unsigned char**& data) {
  count = 0;
  names = nullptr;
  data = nullptr;
  // Opens the key without key(), so that a missing key gives 0 instead of an exception. A handle
  // opened here stays cached for later calls.
  if (m_key == nullptr && RegOpenKey(m_root, path(), &m_key) != ERROR_SUCCESS) {
    m_key = nullptr;
    return 0;
  }
  DWORD n = 0;
  if (RegQueryInfoKey(m_key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &n, nullptr, nullptr, nullptr,
                      nullptr) != ERROR_SUCCESS ||
      n == 0)
    return 0;
  char** foundNames = new char*[n]();
  unsigned int* foundTypes = new unsigned int[n]();
  unsigned char** foundData = new unsigned char*[n]();
  for (DWORD i = 0; i < n; ++i) {
    char name[kNameBufferSize];
    unsigned char block[kDataBufferSize];
    DWORD nameLength = sizeof name;
    DWORD dataLength = sizeof block;
    DWORD type = 0;
    if (RegEnumValue(m_key, i, name, &nameLength, nullptr, &type, block, &dataLength) != ERROR_SUCCESS) {
      // Names and data are filled together, so exactly the entries below i have both to free.
      for (DWORD j = 0; j < i; ++j) delete[] foundData[j];
      delete[] foundData;
      delete[] foundTypes;
      freeSubKeysArray(i, foundNames);
      return 0;
    }
    foundNames[i] = HeapCopy(name, nameLength);
    foundTypes[i] = type;
    foundData[i] = reinterpret_cast<unsigned char*>(HeapCopy(reinterpret_cast<const char*>(block), dataLength));
  }
  count = n;
  names = foundNames;
  types = foundTypes;
  data = foundData;
  return 1;
}
