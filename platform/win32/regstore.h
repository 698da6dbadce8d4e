// The registry stand-in's store: the tree of keys of one root key, and the
// file form it is kept in.
//
// File form (numbers are 32-bit, least significant byte first):
//   "MVREGST1", key count, the keys, CRC-32 of everything before it.
//   key:   parent (index of an earlier key; 0xFFFFFFFF for the root, which is
//          key 0 and has an empty name), name length, name, class length,
//          class, value count, the values.
//   value: name length, name, type, data length, data.
// Names hold no NUL; key names hold no backslash. Siblings' names and a key's
// value names are unique, letter case ignored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/wintypes.h"

// Limits of the store: a key or value name, the depth of the tree below its
// root, and the size of a store file.
constexpr std::size_t kRegMaxNameLength = 16383;
constexpr std::size_t kRegMaxDepth = 512;
constexpr std::size_t kRegMaxStoreSize = std::size_t{16} << 20;

struct RegValue {
  std::string name;
  DWORD type = 0;
  std::string data;
};

struct RegKey {
  std::string name;  // spelt as when it was created
  std::string className;
  std::vector<RegValue> values;                  // in the order they were first set
  std::vector<std::unique_ptr<RegKey>> subkeys;  // by name, letter case ignored

  RegKey* findSubkey(std::string_view subkeyName) const;
  // Adds a subkey in its place by name; the name must be new.
  RegKey& addSubkey(std::string_view subkeyName);
  void removeSubkey(std::string_view subkeyName);
  RegValue* findValue(std::string_view valueName);
  const RegValue* findValue(std::string_view valueName) const;
};

// Reads the bytes of a store file into `root` (which must be empty); false
// when they are not a whole, undamaged store. Every length, count and link
// is checked against the bytes there are.
bool ReadRegistryStore(std::string_view bytes, RegKey* root);
// The file form of the tree.
std::string WriteRegistryStore(const RegKey& root);
// The CRC-32 that ends a store file.
std::uint32_t RegistryStoreChecksum(std::string_view bytes);
