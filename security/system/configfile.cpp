/*
 * Keeps a backslash-separated key path in a buffer of fixed capacity and deletes the key trees
 * below it by moving that path down and up again. deleteAllKeysEx and deleteSubKeysEx call each
 * other, one level at a time, and the path is put back after each key. The Ex calls report failure
 * by an exception, which deleteAllKeys and deleteSubKeys turn into 0.
 */
#include "security/system/configfile.h"

#include <cstring>
#include <string>

#include "security/system/qoexception.h"

namespace {

constexpr unsigned int kDefaultCapacity = 256;

std::string Text(const char* s) { return s == nullptr ? std::string() : std::string(s); }

}  // namespace

CConfigFile::CConfigFile(const char* initialPath, unsigned int capacity) : CConfigFile(capacity) { path(initialPath); }

// The buffer is zeroed, so the path starts empty. A capacity of 0 still gets one byte for the
// closing zero, but path() then accepts nothing.
CConfigFile::CConfigFile(unsigned int capacity)
    : m_path(new char[capacity == 0 ? 1 : capacity]()), m_capacity(capacity) {}

CConfigFile::CConfigFile() : CConfigFile(kDefaultCapacity) {}

CConfigFile::CConfigFile(const CConfigFile& other) : CConfigFile(other.m_capacity) {
  std::strcpy(m_path, other.m_path);
}

CConfigFile& CConfigFile::operator=(const CConfigFile& other) {
  if (this == &other) return *this;
  char* copy = new char[other.m_capacity == 0 ? 1 : other.m_capacity];
  std::strcpy(copy, other.m_path);
  delete[] m_path;
  m_path = copy;
  m_capacity = other.m_capacity;
  return *this;
}

CConfigFile::~CConfigFile() { delete[] m_path; }

CConfigFile& CConfigFile::path(const char* whole) {
  const std::size_t length = whole == nullptr ? 0 : std::strlen(whole);
  // The capacity counts the closing zero: 256 takes 255 characters. A longer path is ignored and
  // the old one stays.
  if (length < m_capacity) std::memcpy(m_path, whole == nullptr ? "" : whole, length + 1);
  return *this;
}

const char* CConfigFile::path() const { return m_path; }

CConfigFile& CConfigFile::addPath(const char* part) {
  const std::size_t length = std::strlen(m_path);
  const std::size_t partLength = part == nullptr ? 0 : std::strlen(part);
  // The 1 is the backslash: "A" and "bc" need 1 + 1 + 2 = 4, which just fits a capacity of 5.
  if (length + 1 + partLength < m_capacity) {
    m_path[length] = '\\';
    std::memcpy(m_path + length + 1, part == nullptr ? "" : part, partLength + 1);
  }
  return *this;
}

CConfigFile& CConfigFile::back() {
  char* last = std::strrchr(m_path, '\\');
  *(last == nullptr ? m_path : last) = '\0';
  return *this;
}

int CConfigFile::deleteAllKeys(const char* name) {
  try {
    deleteAllKeysEx(name);
    return 1;
  } catch (CInvalidConfigException* e) {
    // raise throws a pointer to a new object, so the catcher has to release it.
    e->Delete();
    return 0;
  }
}

void CConfigFile::deleteAllKeysEx(const char* name) {
  const std::string saved = m_path;
  const std::string failure = "Unable to delete registry key: Path=" + saved + " Key=" + Text(name);
  try {
    addPath(name);
    // A path too long to go down into must not be taken for the current one,
    // whose subkeys would then go instead.
    if (saved == path()) raise(__FILE_NAME__, __LINE__, failure.c_str(), name);
    deleteSubKeysEx();
    // Back to the parent before deleteKey: for key B under A, the subkeys go while the path is
    // A\B, then B goes while it is A.
    path(saved.c_str());
  } catch (...) {
    path(saved.c_str());
    throw;
  }
  if (deleteKey(name) != 1) raise(__FILE_NAME__, __LINE__, failure.c_str(), name);
}

int CConfigFile::deleteSubKeys() {
  try {
    deleteSubKeysEx();
    return 1;
  } catch (CInvalidConfigException* e) {
    e->Delete();
    return 0;
  }
}

void CConfigFile::deleteSubKeysEx() {
  unsigned int count = 0;
  char** names = nullptr;
  if (findSubKeys(count, names) == 0) return;
  try {
    // The names are collected before the first deletion. A failure ends the loop, and keys already
    // deleted are not restored.
    for (unsigned int i = 0; i < count; ++i) deleteAllKeysEx(names[i]);
  } catch (...) {
    freeSubKeysArray(count, names);
    throw;
  }
  freeSubKeysArray(count, names);
}

void CConfigFile::findSubKeysEx(unsigned int& count, char**& names) {
  if (findSubKeys(count, names) != 0) return;
  const std::string text = "Cannot find subkeys in " + std::string(m_path);
  raise(__FILE_NAME__, __LINE__, text.c_str(), nullptr);
}

// The array and each name in it must come from new[].
void CConfigFile::freeSubKeysArray(unsigned int count, char** names) {
  if (names == nullptr) return;
  for (unsigned int i = 0; i < count; ++i) delete[] names[i];
  delete[] names;
}

void CConfigFile::raiseInvalidEntry(const char* name) const {
  const std::string text = "Invalid registry entry : " + std::string(m_path) + " : " + Text(name);
  raise(__FILE_NAME__, __LINE__, text.c_str(), name);
}

void CConfigFile::raise(const char* file, unsigned int line, const char* text, const char* name) const {
  throw new CInvalidConfigException(file, line, text, 0, m_path, name);
}
