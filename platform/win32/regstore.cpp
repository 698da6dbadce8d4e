/*
 * Turns a tree of registry keys into one block of bytes and back, and provides the lookups and
 * edits on the tree in memory. Reading checks size, signature and checksum first, then takes the
 * records in sequence through a Cursor, linking each key to a parent already read, and finally
 * sorts the siblings. That order by name is shared state the whole code leans on: findSubkey and
 * addSubkey use binary search, so subkeys must stay sorted by LessText. Writing walks the tree
 * parent first, which gives the reader the numbering it demands.
 */
#include "platform/win32/regstore.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "platform/win32/wincase.h"

namespace {

constexpr std::string_view kMagic = "MVREGST1";
constexpr std::uint32_t kNoParent = 0xFFFFFFFF;
// The smallest key record (parent, name length, class length, value count)
// and value record (name length, type, data length).
constexpr std::size_t kMinKeyRecord = 16;
constexpr std::size_t kMinValueRecord = 12;

// Computes, for each byte value, the effect of its eight bits on the checksum, lowest bit first.
// Entry 128 shows the principle: seven shifts bring it to 1, and the eighth leaves 0xEDB88320.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

// Reads from the front of the bytes it was given, never past their end.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : m_rest(bytes) {}

  std::size_t left() const { return m_rest.size(); }

  // Assembles from the highest byte down, so 01 02 00 00 gives 0x0201 = 513. The unsigned cast
  // stops bytes above 0x7F from spreading their sign. With fewer than four bytes left, nothing is
  // consumed.
  bool number(std::uint32_t* value) {
    if (m_rest.size() < 4) return false;
    *value = 0;
    for (int i = 3; i >= 0; --i) *value = (*value << 8) | static_cast<unsigned char>(m_rest[i]);
    m_rest.remove_prefix(4);
    return true;
  }

  // A length-prefixed run of bytes of at most `limit` bytes.
  bool text(std::size_t limit, std::string* out) {
    std::uint32_t length = 0;
    // The length is checked before anything is copied, so a damaged one cannot cause a huge
    // allocation. On failure the length itself may already be consumed; callers give up the whole
    // read.
    if (!number(&length) || length > limit || length > m_rest.size()) return false;
    out->assign(m_rest.data(), length);
    m_rest.remove_prefix(length);
    return true;
  }

 private:
  std::string_view m_rest;
};

void PutNumber(std::string* out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutText(std::string* out, std::string_view text) {
  PutNumber(out, static_cast<std::uint32_t>(text.size()));
  out->append(text);
}

// An empty name passes here; ReadRegistryStore decides where a key name may be empty. The
// backslash is barred from key names because it separates the parts of a key path.
bool ValidName(const std::string& name, bool keyName) {
  if (name.find('\0') != std::string::npos) return false;
  return !keyName || name.find('\\') == std::string::npos;
}

bool ReadValues(Cursor* in, RegKey* key) {
  std::uint32_t count = 0;
  // Bounds the count by the bytes left before resize allocates: 120 bytes can hold at most 120 /
  // 12 = 10 values.
  if (!in->number(&count) || count > in->left() / kMinValueRecord) return false;
  key->values.resize(count);
  for (RegValue& v : key->values) {
    std::uint32_t type = 0;
    if (!in->text(kRegMaxNameLength, &v.name) || !ValidName(v.name, false)) return false;
    if (!in->number(&type) || !in->text(kRegMaxStoreSize, &v.data)) return false;
    v.type = type;
  }
  // Value names are unique whatever their letter case.
  std::vector<std::size_t> order(count);
  // Sorts indices instead of the values, which must keep their file order. After sorting, equal
  // names are neighbours, so comparing adjacent pairs finds every duplicate.
  std::iota(order.begin(), order.end(), 0);
  const auto& values = key->values;
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return LessText(values[a].name, values[b].name); });
  for (std::size_t i = 1; i < order.size(); ++i) {
    if (SameText(values[order[i - 1]].name, values[order[i]].name)) return false;
  }
  return true;
}

// Sorts every key's subkeys by name; false when two siblings share a name.
bool OrderSubkeys(const std::vector<RegKey*>& keys) {
  auto less = [](const std::unique_ptr<RegKey>& a, const std::unique_ptr<RegKey>& b) {
    return LessText(a->name, b->name);
  };
  // Sorting moves the owning pointers, not the keys themselves, so the raw pointers in keys stay
  // valid throughout.
  for (RegKey* key : keys) {
    auto& subs = key->subkeys;
    std::sort(subs.begin(), subs.end(), less);
    for (std::size_t i = 1; i < subs.size(); ++i) {
      if (SameText(subs[i - 1]->name, subs[i]->name)) return false;
    }
  }
  return true;
}

// Takes its number before its subkeys take theirs, so a parent's index is lower than its
// children's. A root with A and B, and X under A, is written as root 0, A 1, X 2, B 3, with parent
// 1 for X and 0 for B.
void WriteKey(const RegKey& key, std::uint32_t parent, std::uint32_t* next, std::string* out) {
  const std::uint32_t index = (*next)++;
  PutNumber(out, parent);
  PutText(out, key.name);
  PutText(out, key.className);
  PutNumber(out, static_cast<std::uint32_t>(key.values.size()));
  for (const RegValue& v : key.values) {
    PutText(out, v.name);
    PutNumber(out, v.type);
    PutText(out, v.data);
  }
  for (const auto& sub : key.subkeys) WriteKey(*sub, index, next, out);
}

