// Dates and times: encoding, decoding, the clock, FormatDateTime, StrToDate.
#include <cmath>

#include "platform/rtl/internal.h"
#include "platform/rtl/sysutils.h"
#include "platform/win32/win32.h"

using rtl_internal::AsciiUp;

// -------------------------------------------------------------------- dates

namespace {
// This count takes 01/01/0001 as day 1, while DaysBefore takes it as day 0. That is why
// TryEncodeDate adds 1 and DecodeDate subtracts 1: DaysBefore(1899, 12, 30) is 693593, so that
// date encodes as 693593 + 1 - 693594 = 0.
constexpr long long kDateDelta = 693594;  // days from 01/01/0001 to 30/12/1899

// Expects a month from 1 to 12 and a real day; TryEncodeDate checks both before it calls.
long long DaysBefore(int year, int month, int day) {
  // Days from 01/01/0001 to the date (that day not counted).
  long long y = year - 1;
  // Whole years first, with one leap day for each past year divisible by 4, less the centuries,
  // plus the multiples of 400. For 01/03/2000, y is 1999 and this gives 729635 + 499 - 19 + 4 =
  // 730119; January and February 2000 add 60.
  long long days = y * 365 + y / 4 - y / 100 + y / 400;
  for (int m = 1; m < month; ++m) days += DaysInMonth(year, m);
  return days + day - 1;
}
}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0) && (year % 100 != 0 || year % 400 == 0); }

// Gives 0 for a month outside 1 to 12 instead of reading past the table.
int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Leaves date untouched on failure, so callers can keep a preset value. The month is tested before
// DaysInMonth supplies the upper limit for the day; 29/02 passes in leap years only.
bool TryEncodeDate(int year, int month, int day, TDateTime& date) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
  date = static_cast<TDateTime>(DaysBefore(year, month, day) + 1 - kDateDelta);
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime d = 0;
  if (!TryEncodeDate(year, month, day, d)) throw EConvertError("Invalid argument to date encode");
  return d;
}

// The result is the fraction of a day: 6:00 is 21600000 / 86400000 = 0.25. 24:00 and a leap second
// of 60 are refused, so the result stays below 1 and can be added to a whole date.
TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    throw EConvertError("Invalid argument to time encode");
  return (hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + millisecond) / 86400000.0;
}

// Undoes TryEncodeDate by peeling off 400-year, 100-year, 4-year and single-year blocks, then
// months. The time of day is cut off by trunc, which rounds toward zero, so -1.25 belongs to day
// -1 (29/12/1899).
void DecodeDate(TDateTime date, int& year, int& month, int& day) {
  long long n = static_cast<long long>(std::trunc(date)) + kDateDelta - 1;  // days since 01/01/0001
  // Days before 01/01/0001 have no calendar date here; all three parts come back as 0.
  if (n < 0) {
    year = month = day = 0;
    return;
  }
  long long y400 = n / 146097;
  n %= 146097;
  long long y100 = n / 36524;
  // The fourth century of a 400-year block is one day longer than 36524, so its last day divides
  // to 4 and must stay in century 3. For 31/12/2000 the remainder is 146096, and 146096 / 36524 is
  // exactly 4.
  if (y100 == 4) y100 = 3;
  n -= y100 * 36524;
  long long y4 = n / 1461;
  n %= 1461;
  long long y1 = n / 365;
  // The same correction for the leap day that ends a 4-year block: remainder 1460 gives 4, which
  // would put 31 December of a leap year into the next year. Kept at 3, it leaves n = 365, the
  // 366th day of the year.
  if (y1 == 4) y1 = 3;
  n -= y1 * 365;
  year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  // n is now the zero-based day of the year; taking off whole months leaves the zero-based day of
  // the month.
  month = 1;
  while (n >= DaysInMonth(year, month)) n -= DaysInMonth(year, month++);
  day = static_cast<int>(n) + 1;
}

