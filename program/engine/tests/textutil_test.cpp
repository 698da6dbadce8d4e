/*
 * Pins down the text helpers: number checks and display forms, character filters, splitting, and
 * conversion between text and numbers. Most tests run a table of inputs through one function, and
 * the failure message quotes the input so that blank cases can be seen. The tests share no state;
 * the one list in use is refilled within its own test.
 */
#include "program/engine/textutil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/rtl/classes.h"

namespace textutil_test {

namespace {

TEST(TextUtil, TaxFileNumberTest) {
  struct Case {
    const char* text;
    bool valid;
  };
  // An entry is valid when its weighted sum divides by 11. 253 is 23 times 11; changing the last
  // digit to 3 adds 10 and breaks it. With the letter as 0 the sum is 233, which leaves 2.
  const Case cases[] = {
      {"", true},  // optional field
      {"   ", true},
      {"0", false},
      {" 0 ", false},
      {"123456782", true},   // published rule: 1*1+2*4+3*3+...+2*10 = 253
      {"123456783", false},  // one digit changed
      {"876543210", true},
      {"123 456 782", true},  // blanks between the groups are ignored
      {"12345677", true},     // eight digits
      {"12345678", false},
      {"1234569", true},  // seven digits
      {"1234567", false},
      {"123456", false},      // six digits
      {"1234567820", false},  // ten digits
      {"12345678A", false},   // a letter counts as 0
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsValidTfn(c.text), c.valid) << '"' << c.text << '"';
  }
}

TEST(TextUtil, BusinessNumberTest) {
  struct Case {
    const char* text;
    bool valid;
  };
  // Unlike the tax file number, an empty entry is refused here. Separators are dropped before the
  // digits are counted, so only the count and the check sum decide.
  const Case cases[] = {
      {"", false},
      {"0", false},
      {"00000000000", false},
      {"51824753556", true},
      {"51 824 753 556", true},  // grouped form
      {"53-004-085-616", true},  // any non-digit is dropped
      {"51824753557", false},
      {"5182475355", false},    // ten digits
      {"518247535560", false},  // twelve digits
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsValidAbn(c.text), c.valid) << '"' << c.text << '"';
  }
}

TEST(TextUtil, DisplayFormatsOfTheNumbers) {
  // Groups of three are counted from the right, so the first group takes the one to three digits
  // left over. Four digits are too few to group and only lose their blanks.
  EXPECT_EQ(FormatTfn("123456782"), "123 456 782");
  EXPECT_EQ(FormatTfn("12 345677"), "12 345 677");
  EXPECT_EQ(FormatTfn("1234569"), "1 234 569");
  EXPECT_EQ(FormatTfn("12 34"), "1234");
  // Digits fill from the left: a short number is padded with zeros to eleven, a long one is cut
  // there, and a blank one stays empty.
  EXPECT_EQ(FormatAbn("123"), "12 300 000 000");
  EXPECT_EQ(FormatAbn("51824753556"), "51 824 753 556");
  EXPECT_EQ(FormatAbn("5182475355699"), "51 824 753 556");
  EXPECT_EQ(FormatAbn("  "), "");
}

TEST(TextUtil, Filters) {
  EXPECT_EQ(FilterChars("12-3.4a5", DigitChars()), "12345");
  EXPECT_EQ(FilterChars("$-1,234.50", AmountChars()), "-1234.50");
  EXPECT_EQ(RemoveBlanks(" a b  c "), "abc");
  EXPECT_EQ(Trim("\t x y \r\n"), "x y");
}

TEST(TextUtil, SplitToList) {
  TStringList list;
  // The old item must be gone after the split, since the list is replaced and not extended. Two
  // separators give three items, so even an empty text gives one.
  list.Add("left over");
  SplitToList("Name|Amount|", '|', list);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Strings(0), "Name");
  EXPECT_EQ(list.Strings(1), "Amount");
  EXPECT_EQ(list.Strings(2), "");  // a trailing separator gives an empty last item
  SplitToList("no separator", '|', list);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Strings(0), "no separator");
  SplitToList("", '|', list);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Strings(0), "");
}

TEST(TextUtil, StrToRealDef) {
  struct Case {
    const char* text;
    long double value;
  };
  // No valid case here equals -1, so that result can only mean the default was used. The whole
  // text must be a number: "1e" is not read as 1, and an exponent too large for the type is
  // refused.
  const Case cases[] = {
      {"12.5", 12.5L},
      {"  -3 ", -3.0L},
      {"+7", 7.0L},
      {"1e3", 1000.0L},
      {"2.5E-1", 0.25L},
      {".5", 0.5L},
      {"5.", 5.0L},
      // not numbers: the default
      {"", -1.0L},
      {"abc", -1.0L},
      {"--", -1.0L},
      {"1,000", -1.0L},
      {"1e", -1.0L},
      {"-", -1.0L},
      {".", -1.0L},
      {"inf", -1.0L},
      {"nan", -1.0L},
      {"1e99999", -1.0L},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StrToRealDef(c.text, -1.0L), c.value) << '"' << c.text << '"';
  }
}

TEST(TextUtil, FormatFixedAndPowers) {
  EXPECT_EQ(FormatFixed(10, 2, 3.14159265358979L), "      3.14");
  EXPECT_EQ(FormatFixed(0, 0, 2.5L), "2");  // halves to even
  EXPECT_EQ(FormatFixed(0, 2, 0.125L), "0.12");
  EXPECT_EQ(FormatFixed(3, 1, -1234.5L), "-1234.5");  // a longer text is not cut
  EXPECT_EQ(RaiseToPower(10, 2), 100.0);
  EXPECT_EQ(RaiseToPower(10, 0), 1.0);
  EXPECT_DOUBLE_EQ(RaiseToPower(2, -1), 0.5);
  EXPECT_EQ(RoundToInt(2.5L), 2);
  EXPECT_EQ(RoundToInt(3.5L), 4);
  EXPECT_EQ(RoundToInt(-2.5L), -2);
  // A value beyond the int range stops at the largest 32-bit int instead of wrapping.
  EXPECT_EQ(RoundToInt(1e30L), 2147483647);
}

}  // namespace

}  // namespace textutil_test
