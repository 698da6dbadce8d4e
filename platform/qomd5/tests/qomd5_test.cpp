// The two entry points and their bit-count rules, checked against RFC 1321
// values.
#include "platform/qomd5/qomd5.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace qomd5_test {

namespace {

// Writes each word low byte first and each byte high digit first, the usual text form of an MD5
// value: the word 0x67452301 becomes "01234567". word is a copy, so shifting it leaves the record
// alone.
std::string hexValue(const MDstruct& ctx) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (uint32_t word : ctx.buffer) {
    for (int i = 0; i < 4; ++i, word >>= 8) {
      s += digits[(word >> 4) & 15];
      s += digits[word & 15];
    }
  }
  return s;
}

// Feeds text as whole blocks and one final portion of bitCount < 512.
std::string md5(const std::string& text) {
  MDstruct ctx{};
  QoMd5_begin(&ctx);
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  size_t n = text.size();
  // Runs while n is at least 64, so a text of exactly 64 bytes leaves n = 0 and the call after the
  // loop closes the digest with an empty portion. At most 63 bytes remain, or 504 bits, which fits
  // the unsigned short.
  for (; n >= 64; n -= 64, p += 64) EXPECT_EQ(QoMd5_update(&ctx, p, 512), QOMD5_OK);
  EXPECT_EQ(QoMd5_update(&ctx, p, static_cast<unsigned short>(8 * n)), QOMD5_OK);
  EXPECT_NE(ctx.done, 0);
  return hexValue(ctx);
}

}  // namespace

// Final portions of 0 to 63 bytes; from 56 bytes on the padding takes a
// second block.
TEST(QoMd5, WholeBlocksThenAFinalPortion) {
  std::string digits;
  for (int i = 0; i < 8; ++i) digits += "1234567890";
  // The lengths sit at the edges of the padding rule: 55 is the longest portion that fits one
  // block with its length, 56 the first that does not, 63 the longest portion there is.
  const struct {
    std::string text;
    const char* value;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {digits, "57edf4a22be3c955ac49da2e2107b67a"},  // a block and 16 bytes
      {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
      {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
      {std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
  };
  for (const auto& c : cases) EXPECT_EQ(md5(c.text), c.value) << c.text.size() << " bytes";
}

TEST(QoMd5, ZeroBitCountFinishesOnceAndThenDoesNothing) {
  const std::string block(64, 'a');
  const auto* p = reinterpret_cast<const unsigned char*>(block.data());
  MDstruct ctx{};
  QoMd5_begin(&ctx);
  ASSERT_EQ(QoMd5_update(&ctx, p, 512), QOMD5_OK);
  EXPECT_EQ(ctx.done, 0);
  // Null data is accepted here because no bits are to be read.
  ASSERT_EQ(QoMd5_update(&ctx, nullptr, 0), QOMD5_OK);  // an empty final block
  ASSERT_NE(ctx.done, 0);
  const std::string value = hexValue(ctx);
  EXPECT_EQ(value, "014842d480b571495a4a0363793f7367");

  // A repeated empty call must not pad a second time, which would change the chaining words. Calls
  // with data, a full block or a single byte, are refused and leave the value as it was.
  EXPECT_EQ(QoMd5_update(&ctx, nullptr, 0), QOMD5_OK);
  EXPECT_EQ(hexValue(ctx), value);
  EXPECT_EQ(QoMd5_update(&ctx, p, 512), QOMD5_FINISHED);
  EXPECT_EQ(QoMd5_update(&ctx, p, 8), QOMD5_FINISHED);
  EXPECT_EQ(hexValue(ctx), value);

  // Without any block before it, the same empty call gives the digest of the empty message.
  MDstruct empty{};
  QoMd5_begin(&empty);
  ASSERT_EQ(QoMd5_update(&empty, nullptr, 0), QOMD5_OK);
  EXPECT_EQ(hexValue(empty), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(QoMd5, RefusesWhatItCannotDigest) {
  unsigned char data[64] = {};
  MDstruct ctx{};
  QoMd5_begin(&ctx);
  // Taken after begin, so the comparison at the end shows that the refused calls changed neither
  // chaining words, count nor done.
  const MDstruct before = ctx;
  EXPECT_EQ(QoMd5_update(&ctx, data, 513), QOMD5_BAD_ARGUMENT);
  // 12 bits lie within the limit, so it is the remainder of 4 modulo 8 that gets this refused.
  EXPECT_EQ(QoMd5_update(&ctx, data, 12), QOMD5_BAD_ARGUMENT);  // not whole bytes
  EXPECT_EQ(QoMd5_update(&ctx, nullptr, 512), QOMD5_BAD_ARGUMENT);
  EXPECT_EQ(QoMd5_update(nullptr, data, 512), QOMD5_BAD_ARGUMENT);
  EXPECT_EQ(QoMd5_begin(nullptr), QOMD5_BAD_ARGUMENT);
  EXPECT_EQ(std::memcmp(&ctx, &before, sizeof ctx), 0);
}

}  // namespace qomd5_test
