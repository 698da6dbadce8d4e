/*
 * Keeps a moment as a count of seconds since 1970 plus a flag that says whether it is set, and
 * converts to calendar fields only when text, a year or a month step needs them. The two day-count
 * functions carry the calendar arithmetic in both directions. The text readers all end in one
 * parser, which checks the whole text before it stores anything. Status 0 means done and 254 means
 * refused.
 */
#include "platform/qoutil/cdate.h"

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

// Shared by the whole process; null means the system clock.
std::int64_t (*g_clock)() = nullptr;

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so that the leap day comes last; January and February belong to
  // the year before.
  y -= m <= 2;
  // Rounds down for negative years too: year -1 falls in era -1 as its year 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Days since 1 March. For m above 2 the -3 wraps in unsigned arithmetic and still gives m - 3.
  // For 1970-01-01 the year is 1969, doy is 306 and doe 135080; with 4 eras of 146097 days that
  // makes 719468, which the last line takes off to give 0.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of daysFromCivil, with the same March-based years and 400-year eras.
void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days passed so far, so that the division by 365 gives 0 to 399 even on the
  // era's last day, 146096.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, as it indexes the table.
int daysInMonth(int y, int m) {
  static const int k[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && leap(y) ? 29 : k[m - 1];
}

// Reads n decimal digits at p; -1 when any is not a digit.
int digits(const char* p, int n) {
  // The caller makes sure that n characters are there.
  int v = 0;
  for (int i = 0; i < n; ++i) {
    if (p[i] < '0' || p[i] > '9') return -1;
    v = v * 10 + (p[i] - '0');
  }
  return v;
}

}  // namespace

CDate::CDate(const JString& text) { from(text); }

void CDate::SetClock(std::int64_t (*clock)()) { g_clock = clock; }

CDate CDate::GetGMT() {
  std::int64_t now = g_clock ? g_clock() : static_cast<std::int64_t>(std::time(nullptr));
  return fromSeconds(now);
}

CDate CDate::fromSeconds(std::int64_t seconds) {
  CDate d;
  d.m_seconds = seconds;
  d.m_set = true;
  return d;
}

CDate::Fields CDate::fields() const {
  Fields f{};
  std::int64_t days = m_seconds / 86400;
  std::int64_t rest = m_seconds % 86400;
  // Division truncates towards zero, so times before 1970 need a borrow: -1 second becomes day -1
  // with 86399 left, which is 1969-12-31 23:59:59.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  civilFromDays(days, f.year, f.month, f.day);
  f.hour = static_cast<int>(rest / 3600);
  f.minute = static_cast<int>(rest / 60 % 60);
  f.second = static_cast<int>(rest % 60);
  return f;
}

int CDate::year() const { return m_set ? fields().year : 0; }

short CDate::add(short years, short months, short days, short hours, short minutes, short seconds) {
  if (!m_set) return 254;
  Fields f = fields();
  // Months are counted from year 0 so that they carry into years. 2024-01-31 plus one month gives
  // 24289, which is year 2024 and month 2, and the day is then cut to 29.
  int totalMonths = f.year * 12 + (f.month - 1) + years * 12 + months;
  int y = totalMonths / 12;
  int m = totalMonths % 12 + 1;
  int d = f.day;
  if (d > daysInMonth(y, m)) d = daysInMonth(y, m);
  std::int64_t secs = daysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) * 86400 + f.hour * 3600 +
                      f.minute * 60 + f.second;
  // Days and smaller units are plain seconds added after the month step, so they carry over month
  // ends without being clipped.
  secs += static_cast<std::int64_t>(days) * 86400 + static_cast<std::int64_t>(hours) * 3600 +
          static_cast<std::int64_t>(minutes) * 60 + seconds;
  m_seconds = secs;
  return 0;
}

JString CDate::utcTime() const {
  if (!m_set) return JString();
  Fields f = fields();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d%02d%02d%02d%02d%02dZ", f.year % 100, f.month, f.day, f.hour, f.minute, f.second);
  return JString(buf);
}

