/*
 * Owns one heap buffer and tracks how much of it is in use (length) and how much is allocated
 * (room). Writing through set or the index operator grows the buffer when needed, while clearing
 * and shorter contents keep it for reuse. Octets between length and room may be left over from
 * earlier contents, so code that raises the length has to fill them. Growing replaces the buffer,
 * so pointers taken earlier no longer hold.
 */
#include "platform/qoutil/datablock.h"

#include <cstring>
#include <utility>

CDataBlock::CDataBlock() : m_data(nullptr), m_length(0), m_room(0), m_scratch(0), m_unit{0, nullptr} {}

CDataBlock::CDataBlock(const unsigned char* bytes, unsigned int n) : CDataBlock() { set(bytes, n, 0); }

CDataBlock::CDataBlock(const CDataBlock& other) : CDataBlock() {
  if (other.m_length) set(other.m_data, other.m_length, 0);
}

// The operand record is not taken over; asCryUnitPtr fills it afresh on each call.
CDataBlock::CDataBlock(CDataBlock&& other) noexcept
    : m_data(other.m_data), m_length(other.m_length), m_room(other.m_room), m_scratch(0), m_unit{0, nullptr} {
  other.m_data = nullptr;
  other.m_length = other.m_room = 0;
}

CDataBlock& CDataBlock::operator=(const CDataBlock& other) {
  if (this == &other) return *this;
  // With the length at 0 first, set has no old octets to carry over if it must grow.
  m_length = 0;
  if (other.m_length) set(other.m_data, other.m_length, 0);
  return *this;
}

CDataBlock& CDataBlock::operator=(CDataBlock&& other) noexcept {
  if (this == &other) return *this;
  // Swapping hands the old buffer to the other block, whose destructor frees it.
  std::swap(m_data, other.m_data);
  std::swap(m_length, other.m_length);
  std::swap(m_room, other.m_room);
  return *this;
}

CDataBlock::~CDataBlock() { delete[] m_data; }

void CDataBlock::setSpace(unsigned int n) {
  if (n <= m_room) return;
  unsigned char* p = new unsigned char[n]();
  if (m_length) std::memcpy(p, m_data, m_length);
  delete[] m_data;
  m_data = p;
  m_room = n;
}

short CDataBlock::set(const void* bytes, unsigned int n, unsigned int offset) {
  // Summed in 64 bits so that offset plus n cannot wrap round.
  unsigned long long end = static_cast<unsigned long long>(offset) + n;
  if (end > 0xFFFFFFFFull) return 254;
  if (end > m_room) {
    // The source may lie in our own buffer: keep it alive until copied.
    unsigned char* p = new unsigned char[end]();
    // Only the octets before offset stay; the new storage is zero-filled,
    // which is what a null source gives.
    unsigned int keep = m_length < offset ? m_length : offset;
    if (keep) std::memcpy(p, m_data, keep);
    if (n && bytes) std::memcpy(p + offset, bytes, n);
    delete[] m_data;
    m_data = p;
    m_room = static_cast<unsigned int>(end);
  } else {
    // The gap may hold octets of earlier, longer contents, so it is cleared.
    if (offset > m_length) std::memset(m_data + m_length, 0, offset - m_length);
    if (n) {
      if (bytes)
        std::memmove(m_data + offset, bytes, n);
      else
        std::memset(m_data + offset, 0, n);
    }
  }
  m_length = static_cast<unsigned int>(end);
  return 0;
}

unsigned char& CDataBlock::operator[](int i) {
  if (i < 0) {
    m_scratch = 0;
    return m_scratch;
  }
  unsigned int u = static_cast<unsigned int>(i);
  if (u >= m_room) setSpace(u + 20);
  if (u >= m_length) {
    // Clears everything from the old length up to the index, as octets there may be stale after
    // clear().
    std::memset(m_data + m_length, 0, u + 1 - m_length);
    m_length = u + 1;
  }
  return m_data[u];
}

bool CDataBlock::operator==(const CDataBlock& other) const {
  if (m_length != other.m_length) return false;
  return m_length == 0 || std::memcmp(m_data, other.m_data, m_length) == 0;
}

void CDataBlock::xorWith(const CDataBlock& other) {
  unsigned int n = m_length < other.m_length ? m_length : other.m_length;
  for (unsigned int i = 0; i < n; ++i) m_data[i] ^= other.m_data[i];
}

TQOCRY_UNIT* CDataBlock::asCryUnitPtr() {
  // A block of 40000 octets reports 32767; the pointer leads to the block's own buffer, not to a
  // copy.
  m_unit.length = static_cast<short>(m_length > 0x7FFF ? 0x7FFF : m_length);
  m_unit.bytes = m_data;
  return &m_unit;
}
