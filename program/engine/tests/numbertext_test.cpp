// Number texts: the plain decimal reading, the form's number formatting held
// against the C library's, whole numbers as the fixed-point format writes
// them, and the exact reading of decimal amounts.
#include "program/engine/numbertext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iomanip>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "program/engine/extended.h"
#include "program/engine/fieldstore.h"
#include "program/engine/textutil.h"

namespace numbertext_test {

namespace {

// The plain decimal reading gives what TextToFloat gives, to the last bit
// and the sign of a zero, for every text it takes, and refuses the rest:
// amounts with 0 to 18 decimals and up to 19 digits (the nearest extended
// value of each), blanks where the two rules allow them, and texts that only
// the long way reads or that do not read.
TEST(NumberText, PlainDecimalReadsAsTextToFloat) {
  auto check = [](const std::string& text, bool blanksAnywhere) {
    long double fast = 0;
    long double slow = 0;
    const bool read = ReadPlainDecimal(text, blanksAnywhere, fast);
    const bool slowRead = TextToFloat(blanksAnywhere ? RemoveBlanks(text) : text, slow);
    if (!read) {
      return;  // read the long way
    }
    ASSERT_TRUE(slowRead) << '"' << text << '"';
    EXPECT_EQ(std::memcmp(&fast, &slow, 10), 0) << '"' << text << '"';
  };
  unsigned long long seed = 12345;
  for (int i = 0; i < 20000; ++i) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    const int digits = 1 + static_cast<int>((seed >> 33) % 19);
    const int decimals = static_cast<int>((seed >> 40) % (digits + 1));
    std::string number;
    unsigned long long bits = seed;
    for (int d = 0; d < digits; ++d) {
      if (d == digits - decimals) number += '.';
      number += static_cast<char>('0' + bits % 10);
      bits = bits / 10 + (seed >> 17) * (d + 1);
    }
    const char* sign = i % 3 == 0 ? "-" : i % 7 == 0 ? "+" : "";
    check(sign + number, false);
    check("  " + (sign + number) + " ", false);
    check(sign + std::string(" ") + number, true);
  }
  struct Case {
    const char* text;
    bool blanksAnywhere;
    bool read;
  };
  const Case cases[] = {
      {"0", false, true},
      {"-0", false, true},
      {"-0.00", false, true},
      {".5", false, true},
      {"5.", false, true},
      {"1234567890123456789", false, true},
      {"99999999999999999999", false, false},
      {"1e3", false, false},
      {"1 000", false, false},
      {"1 000", true, true},
      {"- 5", false, false},
      {"- 5", true, true},
      {"--5", true, false},
      {"5-", false, false},
      {".", false, false},
      {"", false, false},
      {"1.2.3", false, false},
      {"12a", false, false},
  };
  for (const Case& c : cases) {
    long double value = 0;
    EXPECT_EQ(ReadPlainDecimal(c.text, c.blanksAnywhere, value), c.read) << '"' << c.text << '"';
    check(c.text, c.blanksAnywhere);
  }
}

// The number texts as the C library's fixed and exponent formatting gives
// them, written the long way: what FormatFieldNumber gives for every value.
std::string LibraryNumberText(long double value, int precision, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Le", precision - 1, value);
  const char* e = std::strchr(buffer, 'e');
  const int exponent = e ? std::atoi(e + 1) : 0;
  if (exponent + 1 > precision) {
    std::string mantissa(static_cast<const char*>(buffer), e);
    if (mantissa.find('.') != std::string::npos) {
      mantissa.erase(mantissa.find_last_not_of('0') + 1);
      if (mantissa.back() == '.') mantissa.pop_back();
    }
    return mantissa + "E" + std::to_string(exponent);
  }
  const int places = std::max(0, std::min(decimals, precision - std::max(exponent + 1, 1)));
  std::snprintf(buffer, sizeof buffer, "%.*Lf", places, value);
  std::string text = buffer;
  if (places < decimals)
    text += (places == 0 ? "." : "") + std::string(static_cast<std::size_t>(decimals - places), '0');
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

// The three forms of the return's numbers: whole numbers, dollars, cents.
struct Form {
  int precision, decimals;
};
constexpr Form kWhole{19, 0};
constexpr Form kDollars{8, 0};
constexpr Form kCents{12, 2};

TEST(NumberText, FieldNumbersOfSignsZerosAndTheLargestAmounts) {
  struct Case {
    long double value;
    Form form;
    const char* text;
  };
  const Case cases[] = {
      {0.0L, kCents, "0.00"},
      {-0.0L, kDollars, "0"},  // no sign
      {EnteredZero, kWhole, "0"},
      {-EnteredZero, kCents, "0.00"},  // rounds to zero: no sign
      {-EnteredZero, kDollars, "0"},
      {-0.004L, kCents, "0.00"},
      {-0.005L, kCents, "0.00"},  // a little less than a half cent as a binary value
      {0.015L, kCents, "0.01"},   // a little less than one and a half
      {-0.5L, kDollars, "0"},     // halves go to the even neighbour
      {-1.5L, kDollars, "-2"},
      {2.5L, kDollars, "2"},
      {0.375L, kCents, "0.38"},
      {-12.34L, kCents, "-12.34"},
      {1e6L, kCents, "1000000.00"},
      {99999999.4L, kDollars, "99999999"},
      {99999999.5L, kDollars, "1E8"},
      {-123456789.0L, kDollars, "-1.2345679E8"},
      {9999999999.99L, kCents, "9999999999.99"},
      {-9999999999.995L, kCents, "-10000000000.00"},
      {12345678901.23L, kCents, "12345678901.20"},  // eleven whole digits keep one place
      {123456789012.3L, kCents, "123456789012.00"},
      {999999999999.5L, kCents, "1E12"},
      {-1234567890123.0L, kCents, "-1.23456789012E12"},
      {9223372036854775807.0L, kWhole, "9223372036854775807"},
      {-9999999999999999999.0L, kWhole, "-9999999999999999999"},
      {18446744073709551615.0L, kWhole, "1.844674407370955162E19"},
      {1e30L, kWhole, "1E30"},
      {std::numeric_limits<long double>::infinity(), kCents, "inf"},
      {-std::numeric_limits<long double>::infinity(), kDollars, "-inf"},
  };
  for (const Case& c : cases) {
    const std::string text = FormatFieldNumber(c.value, c.form.precision, c.form.decimals);
    EXPECT_EQ(text, c.text) << static_cast<double>(c.value) << " precision " << c.form.precision;
    EXPECT_EQ(text, LibraryNumberText(c.value, c.form.precision, c.form.decimals)) << static_cast<double>(c.value);
  }
}

// Every form of number gives the text of the C library's formatting: whole
// cents and dollars of every size, the halves and the values next to them,
// the boundaries of each form, and values of any significand and exponent.
TEST(NumberText, FieldNumbersMatchTheLibraryFormattingOverManyValues) {
  std::vector<long double> values = {std::numeric_limits<long double>::max(),
                                     std::numeric_limits<long double>::min(),
                                     std::numeric_limits<long double>::denorm_min(),
                                     std::numeric_limits<long double>::quiet_NaN(),
                                     0x1p63L,
                                     0x1p64L,
                                     DerivedZero};
  for (long double edge : {0.001L, 0.005L, 0.5L, 1.0L, 9.995L, 99999999.5L, 1e8L, 9999999999.995L, 1e10L,
                           99999999999.95L, 1e11L, 999999999999.5L, 1e12L, 9999999999999999999.5L, 1e19L}) {
    long double below = edge, above = edge;
    for (int step = 0; step < 4; ++step) {
      values.insert(values.end(), {below, above});
      below = std::nextafter(below, 0.0L);
      above = std::nextafter(above, 1e30L);
    }
  }
  std::mt19937_64 random(20010701);
  for (int i = 0; i < 20000; ++i) {
    const auto cents = static_cast<long double>(random() % 10000000000000ULL);
    values.push_back(cents / 100);                                                  // whole cents
    values.push_back(static_cast<long double>(random() % 100000000) + 0.5L);        // halves of dollars
    values.push_back(static_cast<long double>(random() % 100000000000000ULL) / 8);  // eighths: half cents
    values.push_back(std::ldexp(static_cast<long double>(random()), static_cast<int>(random() % 160) - 128));
  }
  for (long double value : values) {
    for (long double signed_ : {value, -value}) {
      for (Form form : {kWhole, kDollars, kCents}) {
        ASSERT_EQ(FormatFieldNumber(signed_, form.precision, form.decimals),
                  LibraryNumberText(signed_, form.precision, form.decimals))
            << std::setprecision(21) << static_cast<long double>(signed_) << " precision " << form.precision;
      }
    }
  }
}

// Whole numbers right-aligned as the fixed-point format writes them, with
// cents from their hundredths.
TEST(NumberText, WholeNumbersAsTheFixedPointFormatWritesThem) {
  const struct {
    int width;
    long long hundredths;
    bool cents;
    const char* text;
  } cases[] = {
      {10, 1234, false, "      1234"},
      {10, -5, false, "        -5"},
      {10, 0, false, "         0"},
      {10, 12345, true, "    123.45"},
      {0, -5, true, "-0.05"},
      {10, 0, true, "      0.00"},
      {3, 123456789, false, "123456789"},  // a longer text is not cut
      {0, 999999999999999999LL, false, "999999999999999999"},
      {0, -999999999999999999LL, true, "-9999999999999999.99"},
  };
  for (const auto& c : cases) EXPECT_EQ(WholeNumberText(c.width, c.hundredths, c.cents), c.text) << c.text;
  std::mt19937_64 random(20010701);
  for (int i = 0; i < 2000; ++i) {
    const auto n = static_cast<long long>(random() % 1000000000000000000ULL) * (i % 2 == 0 ? 1 : -1);
    ASSERT_EQ(WholeNumberText(12, n, false), FormatFixed(12, 0, static_cast<long double>(n))) << n;
  }
}

// The choice table's exact reading: blanks and digits as a whole number, and
// decimal amounts in whole numbers of 10^-18, whose sums give the amount of
// their decimal sum.
TEST(NumberText, WholeDigitsAndDecimalUnits) {
  const struct {
    const char* text;
    bool read;
    long double value;
    bool zeroText;
  } wholes[] = {
      {" 12 3", true, 123, false},
      {"0", true, 0, true},
      {" 00", true, 0, false},
      {"123456789012345678", true, 123456789012345678.0L, false},
      {"1234567890123456789", false, 0, false},  // 19 digits: the long way
      {"", false, 0, false},
      {"   ", false, 0, false},
      {"-1", false, 0, false},
      {"1.5", false, 0, false},
  };
  for (const auto& c : wholes) {
    long double value = -1;
    bool zeroText = false;
    ASSERT_EQ(ReadWholeDigits(c.text, value, zeroText), c.read) << '"' << c.text << '"';
    if (!c.read) continue;
    EXPECT_EQ(value, c.value) << c.text;
    EXPECT_EQ(zeroText, c.zeroText) << c.text;
  }

  constexpr __int128 kOne = kDecimalUnitsPerOne;
  const struct {
    const char* text;
    char separator;
    bool read;
    __int128 units;
  } decimals[] = {
      {"920.37", '.', true, 920 * kOne + 37 * kOne / 100},
      {"-0.25", '.', true, -kOne / 4},
      {"5.", '.', true, 5 * kOne},
      {".5", '.', true, kOne / 2},
      {"1,5", ',', true, 3 * kOne / 2},
      {"99999999999999.99", '.', true, 99999999999999 * kOne + 99 * kOne / 100},
      {"0.123456789012345678", '.', true, 123456789012345678},
      {"100000000000000", '.', false, 0},        // 10^14
      {"0.1234567890123456789", '.', false, 0},  // 19 decimals
      {"1.5", ',', false, 0},
      {"-", '.', false, 0},
      {".", '.', false, 0},
      {"", '.', false, 0},
      {"1-", '.', false, 0},
      {"--1", '.', false, 0},
  };
  for (const auto& c : decimals) {
    __int128 units = -1;
    ASSERT_EQ(ReadDecimalUnits(c.text, c.separator, units), c.read) << '"' << c.text << '"';
    if (!c.read) continue;
    EXPECT_TRUE(units == c.units) << c.text;
  }

  auto sum = [](std::initializer_list<const char*> texts) {
    __int128 total = 0;
    for (const char* text : texts) {
      __int128 units = 0;
      EXPECT_TRUE(ReadDecimalUnits(text, '.', units)) << text;
      total += units;
    }
    return DecimalUnitsValue(total);
  };
  EXPECT_EQ(sum({"920.37", "100", "0.63"}), 1021);
  EXPECT_EQ(sum({"0.1", "0.2"}), 0.3L);  // whole cents: one rounding
  EXPECT_EQ(sum({"-1500.25", "0.25"}), -1500);
  EXPECT_EQ(sum({"0.370000000000005"}), 0.370000000000005L);  // a whole part and the rounded rest
  EXPECT_EQ(sum({"0.370000000000005", "0.629999999999995"}), 1);
}

}  // namespace

}  // namespace numbertext_test
