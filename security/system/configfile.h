// The configuration store: named entries addressed by a current path of
// backslash-separated parts, kept in the registry or in an ini file.
//
// Every operation that can fail comes as a plain form that reports failure by
// its result and an "Ex" form that raises a CInvalidConfigException (thrown as
// a pointer) carrying the path and the entry's name. A store object is not
// locked: one thread at a time may use it.
#pragma once

#include "platform/win32/winregistry.h"
#include "security/system/logid.h"
#include "security/system/qosysapi.h"

class QOSYSTEM32_API CConfigFile {
 public:
  // A path buffer of `capacity` bytes holding the initial path (a path that
  // does not fit is ignored, as `path` ignores it).
  CConfigFile(const char* initialPath, unsigned int capacity);
  explicit CConfigFile(unsigned int capacity);
  // Capacity 256, empty path.
  CConfigFile();
  CConfigFile(const CConfigFile& other);
  CConfigFile& operator=(const CConfigFile& other);
  virtual ~CConfigFile();

  // A new store of the same kind; the caller owns it.
  virtual CConfigFile* newCopy() const = 0;

  // The path stack: `path` replaces the whole path (ignored when its length
  // is not below the capacity); `addPath` appends a backslash and the part
  // (ignored when the result would not fit); `back` cuts the path at its last
  // backslash (a path without one becomes empty).
  virtual CConfigFile& path(const char* whole);
  virtual const char* path() const;
  virtual CConfigFile& addPath(const char* part);
  virtual CConfigFile& back();

  virtual int createKey(const char* name, const char* className) = 0;
  virtual int createKeyEx(const char* name, const char* className) = 0;
  virtual int deleteKey(const char* name) = 0;
  // Deletes the subtree `name` below the current path, deepest keys first;
  // the path is as it was afterwards, also when a deletion fails.
  virtual int deleteAllKeys(const char* name);
  virtual void deleteAllKeysEx(const char* name);
  // Deletes every subtree below the current path.
  virtual int deleteSubKeys();
  virtual void deleteSubKeysEx();
  virtual int deleteValue(const char* name) = 0;
  virtual int testKey(const char* name) = 0;

  // Reads the entry into the buffer (always zero-terminated within `size`);
  // when it cannot be read, the default cut to fit (empty when null). The
  // result is the length of the text in the buffer.
  virtual unsigned int readString(const char* name, char* buffer, unsigned int size, const char* defaultValue) = 0;
  virtual unsigned int readStringEx(const char* name, char* buffer, unsigned int size, const char* defaultValue) = 0;
  // 1 when the entry was read into `value`; 0 with `value` = the default.
  virtual int readNumber(const char* name, unsigned int& value, unsigned int defaultValue) = 0;
  virtual int readNumberEx(const char* name, unsigned int& value, unsigned int defaultValue) = 0;
  virtual int readHex(const char* name, unsigned int& value, unsigned int defaultValue) = 0;
  virtual int readHexEx(const char* name, unsigned int& value, unsigned int defaultValue) = 0;
  // Non-zero on success.
  virtual int writeString(const char* name, const char* value) = 0;
  virtual int writeStringEx(const char* name, const char* value) = 0;
  virtual int writeNumber(const char* name, unsigned int value) = 0;
  virtual int writeNumberEx(const char* name, unsigned int value) = 0;
  virtual int writeHex(const char* name, unsigned int value) = 0;
  virtual int writeHexEx(const char* name, unsigned int value) = 0;

  // The names of the subkeys of the current path, as an array of `count`
  // heap strings for freeSubKeysArray; 1 on success.
  virtual int findSubKeys(unsigned int& count, char**& names) = 0;
  virtual void findSubKeysEx(unsigned int& count, char**& names);
  // Frees the names and the array (a null array is ignored).
  virtual void freeSubKeysArray(unsigned int count, char** names);
  // The entries of the current path: names (for freeSubKeysArray), value
  // types, and data blocks each followed by one zero byte; every array and
  // block is the caller's, to be freed with delete[]. 1 on success.
  virtual int findEntries(unsigned int& count, char**& names, unsigned int*& types, unsigned char**& data) = 0;

 protected:
  // Raises "Invalid registry entry : " + path + " : " + name when the plain
  // form's result is 0; otherwise gives that result.
  template <typename Result>
  Result checkedEntry(Result result, const char* name) const {
    if (result == 0) raiseInvalidEntry(name);
    return result;
  }
  [[noreturn]] void raiseInvalidEntry(const char* name) const;
  [[noreturn]] void raise(const char* file, unsigned int line, const char* text, const char* name) const;