// Counts the key itself too. The total must equal the number of records WriteKey emits, because
// the reader refuses missing or leftover bytes.
std::uint32_t CountKeys(const RegKey& key) {
  std::uint32_t n = 1;
  for (const auto& sub : key.subkeys) n += CountKeys(*sub);
  return n;
}

}  // namespace

// Returns null when there is no such subkey. The tree keeps ownership of the key returned.
RegKey* RegKey::findSubkey(std::string_view subkeyName) const {
  auto at = std::lower_bound(subkeys.begin(), subkeys.end(), subkeyName,
                             [](const std::unique_ptr<RegKey>& k, std::string_view n) { return LessText(k->name, n); });
  if (at == subkeys.end() || !SameText((*at)->name, subkeyName)) return nullptr;
  return at->get();
}

// Does not look for an existing key of that name, so callers check with findSubkey first. The
// reference survives later insertions, since the vector moves pointers and not keys.
RegKey& RegKey::addSubkey(std::string_view subkeyName) {
  auto at = std::lower_bound(subkeys.begin(), subkeys.end(), subkeyName,
                             [](const std::unique_ptr<RegKey>& k, std::string_view n) { return LessText(k->name, n); });
  auto key = std::make_unique<RegKey>();
  key->name = subkeyName;
  return **subkeys.insert(at, std::move(key));
}

// Destroys the subkey with everything below it, so pointers into that branch become invalid. An
// unknown name changes nothing.
void RegKey::removeSubkey(std::string_view subkeyName) {
  std::erase_if(subkeys, [&](const std::unique_ptr<RegKey>& k) { return SameText(k->name, subkeyName); });
}

// A linear search, as values are not sorted by name. The pointer refers into the vector and is
// lost when values grows or is rearranged.
const RegValue* RegKey::findValue(std::string_view valueName) const {
  for (const RegValue& v : values) {
    if (SameText(v.name, valueName)) return &v;
  }
  return nullptr;
}

RegValue* RegKey::findValue(std::string_view valueName) {
  return const_cast<RegValue*>(static_cast<const RegKey*>(this)->findValue(valueName));
}

std::uint32_t RegistryStoreChecksum(std::string_view bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  // One table step per byte: the low byte of the running sum, mixed with the input, picks the
  // entry. Empty input gives 0, as the initial and final inversions cancel out.
  for (const char b : bytes) c = kCrcTable[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// On failure root may already hold part of the tree, so the caller must discard it. The smallest
// size accepted is the signature plus 8 bytes, for the key count and the checksum.
bool ReadRegistryStore(std::string_view bytes, RegKey* root) {
  if (bytes.size() > kRegMaxStoreSize || bytes.size() < kMagic.size() + 8) return false;
  if (bytes.substr(0, kMagic.size()) != kMagic) return false;
  const std::string_view body = bytes.substr(0, bytes.size() - 4);
  std::uint32_t sum = 0;
  Cursor trailer(bytes.substr(body.size()));
  if (!trailer.number(&sum) || sum != RegistryStoreChecksum(body)) return false;

  Cursor in(body.substr(kMagic.size()));
  std::uint32_t count = 0;
  if (!in.number(&count) || count == 0 || count > in.left() / kMinKeyRecord) return false;
  std::vector<RegKey*> keys;
  std::vector<std::size_t> depth;
  keys.reserve(count);
  depth.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t parent = 0;
    std::string name;
    if (!in.number(&parent) || !in.text(kRegMaxNameLength, &name) || !ValidName(name, true)) return false;
    // Record 0 fills the caller's root; later records create new keys.
    RegKey* key = root;
    if (i == 0) {
      if (parent != kNoParent || !name.empty()) return false;
      depth.push_back(0);
    } else {
      // A parent must come before its child, which rules out cycles and makes keys[parent] and
      // depth[parent] valid to read. The depth limit also bounds the recursion when a tree read
      // here is written or counted.
      if (parent >= i || name.empty() || depth[parent] + 1 > kRegMaxDepth) return false;
      // Siblings are put in order, and checked for twins, once all are read.
      auto sub = std::make_unique<RegKey>();
      key = sub.get();
      key->name = std::move(name);
      keys[parent]->subkeys.push_back(std::move(sub));
      depth.push_back(depth[parent] + 1);
    }
    keys.push_back(key);
    if (!in.text(kRegMaxNameLength, &key->className) || !ValidName(key->className, false)) return false;
    if (!ReadValues(&in, key)) return false;
  }
  // Bytes left after the last key make the store invalid, even though the checksum matched.
  return in.left() == 0 && OrderSubkeys(keys);
}

std::string WriteRegistryStore(const RegKey& root) {
  std::string out(kMagic);
  PutNumber(&out, CountKeys(root));
  std::uint32_t next = 0;
  WriteKey(root, kNoParent, &next, &out);
  // The checksum is computed before PutNumber appends to out, so it covers exactly the bytes in
  // front of it.
  PutNumber(&out, RegistryStoreChecksum(out));
  return out;
}
