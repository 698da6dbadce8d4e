#include "security/cryptoenv/md5blocks.h"

// libcrypto's MD5 block function: MD5_Update, deprecated for EVP, is the one
// way in that starts from chaining words of the caller's.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/md5.h>

#include <cstdint>

namespace qomd5blocks {

void digest(MDstruct& ctx, const unsigned char* blocks, std::size_t count) {
  MD5_CTX c{};
  c.A = ctx.buffer[0];
  c.B = ctx.buffer[1];
  c.C = ctx.buffer[2];
  c.D = ctx.buffer[3];
  MD5_Update(&c, blocks, count * 64);  // whole blocks: the lengths it counts are not used
  ctx.buffer[0] = c.A;
  ctx.buffer[1] = c.B;
  ctx.buffer[2] = c.C;
  ctx.buffer[3] = c.D;
  OPENSSL_cleanse(&c, sizeof c);

  // The bit count, low byte first, modulo 2^64 as the message length is.
  std::uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = bits << 8 | ctx.count[i];
  bits += static_cast<std::uint64_t>(count) * 512;
  for (int i = 0; i < 8; ++i) ctx.count[i] = static_cast<unsigned char>(bits >> (8 * i));
}

}  // namespace qomd5blocks