 private:
  char* m_path = nullptr;
  unsigned int m_capacity = 0;
};

// Entries as values of registry keys below a root key.
class QOSYSTEM32_API CRegistryConfig : public CConfigFile {
 public:
  // The module the store logs under ("CRegistryConfig").
  static const CLogID CurrentModule;

  // The root key is the caller's; no key is open yet.
  CRegistryConfig(const char* initialPath, HKEY root);
  CRegistryConfig(const CRegistryConfig& other);
  CRegistryConfig& operator=(const CRegistryConfig& other);
  ~CRegistryConfig() override;

  CConfigFile* newCopy() const override;

  using CConfigFile::path;
  CConfigFile& path(const char* whole) override;
  CConfigFile& addPath(const char* part) override;
  CConfigFile& back() override;

  // The key of the current path, opened on first use and kept until the path
  // changes. When it cannot be opened, writes the failure to the process
  // error log and raises "Unable to Open Registry Key : " + path +
  // "\n    To use entry: " + name with the registry's error as its code.
  HKEY key(const char* entryName);

  int createKey(const char* name, const char* className) override;
  int createKeyEx(const char* name, const char* className) override;
  int deleteKey(const char* name) override;
  int deleteValue(const char* name) override;
  int testKey(const char* name) override;
  unsigned int readString(const char* name, char* buffer, unsigned int size, const char* defaultValue) override;
  unsigned int readStringEx(const char* name, char* buffer, unsigned int size, const char* defaultValue) override;
  int readNumber(const char* name, unsigned int& value, unsigned int defaultValue) override;
  int readNumberEx(const char* name, unsigned int& value, unsigned int defaultValue) override;
  int readHex(const char* name, unsigned int& value, unsigned int defaultValue) override;
  int readHexEx(const char* name, unsigned int& value, unsigned int defaultValue) override;
  // Stores the characters without a terminating zero; the result is their
  // count.
  int writeString(const char* name, const char* value) override;
  int writeStringEx(const char* name, const char* value) override;
  int writeNumber(const char* name, unsigned int value) override;
  int writeNumberEx(const char* name, unsigned int value) override;
  int writeHex(const char* name, unsigned int value) override;
  int writeHexEx(const char* name, unsigned int value) override;
  int findSubKeys(unsigned int& count, char**& names) override;
  // Opens the key itself: a path that cannot be opened gives 0, unlogged.
  int findEntries(unsigned int& count, char**& names, unsigned int*& types, unsigned char**& data) override;

 private:
  void closeKey();

  HKEY m_root;
  HKEY m_key = nullptr;
};

// Entries as keys of an ini file whose section is the whole current path.
// newCopy, createKey, createKeyEx, deleteKey, deleteValue, testKey and
// findEntries stay abstract: a usable ini store derives from this class.
class QOSYSTEM32_API CIniFileConfig : public CConfigFile {
 public:
  static constexpr unsigned int kFileNameSize = 260;

  // Raises CInvalidConfigException when the file name does not fit its
  // 260-byte field (with its terminating zero).
  CIniFileConfig(const char* fileName, const char* initialPath);
  CIniFileConfig(const CIniFileConfig& other);
  CIniFileConfig& operator=(const CIniFileConfig& other);

  const char* filePath() const { return m_fileName; }

  unsigned int readString(const char* name, char* buffer, unsigned int size, const char* defaultValue) override;
  unsigned int readStringEx(const char* name, char* buffer, unsigned int size, const char* defaultValue) override;
  // Text that does not begin with a number (after blanks), an empty entry and
  // a number beyond 32 bits are failed reads: 0, the default kept.
  int readNumber(const char* name, unsigned int& value, unsigned int defaultValue) override;
  int readNumberEx(const char* name, unsigned int& value, unsigned int defaultValue) override;
  int readHex(const char* name, unsigned int& value, unsigned int defaultValue) override;
  int readHexEx(const char* name, unsigned int& value, unsigned int defaultValue) override;
  // A null value removes the entry.
  int writeString(const char* name, const char* value) override;
  int writeStringEx(const char* name, const char* value) override;
  int writeNumber(const char* name, unsigned int value) override;
  int writeNumberEx(const char* name, unsigned int value) override;
  // Lower-case hexadecimal digits without a prefix.
  int writeHex(const char* name, unsigned int value) override;
  int writeHexEx(const char* name, unsigned int value) override;
  // An ini file has no subkeys: always 0.
  int findSubKeys(unsigned int& count, char**& names) override;

 private:
  int readParsed(const char* name, unsigned int& value, unsigned int defaultValue, unsigned int base);

  char m_fileName[kFileNameSize] = {};
};
