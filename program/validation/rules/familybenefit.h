// What the two parts of the family tax benefit section share: the section
// state, the day sets over the income year, and the walk of a list of periods
// overseas, which the claimant's schedule and every dependant schedule hold.
//
// The claim and spouse part (trace "ftb") makes the state fresh when it
// starts; the dependant and profile part (trace "ftb-dependants"), which runs
// right after it, reads the spouse numbers and the current spouse found there
// and makes the state fresh again when it ends. Run on its own after a whole
// run of the section, the second part therefore sees no spouse.
#pragma once

#include <array>
#include <bitset>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "program/validation/rules.h"
#include "program/validation/rules/fieldtests.h"

namespace familybenefit {

constexpr int Screen = 6101;
// The worksheet kinds of the claim's dependants and of their profiles.
constexpr int DependantKind = 22;
constexpr int ProfileKind = 26;

// The payers of maintenance: numbers 1 to 10.
constexpr int PayerCount = 10;
// Spouse schedules and family profiles: numbers 1 to 20; dependants 1 to 40.
constexpr int SpouseCount = 20;
constexpr int DependantCount = 40;

// A set of day numbers of the income year (0 to 399) or of the four years of
// periods overseas (0 to 1999).
using TYearDays = std::bitset<400>;
using TOverseasDays = std::bitset<2000>;

// The day numbers of a period count the days after a base date. Maintenance
// periods and family profiles: base 30/06/2000, days 1 to 365; periods
// overseas: base 30/06/1997, days 1 to 1461 (30/06/2001).
constexpr int YearLimit = 365;
constexpr int OverseasLimit = 1461;
TDateTime YearBase();
TDateTime OverseasBase();
// The day number of a date after a base.
int DayAfter(TDateTime date, TDateTime base);

// Marks the days from `from` to `to` (day numbers; the from-day raised to 1
// and the to-day lowered to the limit, both included) in the set; a day
// already marked sets `overlap`.
template <std::size_t N>
void MarkDays(std::bitset<N>& days, int from, int to, int limit, bool& overlap) {
  if (from < 1) {
    from = 1;
  }
  if (to > limit) {
    to = limit;
  }
  for (int day = from; day <= to && day < static_cast<int>(N); ++day) {
    if (days.test(day)) {
      overlap = true;
    } else {
      days.set(day);
    }
  }
}

struct TPayerSlot {
  bool IncomeListed = false;
  bool PeriodListed = false;
  int PeriodRows = 0;
  TYearDays Days;
};

struct TSectionState {
  std::array<TPayerSlot, PayerCount> Payers;  // payer n in slot n - 1
  TOverseasDays OverseasDays;
  bool Overlap = false;
  std::array<bool, SpouseCount> SpouseSeen{};  // spouse n in entry n - 1
  bool CurrentSpouseSeen = false;
  int CurrentSpouse = 0;
};

// The state of the running section.
extern TSectionState State;

// A fixed date of the rules.
TDateTime Date(int year, int month, int day);

// "Worksheet No <kind>, Tag No. <field>": the label of a size rule.
std::string TagLabel(int kind, int field);

using rulefields::AnyEmpty;
using rulefields::AnyPresent;

// Message 6082, help 146: the field holds a value whose first character is
// no letter A to Z or a to z.
TRule FirstCharNotLetter(int no, int field);

// The six word tests of names, each on the fields in the order given, one
// rule per test and field numbered from firstNo, no label: NameHasExecFor
// (5264, help 480), IsAllNumeric (5270, 485), HasRepeatedSeparator (5271,
// 486), HasSpaceHyphenSpace (5272, 487), NameHasTitle (5273, 488),
// NameHasSuffix (5274, 489).
std::vector<TRule> NameWordTests(int firstNo, std::initializer_list<int> fields);

// The rule numbers and messages of a list of periods overseas (rows of two:
// departure date, return date), numbered from FirstNo in this order: too many
// rows, return date without departure date, return before departure,
// departure outside 01/07/1997 to 30/06/2001, a date that does not parse,
// overlapping periods.
struct TOverseasRules {
  int FirstNo;
  int MissingMsg, MissingHelp;
  int OrderMsg, OrderHelp;
  int RangeMsg, RangeHelp;
  int OverlapMsg, OverlapHelp;
};

// Walks the list of periods overseas in the field: a blank return date is
// written into the stored list as "30/06/2001" (the list is the record's own,
// lent to the current-record area; nothing marks the return modified), and
// each row whose dates parse marks its days in the state's overseas set.
void CheckOverseasPeriods(TRuleContext& c, int field, const TOverseasRules& rules);

}  // namespace familybenefit
