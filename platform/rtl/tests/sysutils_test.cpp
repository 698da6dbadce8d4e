// Conversions with the library's rules.
#include <cmath>

#include "platform/rtl/tests/rtl_test.h"

namespace sysutils_test {

namespace {

using SysUtils = RtlTest;

std::string D(TDateTime d) { return FormatDateTime("dd/mm/yyyy", d); }

TEST_F(SysUtils, StrToDateWithTheEightyNineYearWindow) {
  ShortDateFormat = "dd/mm/yyyy";
  TwoDigitYearCenturyWindow = 89;  // "today" is 15/08/2001
  struct Case {
    const char* text;
    const char* date;  // empty: not a date
  } cases[] = {
      {"01/07/00", "01/07/2000"},
      {"31/12/99", "31/12/1999"},
      {"1/1/12", "01/01/1912"},
      {"1/1/11", "01/01/2011"},
      {"1/7/2000", "01/07/2000"},
      {"1/7", "01/07/2001"},
      {" 1/ 7/ 2000", "01/07/2000"},
      {"1/7/2000/ ", "01/07/2000"},
      {"29/02/2000", "29/02/2000"},
      {"1/7/012", "01/07/0012"},
      {"31/02/2001", ""},
      {"29/02/2001", ""},
      {"1/7/2000/x", ""},
      {"1-7-2000", ""},
      {"010700", ""},
      {"", ""},
      {"1/13/2000", ""},
      {"0/1/2000", ""},
      {"20011/1/1", ""},
  };
  for (const auto& c : cases) {
    TDateTime d = 0;
    const bool ok = TryStrToDate(c.text, d);
    EXPECT_EQ(ok, *c.date != '\0') << c.text;
    if (ok) {
      EXPECT_EQ(D(d), c.date) << c.text;
    }
  }
  EXPECT_THROW(StrToDate("31/02/2001"), EConvertError);
  try {
    StrToDate("x");
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'x' is not a valid date");
  }
  // Without a window two digits take the current century.
  TwoDigitYearCenturyWindow = 0;
  EXPECT_EQ(D(StrToDate("1/1/12")), "01/01/2012");
  // The order follows the short date format.
  ShortDateFormat = "m/d/yy";
  EXPECT_EQ(D(StrToDate("7/1/2000")), "01/07/2000");
}

TEST_F(SysUtils, DatesAreDaysSince1899) {
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
  EXPECT_EQ(EncodeDate(2000, 7, 1), 36708.0);
  EXPECT_EQ(EncodeDate(1899, 12, 29), -1.0);
  int y = 0, m = 0, d = 0;
  DecodeDate(36708.75, y, m, d);
  EXPECT_EQ(y * 10000 + m * 100 + d, 20000701);
  EXPECT_EQ(DayOfWeek(EncodeDate(2001, 8, 15)), 4);  // a Wednesday
  EXPECT_EQ(Date(), EncodeDate(2001, 8, 15));
  EXPECT_NEAR(Now() - Date(), 9.0 / 24, 1e-9);
  ShortDateFormat = "dd/mm/yyyy";
  DateSeparator = '-';
  EXPECT_EQ(DateToStr(EncodeDate(2001, 6, 30)), "30-06-2001");
  EXPECT_EQ(FormatDateTime("d mmm yyyy hh:nn", Now()), "15 Aug 2001 09:00");
  EXPECT_EQ(FormatDateTime("dddd", Date()), "Wednesday");
  EXPECT_THROW(EncodeDate(2001, 2, 29), EConvertError);
}

TEST_F(SysUtils, FloatToStrFMatchesTheLibrary) {
  struct Case {
    long double value;
    TFloatFormat format;
    int precision;
    int digits;
    const char* text;
  } cases[] = {
      {365, ffFixed, 2, 0, "3.7E2"},  // the whole part needs more digits than the precision
      {365, ffFixed, 3, 0, "365"},
      {1234.5L, ffFixed, 15, 2, "1234.50"},
      {0.125L, ffFixed, 15, 2, "0.13"},  // halves away from zero
      {-0.125L, ffFixed, 15, 2, "-0.13"},
      {2.675L, ffFixed, 15, 2, "2.68"},
      {-0.001L, ffFixed, 15, 2, "0.00"},
      {0.0011L, ffFixed, 8, 0, "0"},
      {1234.567L, ffFixed, 5, 2, "1234.60"},  // at most five significant digits
      {1234567.891L, ffNumber, 18, 2, "1,234,567.89"},
      {-1234.5L, ffNumber, 18, 0, "-1,235"},
      {1234567.891L, ffCurrency, 8, 0, "$1,234,568"},
      {-1234.5L, ffCurrency, 8, 0, "-$1,235"},
      {1234.5L, ffCurrency, 10, 2, "$1,234.50"},
      {0.3L, ffGeneral, 15, 0, "0.3"},
      {0.1L + 0.2L, ffGeneral, 15, 0, "0.3"},
      {100, ffGeneral, 15, 0, "100"},
      {1e20L, ffGeneral, 15, 0, "1E20"},
      {0.0001L, ffGeneral, 15, 0, "0.0001"},
      {0.00001L, ffGeneral, 15, 0, "1E-5"},
      {-2.5L, ffGeneral, 15, 0, "-2.5"},
      {0, ffGeneral, 15, 0, "0"},
      {-0.0L, ffGeneral, 15, 0, "0"},
      {1234.5L, ffExponent, 4, 2, "1.235E+03"},
      {123456789012345678.0L, ffGeneral, 15, 0, "1.23456789012346E17"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), c.text)
        << static_cast<double>(c.value) << " format " << c.format;
  EXPECT_EQ(FloatToStr(99999999), "99999999");
  NegCurrFormat = 0;
  EXPECT_EQ(FloatToStrF(-5, ffCurrency, 8, 0), "($5)");
}

TEST_F(SysUtils, FormatFloatPictures) {
  struct Case {
    const char* picture;
    long double value;
    const char* text;
  } cases[] = {
      {"#,##0.00", 1234567.891L, "1,234,567.89"},
      {"#,##0.00", 0, "0.00"},
      {"#,##0.00", 0.5L, "0.50"},
      {"#,##0.00", -1234.5L, "-1,234.50"},
      {"#,##0.00", 999.995L, "1,000.00"},
      {"#,##0", 1234.5L, "1,235"},
      {"0.00", 12.345L, "12.35"},
      {"0.00", 0.125L, "0.13"},
      {"0.00", -0.001L, "0.00"},
      {"0", 2.5L, "3"},
      {"#.##", 0.5L, ".5"},
      {"#.##", 1, "1"},
      {"000", 7, "007"},
      {"0.00;(0.00);'nil'", -5, "(5.00)"},
      {"0.00;(0.00);'nil'", 0.001L, "nil"},
      {"0.00;;'nil'", -5, "-5.00"},
      {"'$'#,##0", 1500, "$1,500"},
      {"0.00E+00", 12345, "1.23E+04"},
      {"", 0.5L, "0.5"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatFloat(c.picture, c.value), c.text) << c.picture << " " << static_cast<double>(c.value);
}

TEST_F(SysUtils, StrToFloatAndItsError) {
  EXPECT_EQ(StrToFloat(" 12.5 "), 12.5L);
  EXPECT_EQ(StrToFloat("-.5"), -0.5L);
  EXPECT_EQ(StrToFloat("1e3"), 1000.0L);
  EXPECT_EQ(StrToFloat("0.0011"), 0.0011L);  // the nearest extended value, not the nearest double
  for (const char* bad : {"1.2.3", "", ".", "1,5", "12a", "1e", "- 1", "$1"}) {
    try {
      StrToFloat(bad);
      ADD_FAILURE() << bad;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), std::string("'") + bad + "' is not a valid floating point value");
    }
  }
  DecimalSeparator = ',';
  EXPECT_EQ(StrToFloat("1,5"), 1.5L);
  EXPECT_EQ(FloatToStrF(1.5L, ffFixed, 15, 2), "1,50");
}

// SameText folds the ASCII letters only, and agrees with CompareText.
TEST_F(SysUtils, SameTextIgnoresTheCaseOfAsciiLettersOnly) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"", "", true},
      {"Edit12", "EDIT12", true},
      {"Edit12", "Edit13", false},
      {"Edit12", "Xdit12", false},
      {"Edit1", "Edit12", false},
      {"a@", "A`", false},
      {"[", "{", false},
      {"\xe9t\xe9", "\xc9T\xc9", false},
      {"z", "Z", true},
      {"zZ", "Zz", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SameText(c.a, c.b), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(SameText(c.a, c.b), CompareText(c.a, c.b) == 0) << c.a << " / " << c.b;
  }
}

