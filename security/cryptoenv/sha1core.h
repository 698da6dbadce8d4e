// The SHA-1 working record and the library's SHA-1 core (FIPS 180-1): the
// record, its padding and its counts are the library's own; the compression
// function over whole blocks is libcrypto's.
#pragma once

#include <cstddef>
#include <cstdint>

// One running SHA-1 digest.
struct SHA_INFO {
  uint32_t digest[5];      // the five chaining words
  uint32_t count_lo;       // message length in bits, low word
  uint32_t count_hi;       // and high word
  unsigned char data[64];  // the current partial block
  int32_t local;           // the number of bytes held in data
};

// Inside QOCRY32 only (not exported).
namespace qosha {
// The initial values, no bits counted, no bytes held.
void init(SHA_INFO& ctx);
// Feeds n bytes: whole blocks are transformed, a trailing partial block is
// kept in data.
void update(SHA_INFO& ctx, const unsigned char* bytes, std::size_t n);
// Pads, appends the bit count and writes the 20-byte value; the record is
// used up.
void finish(SHA_INFO& ctx, unsigned char value[20]);
}  // namespace qosha
