// CDataBlock: a growable block of octets with a length and a room.
#pragma once

#include "platform/qoutil/cryunit.h"

class CDataBlock {
 public:
  CDataBlock();
  CDataBlock(const unsigned char* bytes, unsigned int n);
  CDataBlock(const CDataBlock& other);
  CDataBlock(CDataBlock&& other) noexcept;
  CDataBlock& operator=(const CDataBlock& other);
  CDataBlock& operator=(CDataBlock&& other) noexcept;
  ~CDataBlock();

  unsigned char* data() { return m_data; }
  const unsigned char* data() const { return m_data; }
  unsigned int length() const { return m_length; }
  unsigned int room() const { return m_room; }

  // Puts n octets at offset and makes the length offset + n. The octets
  // before offset stay (a gap past the old length is zero-filled); a null
  // source gives zeros; the source may lie inside this block.
  short set(const void* bytes, unsigned int n, unsigned int offset = 0);
  // Room for n octets; the octets held and the length stay.
  void setSpace(unsigned int n);
  // Length 0; the room stays.
  void clear() { m_length = 0; }

  // The growing access: an index at or past the room first asks for room
  // index + 20, an index at or past the length makes the length index + 1
  // (new octets are 0). A negative index gives a scratch octet that reads 0.
  unsigned char& operator[](int i);

  bool operator==(const CDataBlock& other) const;
  bool operator!=(const CDataBlock& other) const { return !(*this == other); }
  // XOR with other over the shorter of the two lengths.
  void xorWith(const CDataBlock& other);

  // The octets as a TQOCRY_UNIT kept inside the block; valid until the block
  // changes. The length is clipped to what a signed 16-bit count can hold.
  TQOCRY_UNIT* asCryUnitPtr();

 private:
  unsigned char* m_data;
  unsigned int m_length;
  unsigned int m_room;
  unsigned char m_scratch;
  TQOCRY_UNIT m_unit;
};