JString CDate::generalizedTime() const {
  if (!m_set) return JString();
  Fields f = fields();
  // Other years would not fit the four digits that keep the text at its fixed length.
  if (f.year < 0 || f.year > 9999) return JString();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02dZ", f.year, f.month, f.day, f.hour, f.minute, f.second);
  return JString(buf);
}

JString CDate::asString() const {
  JString text = generalizedTime();
  // Cuts off the seconds and the Z.
  return text.isEmpty() ? text : text.subString(0, 12);
}

short CDate::parse(const char* text, std::size_t len, int yearDigits, bool zoneRequired) {
  if (!text) return 254;
  std::size_t pos = 0;
  auto need = [&](std::size_t n) { return pos + n <= len; };
  // Everything up to the minutes is mandatory; checking the length first keeps the digit reads
  // inside the text.
  if (!need(yearDigits + 8)) return 254;
  int year = digits(text, yearDigits);
  pos = yearDigits;
  int month = digits(text + pos, 2);
  int day = digits(text + pos + 2, 2);
  int hour = digits(text + pos + 4, 2);
  int minute = digits(text + pos + 6, 2);
  pos += 8;
  int second = 0;
  // Seconds are optional, but a first digit commits to two: a bad second digit gives -1, which the
  // range check refuses.
  if (need(2) && text[pos] >= '0' && text[pos] <= '9') {
    second = digits(text + pos, 2);
    pos += 2;
    // A fraction needs four-digit years and at least one digit; its value is dropped.
    if (yearDigits == 4 && need(1) && (text[pos] == '.' || text[pos] == ',')) {
      ++pos;
      std::size_t start = pos;
      while (need(1) && text[pos] >= '0' && text[pos] <= '9') ++pos;
      if (pos == start) return 254;
    }
  }
  // The -1 of an unreadable field fails here as well. The month must pass before it is used to
  // look up the day limit.
  if (year < 0 || month < 1 || month > 12 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
      second > 59)
    return 254;
  // The century has to be settled before the day check, because it decides whether 29 February
  // exists.
  if (yearDigits == 2) year += year < 50 ? 2000 : 1900;
  if (day < 1 || day > daysInMonth(year, month)) return 254;
  int offset = 0;
  if (need(1) && text[pos] == 'Z') {
    ++pos;
  } else if (need(5) && (text[pos] == '+' || text[pos] == '-')) {
    int oh = digits(text + pos + 1, 2), om = digits(text + pos + 3, 2);
    if (oh < 0 || oh > 23 || om < 0 || om > 59) return 254;
    // The offset is how far local time is ahead of UTC, so it is subtracted below: 12:00 with
    // +0130 gives 5400 seconds and 10:30 UTC.
    offset = (oh * 60 + om) * 60 * (text[pos] == '+' ? 1 : -1);
    pos += 5;
  } else if (zoneRequired) {
    return 254;
  }
  // Trailing characters refuse the text. The members are written only past this point, which is
  // why a failure leaves the date unchanged.
  if (pos != len) return 254;
  m_seconds = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 + hour * 3600 +
              minute * 60 + second - offset;
  m_set = true;
  return 0;
}

short CDate::fromUTC(const char* text) { return text ? parse(text, std::strlen(text), 2, true) : short(254); }

short CDate::fromGeneralizedTime(const char* text) {
  return text ? parse(text, std::strlen(text), 4, true) : short(254);
}

short CDate::from(const JString& text) {
  std::size_t len = text.length();
  const char* p = text.c_str();
  // Four-digit years are told apart from two-digit ones by the length of the
  // digit run before any zone or fraction: 10 digits, or 12 and a zone, are
  // a UTCTime; 12 digits alone are the stores' YYYYMMDDHHMM.
  std::size_t run = 0;
  while (run < len && p[run] >= '0' && p[run] <= '9') ++run;
  int yearDigits = (run == 10 || (run == 12 && len > 12)) ? 2 : 4;
  return parse(p, len, yearDigits, false);
}

bool CDate::operator<(const CDate& other) const {
  // An unset date is less than a set one, and two unset dates are not less than each other.
  if (m_set != other.m_set) return !m_set;
  return m_set && m_seconds < other.m_seconds;
}

bool CDate::operator==(const CDate& other) const {
  return m_set == other.m_set && (!m_set || m_seconds == other.m_seconds);
}
