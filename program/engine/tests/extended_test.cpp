/*
 * Checks the conversion between long double and the ten-byte extended format, and the two
 * functions that drop or round a fraction. Encoding and decoding are compared with fixed bytes,
 * with each other and with the portable codec, so the byte layout cannot drift unnoticed.
 * TruncateWhole and RoundWhole are held to the results of the standard library, including the sign
 * of a zero.
 */
#include "program/engine/extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace extended_test {

namespace {

TEST(Extended, EnteredZeroMarkersHaveTheirFixedBytes) {
  // The L suffix of the literals matters: a double carries 11 fewer significant bits, so the
  // lowest byte would be 0 instead of 0x8E or 0x76.
  const ExtendedBytes typed = {0x8E, 0x75, 0x71, 0x1B, 0x0D, 0xE0, 0x2D, 0x90, 0xF5, 0x3F};
  const ExtendedBytes derived = {0x76, 0x71, 0x1B, 0x0D, 0xE0, 0x2D, 0x90, 0xA0, 0xF7, 0x3F};
  EXPECT_EQ(EncodeExtended(0.0011L), typed);
  EXPECT_EQ(EncodeExtended(0.0049L), derived);
  EXPECT_EQ(DecodeExtended(typed.data()), 0.0011L);
  EXPECT_EQ(DecodeExtended(derived.data()), 0.0049L);
}

TEST(Extended, KnownEncodings) {
  struct Case {
    long double value;
    ExtendedBytes bytes;
  };
  // The lowest byte comes first; the last two hold the sign and the exponent plus 16383. 1000 is
  // 1.953125 x 2^9, so its exponent is 16392 = 0x4008 and its top significand byte is 0xFA, 250 /
  // 128. The leading 1 is stored, which is why 1.0 has 0x80 there.
  const Case cases[] = {
      {0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00}},
      {1.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
      {-2.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0}},
      {1000.0L, {0, 0, 0, 0, 0, 0, 0, 0xFA, 0x08, 0x40}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeExtended(c.value), c.bytes) << static_cast<double>(c.value);
    EXPECT_EQ(DecodeExtended(c.bytes.data()), c.value) << static_cast<double>(c.value);
  }
}

TEST(Extended, RoundTripsEveryClassOfValue) {
  // 1e4000 and -1e-4000 lie outside the range of a double, so a codec that passed through one
  // would return infinity or zero.
  const long double values[] = {
      -0.0L,
      0.5L,
      -123456789.125L,
      1e-300L,
      1e4000L,
      -1e-4000L,
      std::numeric_limits<long double>::denorm_min(),
      std::numeric_limits<long double>::min(),
      std::numeric_limits<long double>::max(),
      std::numeric_limits<long double>::infinity(),
      -std::numeric_limits<long double>::infinity(),
  };
  for (long double v : values) {
    const ExtendedBytes bytes = EncodeExtended(v);
    const long double back = DecodeExtended(bytes.data());
    EXPECT_EQ(back, v) << static_cast<double>(v);
    // -0.0 equals 0.0, so the comparison above would miss a lost sign.
    EXPECT_EQ(std::signbit(back), std::signbit(v));
    // The written-out codec, used where long double is another type, agrees.
    ExtendedBytes portable{};
    extended_detail::EncodePortable(v, portable.data());
    EXPECT_EQ(portable, bytes) << static_cast<double>(v);
    EXPECT_EQ(extended_detail::DecodePortable(bytes.data()), v) << static_cast<double>(v);
  }
  // A NaN is unequal even to itself, so it cannot join the list above.
  const ExtendedBytes nan = EncodeExtended(std::numeric_limits<long double>::quiet_NaN());
  EXPECT_TRUE(std::isnan(DecodeExtended(nan.data())));
}

// Bytes that no arithmetic produces (a file can hold them) read as the value
// their fields spell, not as whatever the hardware makes of them.
TEST(Extended, IrregularEncodingsReadByTheirFields) {
  struct Case {
    ExtendedBytes bytes;
    long double value;
  };
  // In the first case the significand is 0x40 / 0x80 = 0.5 and the exponent is 0, giving 0.5. In
  // the second, exponent field 0 counts as 1, giving the smallest normal number, here with the
  // sign bit set.
  const Case cases[] = {
      // unnormal: exponent of 1.0, integer bit clear, next bit set
      {{0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F}, 0.5L},
      // pseudo-denormal: exponent field 0 with the integer bit set
      {{0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0x80}, -std::numeric_limits<long double>::min()},
      // unnormal zero
      {{0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x40}, 0.0L},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeExtended(c.bytes.data()), c.value) << static_cast<double>(c.value);
  }
}

TEST(Extended, TruncateWholeAndRoundWholeAgreeWithTheLibrary) {
  // The halves show rounding to even: 0.5 gives 0, 1.5 and 2.5 give 2, 3.5 gives 4. From 2^63 on a
  // value has no fraction left and does not fit a signed 64-bit integer, so it must come back
  // unchanged.
  const long double values[] = {0.0L,
                                -0.0L,
                                0.3L,
                                -0.3L,
                                0.5L,
                                1.5L,
                                2.5L,
                                -2.5L,
                                3.5L,
                                -0.5L,
                                0.49999999999999999995L,
                                0.9999999999999999999L,
                                12345.675L,
                                -987654321.999L,
                                0x1p62L + 0.5L,
                                0x1p63L - 1,
                                0x1p63L,
                                -0x1p64L,
                                std::numeric_limits<long double>::denorm_min(),
                                std::numeric_limits<long double>::max(),
                                std::numeric_limits<long double>::infinity()};
  for (long double v : values) {
    const long double got = TruncateWhole(v);
    EXPECT_EQ(got, std::trunc(v)) << static_cast<double>(v);
    // -0.3 truncates to -0.0, which the comparison by value cannot tell from 0.0.
    EXPECT_EQ(std::signbit(got), std::signbit(std::trunc(v))) << static_cast<double>(v);
    const long double rounded = RoundWhole(v);
    EXPECT_EQ(rounded, std::nearbyint(v)) << static_cast<double>(v);
    EXPECT_EQ(std::signbit(rounded), std::signbit(std::nearbyint(v))) << static_cast<double>(v);
  }
  EXPECT_TRUE(std::isnan(TruncateWhole(std::numeric_limits<long double>::quiet_NaN())));
  EXPECT_TRUE(std::isnan(RoundWhole(std::numeric_limits<long double>::quiet_NaN())));
}

}  // namespace

}  // namespace extended_test
