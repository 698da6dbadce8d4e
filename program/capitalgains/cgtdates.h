// The dates that the capital gains worksheets work with: the day the
// indexation of cost bases was frozen, the first and last days of the income
// year, a typed date read and written, and the whole years an asset was held.
#pragma once

#include <string>

#include "platform/rtl/sysutils.h"
#include "program/shell/datetext.h"

namespace cgt {

inline TDateTime IndexationFrozen() { return EncodeDate(1999, 9, 21); }
inline TDateTime IncomeYearStart() { return EncodeDate(2000, 7, 1); }
inline TDateTime IncomeYearEnd() { return EncodeDate(2001, 6, 30); }

// A typed date; 0 when the text does not read.
inline TDateTime DateOf(const std::string& text) {
  TDateTime date = 0;
  return ReadTypedDate(text, date) ? date : 0;
}

inline std::string DateText(TDateTime date) { return FormatDateTime("dd/mm/yyyy", date); }

// Completed years from base to event: less one when the anniversary in the
// event's year is still to come.
inline int YearsHeld(TDateTime base, TDateTime event) {
  int by = 0, bm = 0, bd = 0, ey = 0, em = 0, ed = 0;
  DecodeDate(base, by, bm, bd);
  DecodeDate(event, ey, em, ed);
  int years = ey - by;
  if (em < bm || (em == bm && ed < bd)) --years;
  return years;
}

}  // namespace cgt