void DecodeTime(TDateTime time, int& hour, int& minute, int& second, int& millisecond) {
  // The fraction is used without its sign, matching the trunc in DecodeDate: -1.25 is 6:00 on day
  // -1, not 18:00 on the day before it.
  double f = std::fabs(time - std::trunc(time));
  long long ms = std::llround(f * 86400000.0);
  // Rounding can reach a full day: 0.999999999 of a day is 86399999.9 ms and rounds to 86400000.
  // Without this limit the hour would be 24; it becomes 23:59:59.999 of the same day.
  if (ms >= 86400000) ms = 86399999;
  hour = static_cast<int>(ms / 3600000);
  minute = static_cast<int>(ms / 60000 % 60);
  second = static_cast<int>(ms / 1000 % 60);
  millisecond = static_cast<int>(ms % 1000);
}

// Gives 1 for Sunday up to 7 for Saturday. Day 0 (30/12/1899) has n = 693594, whose remainder by 7
// is 6, so it yields 7, a Saturday.
int DayOfWeek(TDateTime date) {
  const long long n = static_cast<long long>(std::trunc(date)) + kDateDelta;
  return static_cast<int>(n % 7) + 1;
}

int CurrentYear() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  return t.wYear;
}

TDateTime Date() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  return EncodeDate(t.wYear, t.wMonth, t.wDay);
}

TDateTime Time() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  return EncodeTime(t.wHour, t.wMinute, t.wSecond, t.wMilliseconds);
}

// Both halves come from one reading of the clock. Adding Date() and Time() would read it twice,
// and midnight between the two readings would give a result a day off.
TDateTime Now() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  return EncodeDate(t.wYear, t.wMonth, t.wDay) + EncodeTime(t.wHour, t.wMinute, t.wSecond, t.wMilliseconds);
}

