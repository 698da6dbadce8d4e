#include "security/cryptoenv/sha1core.h"

// libcrypto's SHA-1 block function: SHA1_Update, deprecated for EVP, is the
// one way in that starts from chaining words of the caller's.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <cstring>

namespace {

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

// The compression function over `count` whole blocks, through libcrypto:
// its multi-block code starts from the chaining words given and hands them
// back; the lengths it counts are not used.
void transformBlocks(uint32_t h[5], const unsigned char* blocks, std::size_t count) {
  SHA_CTX c{};
  c.h0 = h[0];
  c.h1 = h[1];
  c.h2 = h[2];
  c.h3 = h[3];
  c.h4 = h[4];
  SHA1_Update(&c, blocks, count * 64);
  h[0] = c.h0;
  h[1] = c.h1;
  h[2] = c.h2;
  h[3] = c.h3;
  h[4] = c.h4;
  OPENSSL_cleanse(&c, sizeof c);
}

void transform(uint32_t h[5], const unsigned char* block) { transformBlocks(h, block, 1); }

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
  if (n >= 64) {
    transformBlocks(ctx.digest, bytes, n / 64);
    bytes += n / 64 * 64;
    n %= 64;
  }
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
