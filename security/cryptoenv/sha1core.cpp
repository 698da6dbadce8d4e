#include "security/cryptoenv/sha1core.h"

#include <cstring>

namespace {

inline uint32_t rotl(uint32_t x, int s) { return (x << s) | (x >> (32 - s)); }

inline uint32_t load32be(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
         static_cast<uint32_t>(p[3]);
}

inline void store32be(unsigned char* p, uint32_t v) {
  p[0] = static_cast<unsigned char>(v >> 24);
  p[1] = static_cast<unsigned char>(v >> 16);
  p[2] = static_cast<unsigned char>(v >> 8);
  p[3] = static_cast<unsigned char>(v);
}

// The functions f(t) of the four rounds of twenty steps.
inline uint32_t ch(uint32_t b, uint32_t c, uint32_t d) { return d ^ (b & (c ^ d)); }
inline uint32_t parity(uint32_t b, uint32_t c, uint32_t d) { return b ^ c ^ d; }
inline uint32_t maj(uint32_t b, uint32_t c, uint32_t d) { return (b & c) | (d & (b | c)); }

// W(t) for t >= 16 over a ring of sixteen words.
#define QOSHA_W(t) (w[(t)&15] = rotl(w[((t) + 13) & 15] ^ w[((t) + 8) & 15] ^ w[((t) + 2) & 15] ^ w[(t)&15], 1))

// One step: the five registers rotate by renaming (the caller passes them
// shifted by one each step).
#define QOSHA_STEP(fn, k, a, b, c, d, e, wt)  \
  e += rotl(a, 5) + fn(b, c, d) + (k) + (wt); \
  b = rotl(b, 30)

#define QOSHA_FIVE(fn, k, t, wexpr)                 \
  QOSHA_STEP(fn, k, a, b, c, d, e, wexpr((t) + 0)); \
  QOSHA_STEP(fn, k, e, a, b, c, d, wexpr((t) + 1)); \
  QOSHA_STEP(fn, k, d, e, a, b, c, wexpr((t) + 2)); \
  QOSHA_STEP(fn, k, c, d, e, a, b, wexpr((t) + 3)); \
  QOSHA_STEP(fn, k, b, c, d, e, a, wexpr((t) + 4))

#define QOSHA_W0(t) w[(t)]

void transform(uint32_t h[5], const unsigned char* block) {
  uint32_t w[16];
  for (int i = 0; i < 16; ++i) w[i] = load32be(block + 4 * i);
  uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];

  QOSHA_FIVE(ch, 0x5a827999, 0, QOSHA_W0);
  QOSHA_FIVE(ch, 0x5a827999, 5, QOSHA_W0);
  QOSHA_FIVE(ch, 0x5a827999, 10, QOSHA_W0);
  QOSHA_STEP(ch, 0x5a827999, a, b, c, d, e, w[15]);
  QOSHA_STEP(ch, 0x5a827999, e, a, b, c, d, QOSHA_W(16));
  QOSHA_STEP(ch, 0x5a827999, d, e, a, b, c, QOSHA_W(17));
  QOSHA_STEP(ch, 0x5a827999, c, d, e, a, b, QOSHA_W(18));
  QOSHA_STEP(ch, 0x5a827999, b, c, d, e, a, QOSHA_W(19));

  QOSHA_FIVE(parity, 0x6ed9eba1, 20, QOSHA_W);
  QOSHA_FIVE(parity, 0x6ed9eba1, 25, QOSHA_W);
  QOSHA_FIVE(parity, 0x6ed9eba1, 30, QOSHA_W);
  QOSHA_FIVE(parity, 0x6ed9eba1, 35, QOSHA_W);

  QOSHA_FIVE(maj, 0x8f1bbcdc, 40, QOSHA_W);
  QOSHA_FIVE(maj, 0x8f1bbcdc, 45, QOSHA_W);
  QOSHA_FIVE(maj, 0x8f1bbcdc, 50, QOSHA_W);
  QOSHA_FIVE(maj, 0x8f1bbcdc, 55, QOSHA_W);

  QOSHA_FIVE(parity, 0xca62c1d6, 60, QOSHA_W);
  QOSHA_FIVE(parity, 0xca62c1d6, 65, QOSHA_W);
  QOSHA_FIVE(parity, 0xca62c1d6, 70, QOSHA_W);
  QOSHA_FIVE(parity, 0xca62c1d6, 75, QOSHA_W);

  h[0] += a;
  h[1] += b;
  h[2] += c;
  h[3] += d;
  h[4] += e;
}

#undef QOSHA_W0
#undef QOSHA_FIVE
#undef QOSHA_STEP
#undef QOSHA_W

}  // namespace

namespace qosha {

void init(SHA_INFO& ctx) {
  std::memset(&ctx, 0, sizeof ctx);
  ctx.digest[0] = 0x67452301;
  ctx.digest[1] = 0xefcdab89;
  ctx.digest[2] = 0x98badcfe;
  ctx.digest[3] = 0x10325476;
  ctx.digest[4] = 0xc3d2e1f0;
}

void update(SHA_INFO& ctx, const unsigned char* bytes, std::size_t n) {
  const uint64_t bits = (static_cast<uint64_t>(ctx.count_hi) << 32 | ctx.count_lo) + 8 * static_cast<uint64_t>(n);
  ctx.count_lo = static_cast<uint32_t>(bits);
  ctx.count_hi = static_cast<uint32_t>(bits >> 32);

  std::size_t held = static_cast<std::size_t>(ctx.local);
  if (held) {
    const std::size_t take = n < 64 - held ? n : 64 - held;
    std::memcpy(ctx.data + held, bytes, take);
    held += take;
    bytes += take;
    n -= take;
    if (held < 64) {
      ctx.local = static_cast<int32_t>(held);
      return;
    }
    transform(ctx.digest, ctx.data);
  }
  for (; n >= 64; n -= 64, bytes += 64) transform(ctx.digest, bytes);
  if (n) std::memcpy(ctx.data, bytes, n);
  ctx.local = static_cast<int32_t>(n);
}

void finish(SHA_INFO& ctx, unsigned char value[20]) {
  std::size_t held = static_cast<std::size_t>(ctx.local);
  ctx.data[held++] = 0x80;
  if (held > 56) {
    std::memset(ctx.data + held, 0, 64 - held);
    transform(ctx.digest, ctx.data);
    held = 0;
  }
  std::memset(ctx.data + held, 0, 56 - held);
  store32be(ctx.data + 56, ctx.count_hi);
  store32be(ctx.data + 60, ctx.count_lo);
  transform(ctx.digest, ctx.data);
  for (int i = 0; i < 5; ++i) store32be(value + 4 * i, ctx.digest[i]);
  ctx.local = 0;
}

}  // namespace qosha