TEST_F(SysUtils, FormatAndTextHelpers) {
  EXPECT_EQ(Format("Value must be between %g and %g", {0.0L, 365.0L}), "Value must be between 0 and 365");
  EXPECT_EQ(Format("'%s' is %d%%", {"x", 5}), "'x' is 5%");
  EXPECT_EQ(Format("[%5.2f|%-4d|%x|%.3d]", {3.14159, 7, 255, 7}), "[ 3.14|7   |FF|007]");
  EXPECT_EQ(Format("%1:s %0:s", {"a", "b"}), "b a");
  EXPECT_THROW(Format("%d", {"x"}), EConvertError);
  EXPECT_THROW(Format("%d %d", {1}), EConvertError);
  EXPECT_EQ(StrToIntDef("$1F", 0), 31);
  EXPECT_EQ(StrToIntDef("12x", -1), -1);
  EXPECT_EQ(Trim("\t a b \r\n"), "a b");
  EXPECT_EQ(AnsiUpperCase("caf\xe9"), "CAF\xc9");
  EXPECT_EQ(AnsiCompareText("\xe9t\xe9", "\xc9T\xc9"), 0);
  EXPECT_EQ(Copy("abcdef", 2, 3), "bcd");
  EXPECT_EQ(Copy("abc", 3, 10), "c");
  EXPECT_EQ(Pos("cd", "abcdef"), 3);
  EXPECT_EQ(ExtractFilePath("C:\\dir\\file.tax"), "C:\\dir\\");
  EXPECT_EQ(ExtractFileName("/a/b/file.tax"), "file.tax");
  EXPECT_EQ(ChangeFileExt("/a/b.c/file.tax", ".BAK"), "/a/b.c/file.BAK");
  EXPECT_EQ(ChangeFileExt("/a/b.c/file", ".BAK"), "/a/b.c/file.BAK");
}

}  // namespace

}  // namespace sysutils_test