namespace {

// Fills with zeros on the left up to width; a longer number is kept whole, not cut.
std::string Pad(int v, int width) {
  std::string s = std::to_string(v);
  while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
  return s;
}

// Walks the picture f and appends to out. Specifiers that stand for another picture (ddddd,
// dddddd, t, c) call this method again with depth + 1. At depth 2 they produce nothing, so a
// global format that names itself cannot recurse without end.
void AppendDateTime(std::string& out, const std::string& f, TDateTime value, int depth) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
  DecodeDate(value, year, month, day);
  DecodeTime(value, hour, minute, second, ms);
  // Set by an hour specifier so that a following m or mm means minutes. Literals and separators
  // leave it set, which is what makes "hh:mm" work; in "hh:mm mm" the first mm clears it and the
  // second is the month.
  bool after_hour = false;
  // Whether an am/pm marker follows makes the hours 12-hour.
  const std::string upper = UpperCase(f);
  // The marker may stand before or after the hours, so the whole picture is searched up front. A
  // nested picture is judged by its own text.
  const bool twelve = upper.find("AMPM") != std::string::npos || upper.find("AM/PM") != std::string::npos ||
                      upper.find("A/P") != std::string::npos;
  std::size_t i = 0;
  while (i < f.size()) {
    const char c = f[i];
    const char u = static_cast<char>(AsciiUp(static_cast<unsigned char>(c)));
    // Length of the run of the same letter from i, in either case, so "Yyyy" counts as four.
    auto run = [&](char ch) {
      std::size_t j = i;
      while (j < f.size() && AsciiUp(static_cast<unsigned char>(f[j])) == static_cast<unsigned char>(ch)) ++j;
      return static_cast<int>(j - i);
    };
    if (c == '"' || c == '\'') {
      // Quoted text is copied without its quotes and not interpreted. With no closing quote the
      // rest of the picture is literal, and i lands past the end, which stops the loop.
      const std::size_t close = f.find(c, i + 1);
      const std::size_t stop = close == std::string::npos ? f.size() : close;
      out += f.substr(i + 1, stop - i - 1);
      i = stop + 1;
      continue;
    }
    if (c == '/') {
      out += DateSeparator;
      ++i;
      continue;
    }
    if (c == ':') {
      out += TimeSeparator;
      ++i;
      continue;
    }
    switch (u) {
      case 'Y': {
        const int n = run('Y');
        // One or two letters give the two-digit year, three or more at least four digits: 2005 is
        // "05" with yy and "2005" with yyy.
        out += n <= 2 ? Pad(year % 100, 2) : Pad(year, 4);
        i += static_cast<std::size_t>(n);
        after_hour = false;
        continue;
      }
      case 'M': {
        const int n = run('M');
        // Only m and mm can turn into minutes; mmm and longer stay month names even right after an
        // hour.
        if (after_hour && n <= 2) {
          out += n == 1 ? std::to_string(minute) : Pad(minute, 2);
        } else if (n == 1) {
          out += std::to_string(month);
        } else if (n == 2) {
          out += Pad(month, 2);
        } else if (n == 3) {
          out += ShortMonthNames[month - 1];
        } else {
          out += LongMonthNames[month - 1];
        }
        i += static_cast<std::size_t>(n);
        after_hour = false;
        continue;
      }
      case 'D': {
        const int n = run('D');
        // DayOfWeek counts from 1 and the name arrays from 0, with Sunday first.
        const int dow = DayOfWeek(value) - 1;
        if (n == 1)
          out += std::to_string(day);
        else if (n == 2)
          out += Pad(day, 2);
        else if (n == 3)
          out += ShortDayNames[dow];
        else if (n == 4)
          out += LongDayNames[dow];
        else if (n == 5 && depth < 2)
          AppendDateTime(out, ShortDateFormat, value, depth + 1);
        else if (depth < 2)
          AppendDateTime(out, LongDateFormat, value, depth + 1);
        i += static_cast<std::size_t>(n);
        after_hour = false;
        continue;
      }
      case 'H': {
        const int n = run('H');
        int h = hour;
        if (twelve) {
          // 12-hour clock: hours 0 and 12 both show as 12, and 13 shows as 1.
          h = hour % 12;
          if (h == 0) h = 12;
        }
        out += n == 1 ? std::to_string(h) : Pad(h, 2);
        i += static_cast<std::size_t>(n);
        after_hour = true;
        continue;
      }
      case 'N': {
        const int n = run('N');
        out += n == 1 ? std::to_string(minute) : Pad(minute, 2);
        i += static_cast<std::size_t>(n);
        after_hour = false;
        continue;
      }
      case 'S': {
        const int n = run('S');
        out += n == 1 ? std::to_string(second) : Pad(second, 2);
        i += static_cast<std::size_t>(n);
        after_hour = false;
        continue;
      }
      case 'Z': {
        const int n = run('Z');
        // z gives the plain number, two or more letters three digits: 7 ms is "7" or "007".
        out += n == 1 ? std::to_string(ms) : Pad(ms, 3);
        i += static_cast<std::size_t>(n);
        continue;
      }
      case 'T': {
        const int n = run('T');
        if (depth < 2) AppendDateTime(out, n == 1 ? ShortTimeFormat : LongTimeFormat, value, depth + 1);
        i += static_cast<std::size_t>(n);
        continue;
      }
      case 'C': {
        if (depth < 2) {
          AppendDateTime(out, ShortDateFormat, value, depth + 1);
          // A value at midnight prints the date alone. Milliseconds by themselves do not bring the
          // time in.
          if (hour != 0 || minute != 0 || second != 0) {
            out += ' ';
            AppendDateTime(out, LongTimeFormat, value, depth + 1);
          }
        }
        ++i;
        continue;
      }
      case 'A': {
        // The longer markers are tried first. AMPM prints the global strings, while AM/PM and A/P
        // print the half taken from the picture itself, so "am/pm" stays in lower case. Any other
        // a is an ordinary character. substr stops at the end of f, so a short tail just fails to
        // match.
        if (UpperCase(f.substr(i, 4)) == "AMPM") {
          out += hour < 12 ? TimeAMString : TimePMString;
          i += 4;
        } else if (UpperCase(f.substr(i, 5)) == "AM/PM") {
          const std::string am = f.substr(i, 2);
          const std::string pm = f.substr(i + 3, 2);
          out += hour < 12 ? am : pm;
          i += 5;
        } else if (UpperCase(f.substr(i, 3)) == "A/P") {
          out += hour < 12 ? f.substr(i, 1) : f.substr(i + 2, 1);
          i += 3;
        } else {
          out += c;
          ++i;
        }
        continue;
      }
      default:
        out += c;
        ++i;
    }
  }
}

bool ScanBlanks(const std::string& s, std::size_t& pos) {
  while (pos < s.size() && s[pos] == ' ') ++pos;
  return true;
}

