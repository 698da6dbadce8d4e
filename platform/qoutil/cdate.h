// CDate: a date and time in UTC, to the second. A default CDate holds no
// date: its texts are empty and it sorts before every date.
#pragma once

#include <cstdint>

#include "platform/qoutil/jstring.h"

class CDate {
 public:
  CDate() = default;
  // From a time text as from() reads it; a text that is not one gives a
  // default CDate.
  explicit CDate(const JString& text);

  // Now in UTC, from the process clock (see SetClock).
  static CDate GetGMT();
  // Replaces the clock that GetGMT reads (seconds since 1970-01-01 UTC);
  // null restores the system clock. For tests.
  static void SetClock(std::int64_t (*clock)());

  // Forward by the amounts: years, months, days, hours, minutes, seconds.
  // A month step that lands past the end of a month keeps to its last day.
  short add(short years, short months, short days, short hours, short minutes, short seconds);

  // YYMMDDHHMMSSZ (13 characters) and YYYYMMDDHHMMSSZ (15 characters);
  // empty for a default CDate.
  JString utcTime() const;
  JString generalizedTime() const;
  // The text form kept by the stores: YYYYMMDDHHMM (12 characters, to the
  // minute), whose character order is the time order and which from() reads
  // back; empty for a default CDate or a year outside 0 to 9999.
  JString asString() const;

  // Set from UTCTime text YYMMDDHHMM[SS](Z|+hhmm|-hhmm) (years 50..99 are
  // 19xx) or GeneralizedTime text YYYYMMDDHHMM[SS[.f...]](Z|+hhmm|-hhmm).
  // 0 on success; 254 leaves the date unchanged.
  short fromUTC(const char* text);
  short fromGeneralizedTime(const char* text);
  // Any of the forms above, the zone optional, and the stores' form
  // YYYYMMDDHHMM. Twelve digits alone are that form; followed by a zone they
  // are a UTCTime with seconds. 0 on success; 254 leaves the date unchanged.
  short from(const JString& text);

  bool isSet() const { return m_set; }
  // Seconds since 1970-01-01 00:00:00 UTC.
  std::int64_t seconds() const { return m_seconds; }
  static CDate fromSeconds(std::int64_t seconds);

  bool operator<(const CDate& other) const;
  bool operator==(const CDate& other) const;
  bool operator!=(const CDate& other) const { return !(*this == other); }

  int year() const;

 private:
  struct Fields {
    int year, month, day, hour, minute, second;
  };
  Fields fields() const;
  short parse(const char* text, std::size_t len, int yearDigits, bool zoneRequired);

  std::int64_t m_seconds = 0;
  bool m_set = false;
};
