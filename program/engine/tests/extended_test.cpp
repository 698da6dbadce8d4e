#include "program/engine/extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Extended, EnteredZeroMarkersHaveTheirFixedBytes) {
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
    EXPECT_EQ(std::signbit(back), std::signbit(v));
  }
  const ExtendedBytes nan = EncodeExtended(std::numeric_limits<long double>::quiet_NaN());
  EXPECT_TRUE(std::isnan(DecodeExtended(nan.data())));
}

}  // namespace
