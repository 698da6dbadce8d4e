// CHashID: an identifier known by the 32-bit hash of its name. Identifiers
// with equal hashes are equivalent.
#pragma once

class CHashID {
 public:
  CHashID() = default;
  explicit CHashID(unsigned int hash) : m_hash(hash) {}
  virtual ~CHashID() = default;

  virtual bool operator<(const CHashID& other) const { return m_hash < other.m_hash; }
  virtual bool operator==(const CHashID& other) const { return m_hash == other.m_hash; }

  unsigned int hash() const { return m_hash; }
  // The hash of a zero-terminated name (null hashes as the empty name).
  static unsigned int Hash(const char* name);

 protected:
  unsigned int m_hash = 0;
};
