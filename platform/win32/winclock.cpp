/*
 * Serves wall time and tick counts from either the system clocks or a virtual clock held in one
 * process-wide state. Both modes turn local time into milliseconds since 1970 and let FromWallMs
 * split it into fields, so dates and weekdays come from the same arithmetic. UseVirtualClock sets
 * the wall time and zeroes the ticks, and Advance then moves the two together.
 */
#include "platform/win32/winclock.h"

#include <chrono>
#include <ctime>

namespace {

struct ClockState {
  bool is_virtual = false;
  // Virtual: local wall time as milliseconds since 1970-01-01 00:00 (no time zone).
  long long wall_ms = 0;
  unsigned long long ticks = 0;
};

ClockState& TheClockState() {
  static ClockState state;
  return state;
}

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
long long DaysFromCivil(int y, unsigned m, unsigned d) {
  // January and February count as the end of the year before, which puts the leap day last.
  // 1970-01-01 becomes year 1969, era 4, day 135080 of the era: 4 * 146097 + 135080 - 719468 = 0.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, int& y, unsigned& m, unsigned& d) {
  // Inverse of DaysFromCivil, with the same shift to years that begin in March. Subtracting 146096
  // first makes the division round down for negative days.
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long yy = static_cast<long long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<int>(yy + (m <= 2));
}

SYSTEMTIME FromWallMs(long long ms) {
  long long days = ms / 86400000;
  long long rest = ms % 86400000;
  // Division rounds toward zero, so times before 1970 need a borrow: -1 ms becomes day -1 with
  // 86399999 ms, the last millisecond of 1969-12-31.
  if (rest < 0) {
    rest += 86400000;
    --days;
  }
  int y = 0;
  unsigned m = 0;
  unsigned d = 0;
  CivilFromDays(days, y, m, d);
  SYSTEMTIME t;
  t.wYear = static_cast<WORD>(y);
  t.wMonth = static_cast<WORD>(m);
  t.wDay = static_cast<WORD>(d);
  t.wDayOfWeek = static_cast<WORD>(((days % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
  t.wHour = static_cast<WORD>(rest / 3600000);
  t.wMinute = static_cast<WORD>(rest / 60000 % 60);
  t.wSecond = static_cast<WORD>(rest / 1000 % 60);
  t.wMilliseconds = static_cast<WORD>(rest % 1000);
  return t;
}

}  // namespace

void GetLocalTime(SYSTEMTIME* time) {
  if (time == nullptr) return;
  ClockState& s = TheClockState();
  if (s.is_virtual) {
    *time = FromWallMs(s.wall_ms);
    return;
  }
  const auto now = std::chrono::system_clock::now();
  const std::time_t secs = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&secs, &local);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  // The local fields are turned back into a count as if they had no time zone, the form that
  // wall_ms has too.
  const long long wall = DaysFromCivil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                                       static_cast<unsigned>(local.tm_mday)) *
                             86400000LL +
                         (local.tm_hour * 3600LL + local.tm_min * 60LL + local.tm_sec) * 1000LL + ms;
  *time = FromWallMs(wall);
}

unsigned long long GetTickCount64() {
  ClockState& s = TheClockState();
  if (s.is_virtual) return s.ticks;
  // The steady clock never goes back, so setting the system time doesn't disturb intervals.
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<unsigned long long>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// Keeps the low 32 bits, so the count wraps to 0 after about 49.7 days; unsigned DWORD subtraction
// still gives the right interval across one wrap.
DWORD GetTickCount() { return static_cast<DWORD>(GetTickCount64()); }

namespace win32clock {

void UseVirtualClock(const SYSTEMTIME& start) {
  ClockState& s = TheClockState();
  s.is_virtual = true;
  s.ticks = 0;
  // The weekday in `start` isn't read; FromWallMs works it out from the date.
  s.wall_ms = DaysFromCivil(start.wYear, start.wMonth, start.wDay) * 86400000LL +
              (start.wHour * 3600LL + start.wMinute * 60LL + start.wSecond) * 1000LL + start.wMilliseconds;
}

void UseVirtualClock(int year, int month, int day, int hour, int minute, int second) {
  SYSTEMTIME t;
  t.wYear = static_cast<WORD>(year);
  t.wMonth = static_cast<WORD>(month);
  t.wDay = static_cast<WORD>(day);
  t.wHour = static_cast<WORD>(hour);
  t.wMinute = static_cast<WORD>(minute);
  t.wSecond = static_cast<WORD>(second);
  UseVirtualClock(t);
}

void UseRealClock() { TheClockState().is_virtual = false; }

bool IsVirtual() { return TheClockState().is_virtual; }

void Advance(DWORD milliseconds) {
  ClockState& s = TheClockState();
  if (!s.is_virtual) return;
  s.ticks += milliseconds;
  s.wall_ms += milliseconds;
}

}  // namespace win32clock
