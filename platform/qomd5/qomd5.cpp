// The MD5 core (RFC 1321, section 3): the four rounds of sixteen steps over
// one 64-byte block, and the padding of the final block.
#include "platform/qomd5/qomd5.h"

#include <bit>
#include <cstring>

namespace {

// s has to stay between 1 and 31: with s = 0 the right shift would be by 32, which is undefined
// for a 32-bit value. The steps below pass 4 to 23.
inline uint32_t rotl(uint32_t x, int s) { return (x << s) | (x >> (32 - s)); }

// The copy through memcpy lets p have any alignment, so transform can read straight from a
// caller's data. On a host that is not little-endian the word is put together byte by byte, which
// gives the same value: bytes 01 23 45 67 load as 0x67452301 either way.
inline uint32_t load32le(const unsigned char* p) {
  if constexpr (std::endian::native == std::endian::little) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
  }
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

inline void store32le(unsigned char* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// Reads the eight count bytes as one number, low byte first. They are copied out and not read
// through a cast pointer, because a byte array promises no 8-byte alignment.
inline uint64_t bitsCounted(const MDstruct& ctx) {
  if constexpr (std::endian::native == std::endian::little) {
    uint64_t n;
    std::memcpy(&n, ctx.count, 8);
    return n;
  }
  uint64_t n = 0;
  // Goes from the highest byte down, so each pass moves what is already there up by eight bits.
  // Count bytes 00 02 followed by six zeros give 2 * 256 = 512, one whole block.
  for (int i = 7; i >= 0; --i) n = n << 8 | ctx.count[i];
  return n;
}

inline void countBits(MDstruct& ctx, unsigned bits) {
  const uint64_t n = bitsCounted(ctx) + bits;  // modulo 2^64, as the message length is
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(ctx.count, &n, 8);
    return;
  }
  // Low half first, then the high half, so count holds the same bytes here as in the branch above.
  // finish copies these bytes unchanged into the padding and depends on that order.
  store32le(ctx.count, static_cast<uint32_t>(n));
  store32le(ctx.count + 4, static_cast<uint32_t>(n >> 32));
}

// The auxiliary functions F, G, H, I of the four rounds, each written so
// that the part that waits for x (the word the step before made) is short:
// the two halves of G have no bit in common, so their OR is their sum, and
// the half without x is added in before x is there.
inline uint32_t F(uint32_t x, uint32_t y, uint32_t z) { return z ^ (x & (y ^ z)); }
// Takes the bit of x where z has a 1 and the bit of y where z has a 0. At each bit position at
// most one half is set, so the addition never carries.
inline uint32_t G(uint32_t x, uint32_t y, uint32_t z) { return (x & z) + (y & ~z); }
inline uint32_t H(uint32_t x, uint32_t y, uint32_t z) { return x ^ (y ^ z); }
inline uint32_t I(uint32_t x, uint32_t y, uint32_t z) { return y ^ (x | ~z); }

// One step, as three plain statements: it needs the local array x of transform, and after an if
// without braces only the first statement would be conditional. The message word and constant go
// in first because neither depends on b, the word the previous step wrote.
#define QOMD5_STEP(fn, a, b, c, d, k, s, t) \
  a += x[k] + (t);                          \
  a += fn(b, c, d);                         \
  a = rotl(a, s) + b

void transform(uint32_t state[4], const unsigned char block[64]) {
  uint32_t x[16];
  // The words are loaded once because each round uses all sixteen, in an order of its own.
  for (int i = 0; i < 16; ++i) x[i] = load32le(block + 4 * i);
  uint32_t a = state[0], b = state[1], c = state[2], d = state[3];

  // The four names move round by one place per step, so the word just written is the b of the next
  // step: a, then d, c, b. After four steps they are back in place, which is why the calls repeat
  // in groups of four.
  QOMD5_STEP(F, a, b, c, d, 0, 7, 0xd76aa478);
  QOMD5_STEP(F, d, a, b, c, 1, 12, 0xe8c7b756);
  QOMD5_STEP(F, c, d, a, b, 2, 17, 0x242070db);
  QOMD5_STEP(F, b, c, d, a, 3, 22, 0xc1bdceee);
  QOMD5_STEP(F, a, b, c, d, 4, 7, 0xf57c0faf);
  QOMD5_STEP(F, d, a, b, c, 5, 12, 0x4787c62a);
  QOMD5_STEP(F, c, d, a, b, 6, 17, 0xa8304613);
  QOMD5_STEP(F, b, c, d, a, 7, 22, 0xfd469501);
  QOMD5_STEP(F, a, b, c, d, 8, 7, 0x698098d8);
  QOMD5_STEP(F, d, a, b, c, 9, 12, 0x8b44f7af);
  QOMD5_STEP(F, c, d, a, b, 10, 17, 0xffff5bb1);
  QOMD5_STEP(F, b, c, d, a, 11, 22, 0x895cd7be);
  QOMD5_STEP(F, a, b, c, d, 12, 7, 0x6b901122);
  QOMD5_STEP(F, d, a, b, c, 13, 12, 0xfd987193);
  QOMD5_STEP(F, c, d, a, b, 14, 17, 0xa679438e);
  QOMD5_STEP(F, b, c, d, a, 15, 22, 0x49b40821);

  // Here the word index goes up by 5 modulo 16, starting at 1: 1, 6, 11, 0 (16 wraps), 5 and so
  // on.
  QOMD5_STEP(G, a, b, c, d, 1, 5, 0xf61e2562);
  QOMD5_STEP(G, d, a, b, c, 6, 9, 0xc040b340);
  QOMD5_STEP(G, c, d, a, b, 11, 14, 0x265e5a51);
  QOMD5_STEP(G, b, c, d, a, 0, 20, 0xe9b6c7aa);
  QOMD5_STEP(G, a, b, c, d, 5, 5, 0xd62f105d);
  QOMD5_STEP(G, d, a, b, c, 10, 9, 0x02441453);
  QOMD5_STEP(G, c, d, a, b, 15, 14, 0xd8a1e681);
  QOMD5_STEP(G, b, c, d, a, 4, 20, 0xe7d3fbc8);
  QOMD5_STEP(G, a, b, c, d, 9, 5, 0x21e1cde6);
  QOMD5_STEP(G, d, a, b, c, 14, 9, 0xc33707d6);
  QOMD5_STEP(G, c, d, a, b, 3, 14, 0xf4d50d87);
  QOMD5_STEP(G, b, c, d, a, 8, 20, 0x455a14ed);
  QOMD5_STEP(G, a, b, c, d, 13, 5, 0xa9e3e905);
  QOMD5_STEP(G, d, a, b, c, 2, 9, 0xfcefa3f8);
  QOMD5_STEP(G, c, d, a, b, 7, 14, 0x676f02d9);
  QOMD5_STEP(G, b, c, d, a, 12, 20, 0x8d2a4c8a);

  // Index up by 3 modulo 16, starting at 5: 5, 8, 11, 14, 1.
  QOMD5_STEP(H, a, b, c, d, 5, 4, 0xfffa3942);
  QOMD5_STEP(H, d, a, b, c, 8, 11, 0x8771f681);
  QOMD5_STEP(H, c, d, a, b, 11, 16, 0x6d9d6122);
  QOMD5_STEP(H, b, c, d, a, 14, 23, 0xfde5380c);
  QOMD5_STEP(H, a, b, c, d, 1, 4, 0xa4beea44);
  QOMD5_STEP(H, d, a, b, c, 4, 11, 0x4bdecfa9);
  QOMD5_STEP(H, c, d, a, b, 7, 16, 0xf6bb4b60);
  QOMD5_STEP(H, b, c, d, a, 10, 23, 0xbebfbc70);
  QOMD5_STEP(H, a, b, c, d, 13, 4, 0x289b7ec6);
  QOMD5_STEP(H, d, a, b, c, 0, 11, 0xeaa127fa);
  QOMD5_STEP(H, c, d, a, b, 3, 16, 0xd4ef3085);
  QOMD5_STEP(H, b, c, d, a, 6, 23, 0x04881d05);
  QOMD5_STEP(H, a, b, c, d, 9, 4, 0xd9d4d039);
  QOMD5_STEP(H, d, a, b, c, 12, 11, 0xe6db99e5);
  QOMD5_STEP(H, c, d, a, b, 15, 16, 0x1fa27cf8);
  QOMD5_STEP(H, b, c, d, a, 2, 23, 0xc4ac5665);

  // Index up by 7 modulo 16, starting at 0: 0, 7, 14, 5, 12.
  QOMD5_STEP(I, a, b, c, d, 0, 6, 0xf4292244);
  QOMD5_STEP(I, d, a, b, c, 7, 10, 0x432aff97);
  QOMD5_STEP(I, c, d, a, b, 14, 15, 0xab9423a7);
  QOMD5_STEP(I, b, c, d, a, 5, 21, 0xfc93a039);
  QOMD5_STEP(I, a, b, c, d, 12, 6, 0x655b59c3);
  QOMD5_STEP(I, d, a, b, c, 3, 10, 0x8f0ccc92);
  QOMD5_STEP(I, c, d, a, b, 10, 15, 0xffeff47d);
  QOMD5_STEP(I, b, c, d, a, 1, 21, 0x85845dd1);
  QOMD5_STEP(I, a, b, c, d, 8, 6, 0x6fa87e4f);
  QOMD5_STEP(I, d, a, b, c, 15, 10, 0xfe2ce6e0);
  QOMD5_STEP(I, c, d, a, b, 6, 15, 0xa3014314);
  QOMD5_STEP(I, b, c, d, a, 13, 21, 0x4e0811a1);
  QOMD5_STEP(I, a, b, c, d, 4, 6, 0xf7537e82);
  QOMD5_STEP(I, d, a, b, c, 11, 10, 0xbd3af235);
  QOMD5_STEP(I, c, d, a, b, 2, 15, 0x2ad7d2bb);
  QOMD5_STEP(I, b, c, d, a, 9, 21, 0xeb86d391);

  // state still holds the values from before this block, since the rounds worked on copies. Adding
  // the result to them, modulo 2^32, chains this block to the ones before it.
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
}

#undef QOMD5_STEP

// The final portion of n < 64 bytes: the bit 1, zeros up to 56 bytes modulo
// 64 (a second block when fewer than 9 bytes are left), then the bit count
// low byte first.
void finish(MDstruct& ctx, const unsigned char* data, unsigned n) {
  // Two blocks is the most that is needed: 63 bytes, the 0x80 byte and the 8 length bytes make 72.
  // The zero fill supplies the padding between them.
  unsigned char tail[128] = {};
  // data may be null when n is 0, and memcpy must not be given a null pointer even for zero bytes.
  if (n) std::memcpy(tail, data, n);
  tail[n] = 0x80;
  // Has to come before the count is copied into the tail, as the length written there includes
  // this last portion. Padding is not counted.
  countBits(ctx, 8 * n);
  // With n = 55 the message, 0x80 and the length fill 55 + 1 + 8 = 64 bytes exactly. With n = 56
  // they need 65, so the length moves to offset 120, the end of a second block.
  const unsigned blocks = n < 56 ? 1 : 2;
  std::memcpy(tail + 64 * blocks - 8, ctx.count, 8);
  for (unsigned i = 0; i < blocks; ++i) transform(ctx.buffer, tail + 64 * i);
  ctx.done = 1;
}

}  // namespace

