/*
 * Checks the octet block: growth through the index operator, set at an offset, xorWith and the
 * view as a crypto unit. Length (octets in use) and room (octets allocated) are checked apart,
 * since growth and setSpace may change the room without the length following it. The table at the
 * end runs each operation on a fresh block and compares the whole content.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/qoutil/qoutil.h"

TEST(CDataBlock, NewBlockAndGrowingIndex) {
  CDataBlock b;
  EXPECT_EQ(b.data(), nullptr);
  EXPECT_EQ(b.length(), 0u);
  EXPECT_EQ(b.room(), 0u);
  // Writing through the index operator grows the block. The room becomes the index plus 20: 20 for
  // index 0, and 45 for index 25 below.
  b[0] = 7;
  EXPECT_EQ(b.length(), 1u);
  EXPECT_EQ(b.room(), 20u);
  b[25] = 9;  // past the room: room 45, octets between are 0
  EXPECT_EQ(b.room(), 45u);
  EXPECT_EQ(b.length(), 26u);
  EXPECT_EQ(b[10], 0);
  EXPECT_EQ(b[0], 7);
  // A negative index yields a scratch octet outside the content, so the length stays 26.
  unsigned char& scratch = b[-1];
  EXPECT_EQ(scratch, 0);
  EXPECT_EQ(b.length(), 26u);
}

TEST(CDataBlock, SetAtOffsetsAndFromItself) {
  const unsigned char abc[] = {1, 2, 3};
  CDataBlock b;
  b.set(abc, 3, 0);
  // Three octets are in use, so positions 3 and 4 become the zero gap and the length is 5 + 2 = 7.
  b.set(abc, 2, 5);  // gap filled with zeros
  const unsigned char expect[] = {1, 2, 3, 0, 0, 1, 2};
  EXPECT_EQ(b, CDataBlock(expect, 7));
  b.set(nullptr, 2, 1);  // null source gives zeros; length becomes 3
  const unsigned char expect2[] = {1, 0, 0};
  EXPECT_EQ(b, CDataBlock(expect2, 3));

  CDataBlock self(expect, 7);
  // The source lies in the block's own buffer, so set must cope with source and target being the
  // same memory.
  self.set(self.data() + 5, 2, 0);  // own octets
  const unsigned char expect3[] = {1, 2};
  EXPECT_EQ(self, CDataBlock(expect3, 2));
  // Harder than the case above: the buffer has to grow while the source still points into the old
  // one, so the octets must be taken before that memory goes.
  self.set(self.data(), 2, 30);  // own octets, with the buffer growing
  EXPECT_EQ(self.length(), 32u);
  EXPECT_EQ(self[30], 1);
  EXPECT_EQ(self[31], 2);
}

TEST(CDataBlock, CopyXorAndUnit) {
  const unsigned char a[] = {0xF0, 0x0F, 0xAA};
  const unsigned char k[] = {0xFF, 0xFF};
  CDataBlock x(a, 3), y(k, 2);
  CDataBlock copy = x;
  // The shorter operand sets the reach: 0xF0 and 0x0F are combined with 0xFF, while 0xAA has no
  // partner and stays.
  x.xorWith(y);
  const unsigned char expect[] = {0x0F, 0xF0, 0xAA};
  EXPECT_EQ(x, CDataBlock(expect, 3));
  EXPECT_EQ(copy, CDataBlock(a, 3));  // independent copy
  EXPECT_NE(copy, x);
  copy.setSpace(100);
  EXPECT_EQ(copy.room(), 100u);
  EXPECT_EQ(copy, CDataBlock(a, 3));
  // The unit carries the block's length and points at the block's own buffer, with no copy of the
  // octets, as the last check shows.
  TQOCRY_UNIT* u = copy.asCryUnitPtr();
  // The record is packed: read its fields by value.
  short length = u->length;
  unsigned char* unitBytes = u->bytes;
  EXPECT_EQ(length, 3);
  EXPECT_EQ(unitBytes, copy.data());
}

TEST(CDataBlock, OperationsTable) {
  using Bytes = std::vector<unsigned char>;
  const unsigned char nine = 9;
  const unsigned char ff[] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  struct Case {
    const char* what;
    Bytes start;
    std::function<void(CDataBlock&)> op;
    Bytes expect;
  };
  const Case cases[] = {
      {"set at an offset inside cuts the length", {1, 2, 3, 4, 5}, [&](CDataBlock& b) { b.set(&nine, 1, 1); }, {1, 9}},
      {"set past the end fills the gap with zeros", {1}, [&](CDataBlock& b) { b.set(&nine, 1, 3); }, {1, 0, 0, 9}},
      {"set at an offset of a cleared block gives zeros before",
       {1, 2, 3, 4},
       [&](CDataBlock& b) {
         // The old octets 1 and 2 must not show up again in the gap before offset 2.
         b.clear();
         b.set(&nine, 1, 2);
       },
       {0, 0, 9}},
      {"a null source gives zeros", {1, 2, 3}, [](CDataBlock& b) { b.set(nullptr, 3, 1); }, {1, 0, 0, 0}},
      {"setSpace keeps length and bytes", {1, 2}, [](CDataBlock& b) { b.setSpace(64); }, {1, 2}},
      {"xorWith a longer block keeps the length",
       {1, 2},
       [&](CDataBlock& b) { b.xorWith(CDataBlock(ff, 5)); },
       {0xFE, 0xFD}},
      {"xorWith an empty block changes nothing", {1, 2}, [](CDataBlock& b) { b.xorWith(CDataBlock()); }, {1, 2}},
      {"a negative index reads 0 and changes nothing", {1, 2}, [](CDataBlock& b) { EXPECT_EQ(b[-5], 0); }, {1, 2}},
      {"writing the scratch byte changes nothing", {1, 2}, [](CDataBlock& b) { b[-1] = 7; }, {1, 2}},
      {"the index at the length adds one byte", {1, 2}, [](CDataBlock& b) { b[2] = 3; }, {1, 2, 3}},
      {"an index past the length grows with zeros", {1}, [](CDataBlock& b) { EXPECT_EQ(b[3], 0); }, {1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Each case gets its own block, so no operation sees what another left behind.
    CDataBlock b(c.start.data(), static_cast<unsigned int>(c.start.size()));
    c.op(b);
    // Building a vector from data and length makes one comparison cover both the size and the
    // octets.
    EXPECT_EQ(Bytes(b.data(), b.data() + b.length()), c.expect) << c.what;
  }
  CDataBlock spaced;
  spaced.setSpace(64);
  EXPECT_EQ(spaced.room(), 64u);
  EXPECT_EQ(spaced.length(), 0u);
}