// Skips blanks, then reads digits until the value reaches 1000, so at most four digits without
// leading zeros: "12345" gives 1234 and leaves the 5 for the next step to refuse. length counts
// digits as typed, which lets TryStrToDate tell "05" from "0005".
bool ScanNumber(const std::string& s, std::size_t& pos, int& number, int& length) {
  ScanBlanks(s, pos);
  std::size_t i = pos;
  int n = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9' && n < 1000) {
    n = n * 10 + (s[i] - '0');
    ++i;
  }
  if (i == pos) return false;
  length = static_cast<int>(i - pos);
  pos = i;
  number = n;
  return true;
}

bool ScanChar(const std::string& s, std::size_t& pos, char c) {
  ScanBlanks(s, pos);
  if (pos < s.size() && s[pos] == c) {
    ++pos;
    return true;
  }
  return false;
}

enum class DateOrder { MDY, DMY, YMD };

// The first of e, y, m or d in the format decides the order: "dd/mm/yyyy" is DMY. A format with
// none of them counts as MDY.
DateOrder GetDateOrder(const std::string& f) {
  for (char c : f) {
    switch (AsciiUp(static_cast<unsigned char>(c))) {
      case 'E':
      case 'Y':
        return DateOrder::YMD;
      case 'M':
        return DateOrder::MDY;
      case 'D':
        return DateOrder::DMY;
      default:
        break;
    }
  }
  return DateOrder::MDY;
}

}  // namespace

std::string FormatDateTime(const std::string& format, TDateTime value) {
  std::string out;
  // An empty picture is the same as "c": short date, plus the time when it is not midnight.
  AppendDateTime(out, format.empty() ? "c" : format, value, 0);
  return out;
}

std::string DateToStr(TDateTime date) { return FormatDateTime("ddddd", date); }
std::string TimeToStr(TDateTime time) { return FormatDateTime("tt", time); }
std::string DateTimeToStr(TDateTime value) { return FormatDateTime("c", value); }

// Reads numbers separated by DateSeparator in the order of ShortDateFormat, blanks allowed between
// them. On false, date is unchanged, since only the final TryEncodeDate writes it.
bool TryStrToDate(const std::string& text, TDateTime& date) {
  std::size_t pos = 0;
  int n1 = 0, n2 = 0, n3 = 0, l1 = 0, l2 = 0, l3 = 0;
  int y = 0, m = 0, d = 0;
  const DateOrder order = GetDateOrder(ShortDateFormat);
  if (!(ScanNumber(text, pos, n1, l1) && ScanChar(text, pos, DateSeparator) && ScanNumber(text, pos, n2, l2)))
    return false;
  if (ScanChar(text, pos, DateSeparator)) {
    if (!ScanNumber(text, pos, n3, l3)) return false;
    int year_length = l3;
    switch (order) {
      case DateOrder::MDY:
        y = n3;
        m = n1;
        d = n2;
        break;
      case DateOrder::DMY:
        y = n3;
        m = n2;
        d = n1;
        break;
      case DateOrder::YMD:
        y = n1;
        m = n2;
        d = n3;
        year_length = l1;
        break;
    }
    if (year_length <= 2) {
      // A year typed with one or two digits falls in the hundred years that start at base. In 2024
      // with a window of 50, base is 1974: 80 becomes 1980, while 30 becomes 1930, lies before
      // base and moves to 2030. With a window of 0 the current century is used as it is.
      const int base = CurrentYear() - TwoDigitYearCenturyWindow;
      y += base / 100 * 100;
      if (TwoDigitYearCenturyWindow > 0 && y < base) y += 100;
    }
  } else {
    // With only two numbers the year is the current one, whatever date results.
    y = CurrentYear();
    if (order == DateOrder::MDY) {
      m = n1;
      d = n2;
    } else {
      m = n2;
      d = n1;
    }
  }
  // One more separator may follow the third number; after it only blanks are accepted, so a date
  // followed by a time is refused.
  ScanChar(text, pos, DateSeparator);
  ScanBlanks(text, pos);
  if (pos < text.size()) return false;
  return TryEncodeDate(y, m, d, date);
}

TDateTime StrToDate(const std::string& text) {
  TDateTime d = 0;
  if (!TryStrToDate(text, d)) throw EConvertError("'" + text + "' is not a valid date");
  return d;
}