// Sets every field, so a record that was finished or never initialised can be used for a new
// digest.
extern "C" short QoMd5_begin(MDstruct* ctx) {
  if (!ctx) return QOMD5_BAD_ARGUMENT;
  ctx->buffer[0] = 0x67452301;
  ctx->buffer[1] = 0xefcdab89;
  ctx->buffer[2] = 0x98badcfe;
  ctx->buffer[3] = 0x10325476;
  std::memset(ctx->count, 0, sizeof ctx->count);
  ctx->done = 0;
  return QOMD5_OK;
}

extern "C" short QoMd5_update(MDstruct* ctx, const unsigned char* data, unsigned short bitCount) {
  // Arguments are judged before done is looked at, so a bad bit count is reported as such even on
  // a finished record. Null data passes only with a bit count of 0.
  if (!ctx || bitCount > 512 || bitCount % 8 != 0 || (bitCount && !data)) return QOMD5_BAD_ARGUMENT;
  if (ctx->done) return bitCount ? QOMD5_FINISHED : QOMD5_OK;
  // A full block never finishes the digest. A message whose length is a multiple of 64 bytes
  // therefore still needs a closing call with bitCount 0, which digests a block of padding alone.
  if (bitCount == 512) {
    transform(ctx->buffer, data);
    countBits(*ctx, 512);
  } else {
    finish(*ctx, data, bitCount / 8u);
  }
  return QOMD5_OK;
}
