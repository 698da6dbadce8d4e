#include "program/familybenefit/daymodel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/familybenefit/fields.h"
#include "program/familybenefit/tables.h"

namespace ftb {

namespace {

constexpr int kOverseasCountsFrom = 35612;  // 01/07/1997
constexpr int kAbsenceAllowance = 98;       // days of absence or bereavement
constexpr int kReturnWindow = 182;          // days after a return during which a new trip continues an absence
constexpr int kLongAbsence = 183;

// A list cell of a dependant row, as the row holds it; an empty list when the
// row has none.
const TStrings* DependantList(int index, int fieldId) {
  static const TStringList empty;
  const TStringList* list = WorksheetListCell(kDependantKind, index, fieldId);
  return list != nullptr ? list : &empty;
}

// The rows of a list of `width` items: f(first item of the row).
template <class F>
void ForEachRow(const TStrings* list, int width, F f) {
  if (list == nullptr) return;
  for (int i = 0; i < list->Count(); i += width) f(i);
}

// Whether a row's two dates are there and cover the day.
bool Covers(const TStrings* list, int startItem, int endItem, int day) {
  int start = 0, end = 0;
  return ListItemDay(list, startItem, start) && ListItemDay(list, endItem, end) && start <= day && day <= end;
}

// The walk of a status field's events. A start event applies on its date; an
// end event after its date, or on it when `endOnItsDay` is set. Of events of
// one date only the first applies.
bool StatusWalk(int index, const Variant& status, std::string_view startEvent, std::string_view endEvent, int day,
                bool endOnItsDay) {
  bool state = status.AsNumber() != 1;
  const TStrings* events = DependantList(index, kEventsField);
  int last = kNoDateYet;
  for (int i = 1; i < events->Count(); ++i) {
    const std::string& item = events->Strings(i);
    const bool isStart = item == startEvent;
    const bool isEnd = item == endEvent;
    int date = 0;
    if ((!isStart && !isEnd) || !ListItemDay(events, i - 1, date) || date <= last) continue;
    if (isStart && date <= day) {
      state = true;
      last = date;
    } else if (isEnd && (date < day || (endOnItsDay && date == day))) {
      state = false;
      last = date;
    }
  }
  return state;
}

// The period of an overseas row: from its departure (not before 01/07/1997)
// to its return, 30/06/2001 when not yet back. False without a departure.
bool TripPeriod(const TStrings* periods, int row, int& start, int& end) {
  int departure = 0;
  if (!ListItemDay(periods, row, departure)) return false;
  start = std::max(departure, kOverseasCountsFrom);
  if (!ListItemDay(periods, row + 1, end)) end = kYearEnd;
  return true;
}

// The end of a chain of trips: a trip that leaves within 182 days of the last
// return continues the absence until its own return. A return that is not
// after the absence's end (a row dated backwards) ends the chain.
int ChainOfTrips(const TStrings* periods, int q) {
  for (bool changed = true; changed;) {
    changed = false;
    for (int row = 0; periods != nullptr && row < periods->Count(); row += 2) {
      int departure = 0;
      if (!ListItemDay(periods, row, departure) || departure <= q || departure > q + kReturnWindow) continue;
      int back = 0;
      if (!ListItemDay(periods, row + 1, back)) back = kYearEnd;
      if (back > q) {
        q = back;
        changed = true;
      }
      break;
    }
  }
  return q;
}

// Whether the end is three whole years or more after the start: the end's
// year, month and day at or past the start's three years on. That is the
// end on or after the first day that is, a day number kept for the last few
// starts asked about (a 29 February three years on that does not exist
// gives 1 March).
bool ThreeWholeYears(int start, int end) {
  struct TFirstDay {
    int Start = 0;
    int Day = 0;
  };
  static std::array<TFirstDay, 8> firstDays{};
  static std::size_t keptCount = 0, next = 0;
  for (std::size_t i = 0; i < keptCount; ++i)
    if (firstDays[i].Start == start) return end >= firstDays[i].Day;
  int y = 0, m = 0, d = 0;
  DecodeDate(start, y, m, d);
  TDateTime first = 0;
  if (!TryEncodeDate(y + 3, m, d, first) && !(m == 2 && d == 29 && TryEncodeDate(y + 3, 3, 1, first))) {
    int y2 = 0, m2 = 0, d2 = 0;
    DecodeDate(end, y2, m2, d2);
    const int years = y2 - y;
    return years > 3 || (years == 3 && (m2 > m || (m2 == m && d2 >= d)));
  }
  firstDays[next] = {start, static_cast<int>(first)};
  next = (next + 1) % firstDays.size();
  keptCount = std::min(keptCount + 1, firstDays.size());
  return end >= static_cast<int>(first);
}

// A number or text field that holds 1.
bool FieldHoldsOne(int id) {
  const TFieldKind kind = FieldKind(id);
  if (kind == fkInteger || kind == fkDollars || kind == fkCents) return GetFieldVal(id, false) == 1;
  return Trim(GetFieldText(id)) == "1";
}

bool WorkOutClaimantEligible(int testKind, int day);
bool WorkOutDependantEligible(int index, int testKind, int day);
bool WorkOutBlindPeriod(int day);
int WorkOutSpouse(int day);

// The eligibility answers of the days of the income year, kept while a
// TTableReadScope is open: the tables do not change then, and the claim's
// walks ask the same test of the same day several times (the family profile,
// the thresholds and the maintenance of a day). 0 not yet worked out, 1 no,
// 2 yes.
constexpr int kTestKinds = 4;
using TYearAnswers = std::array<std::vector<unsigned char>, kTestKinds>;
// What the walks read of a dependant's row, read once a scope: the status
// fields, the date of birth, the income and the change-of-circumstance
// events with their dates.
enum class TEvent : unsigned char {
  kOther,
  kStartEducation,
  kEndEducation,
  kStartPension,
  kEndPension,
  kStartAbsence,
  kEndAbsence,
  kStartResidence,
  kEndResidence,
  kStartScheme,
  kEndScheme,
  kCareChange,
  kDeceased,
};
TEvent EventOf(std::string_view text) {
  static const std::pair<std::string_view, TEvent> kEvents[] = {
      {kStartEducation, TEvent::kStartEducation}, {kEndEducation, TEvent::kEndEducation},
      {kStartPension, TEvent::kStartPension},     {kEndPension, TEvent::kEndPension},
      {kStartAbsence, TEvent::kStartAbsence},     {kEndAbsence, TEvent::kEndAbsence},
      {kStartResidence, TEvent::kStartResidence}, {kEndResidence, TEvent::kEndResidence},
      {kStartScheme, TEvent::kStartScheme},       {kEndScheme, TEvent::kEndScheme},
      {kCareChange, TEvent::kCareChange},         {kDeceased, TEvent::kDeceased},
  };
  for (const auto& [name, event] : kEvents)
    if (text.size() == name.size() && text == name) return event;
  return TEvent::kOther;
}
// Item i (from 1) of the change-of-circumstance list: its event, the date of
// the item before it, and the care percentage of the item after it.
struct TEventItem {
  TEvent Event = TEvent::kOther;
  bool Dated = false;
  int Day = 0;
  bool CareRead = false;
  int Care = 0;
};
// A status field: Null or not, and its state at the start (any value but 1).
struct TStatus {
  bool Present = false;
  bool AtStart = false;
};
constexpr int kStatusFields[] = {kResidenceField, kEducationField, kReceivingPensionField, kAbsenceField, kSchemeField};
// A date's year, month and day.
struct TYmd {
  int Year = 0;
  int Month = 0;
  int Day = 0;
};
TYmd Ymd(int date) {
  TYmd d;
  DecodeDate(date, d.Year, d.Month, d.Day);
  return d;
}
// The days of the income year, decoded once.
const TYmd& YearDay(int day) {
  static const std::vector<TYmd> days = [] {
    std::vector<TYmd> all;
    for (int d = kYearStart; d <= kYearEnd; ++d) all.push_back(Ymd(d));
    return all;
  }();
  return days[static_cast<std::size_t>(day - kYearStart)];
}
struct TDependantFacts {
  bool Built = false;
  bool HasBirth = false;
  int Birth = 0;
  TYmd BirthYmd;  // of a valid birth
  std::array<TStatus, std::size(kStatusFields)> Statuses;
  bool StudyingAllYear = false;
  bool HasCare = false;
  int Care = 0;
  bool Departed = false;
  long long Income = 0;
  std::vector<TEventItem> Events;
  const TStrings* Overseas = nullptr;
  std::vector<int> Ages;                      // by day of the income year; kNoAge until worked out
  std::vector<unsigned char> AwayThreeYears;  // by day of the income year: 0 not yet worked out, 1 no, 2 yes
};
constexpr int kNoAge = std::numeric_limits<int>::min();

struct TKeptAnswers {
  unsigned Scope = 0;
  TYearAnswers Claimant;
  std::map<int, TYearAnswers> Dependants;  // by row index
  std::map<int, TDependantFacts> Facts;    // by row index
  // The claimant's days: the spouse, the blind pension, the three-years rule.
  std::vector<int> Spouses;
  std::vector<unsigned char> Blind, AwayThreeYears;
  std::map<std::string, int, std::less<>> SpousesByName;  // FindLastSpouseByName
};
TKeptAnswers kept;

// The place of a day's answer of a test, nil when it is not kept (no scope
// open, a day outside the income year, an unknown test kind).
unsigned char* KeptAnswer(TYearAnswers& answers, int testKind, int day) {
  if (testKind < 0 || testKind >= kTestKinds || day < kYearStart || day > kYearEnd) return nullptr;
  std::vector<unsigned char>& days = answers[static_cast<std::size_t>(testKind)];
  if (days.empty()) days.assign(static_cast<std::size_t>(kYearEnd - kYearStart + 1), 0);
  return &days[static_cast<std::size_t>(day - kYearStart)];
}

// The answers of the open scope, forgotten when another scope is open.
TKeptAnswers* KeptAnswers() {
  const unsigned scope = TableReadScopeNumber();
  if (scope == 0) return nullptr;
  if (kept.Scope != scope) {
    kept = TKeptAnswers{};
    kept.Scope = scope;
  }
  return &kept;
}

// A status field's facts; nil for a field that is not a status field.
const TStatus* StatusOf(const TDependantFacts& facts, int field) {
  for (std::size_t i = 0; i < std::size(kStatusFields); ++i)
    if (kStatusFields[i] == field) return &facts.Statuses[i];
  return nullptr;
}

long long IncomeOfRow(int index) {
  auto part = [&](int field) { return GetWorksheetField(kDependantKind, index, field).AsNumber(); };
  const long double income = part(718) + part(719) + part(720) + part(723) + part(725) - 0.5L * part(724);
  return std::llrint(income);
}

void ReadFacts(int index, TDependantFacts& facts) {
  facts.Built = true;
  facts.HasBirth = ClaimDay(GetWorksheetField(kDependantKind, index, kBirthDateField).AsText(), facts.Birth);
  if (facts.HasBirth) facts.BirthYmd = Ymd(facts.Birth);
  for (std::size_t i = 0; i < std::size(kStatusFields); ++i) {
    const Variant status = GetWorksheetField(kDependantKind, index, kStatusFields[i]);
    facts.Statuses[i] = {!status.IsNull(), !status.IsNull() && status.AsNumber() != 1};
  }
  facts.StudyingAllYear = !GetWorksheetField(kDependantKind, index, kStudyingAllYearField).IsNull();
  const Variant care = GetWorksheetField(kDependantKind, index, kCareField);
  facts.HasCare = !care.IsNull();
  facts.Care = facts.HasCare ? care.AsInt() : 0;
  facts.Departed = !GetWorksheetField(kDependantKind, index, kDependantDepartedField).IsNull();
  facts.Income = IncomeOfRow(index);
  const TStrings* events = DependantList(index, kEventsField);
  facts.Events.assign(static_cast<std::size_t>(std::max(events->Count(), 1)), TEventItem{});
  for (int i = 1; i < events->Count(); ++i) {
    TEventItem& item = facts.Events[static_cast<std::size_t>(i)];
    item.Event = EventOf(events->Strings(i));
    if (item.Event == TEvent::kOther) continue;
    item.Dated = ListItemDay(events, i - 1, item.Day);
    long double value = 0;
    if (item.Event == TEvent::kCareChange && TryStrToFloat(Trim(ListItem(events, i + 1)), value)) {
      item.CareRead = true;
      item.Care = static_cast<int>(std::nearbyint(value));
    }
  }
  facts.Overseas = DependantList(index, kDependantOverseasField);
}

// The facts of a dependant's row; a TTableReadScope must be open. They stay
// in place while the scope is open.
const TDependantFacts& FactsOf(int index);

// The dated events of one kind: f(event) in list order.
template <class F>
void ForEachDated(const TDependantFacts& facts, TEvent event, F f) {
  for (const TEventItem& item : facts.Events)
    if (item.Event == event && item.Dated) f(item);
}

// The walk of a status field's events over the facts, as StatusWalk.
bool FactsWalk(const TDependantFacts& facts, bool atStart, TEvent start, TEvent end, int day, bool endOnItsDay) {
  bool state = atStart;
  int last = kNoDateYet;
  for (const TEventItem& item : facts.Events) {
    const bool isStart = item.Event == start;
    const bool isEnd = item.Event == end;
    if ((!isStart && !isEnd) || !item.Dated || item.Day <= last) continue;
    if (isStart && item.Day <= day) {
      state = true;
      last = item.Day;
    } else if (isEnd && (item.Day < day || (endOnItsDay && item.Day == day))) {
      state = false;
      last = item.Day;
    }
  }
  return state;
}

// The age of the dependant on a day (a valid birth).
int AgeOn(const TDependantFacts& facts, int day) {
  if (day < kYearStart || day > kYearEnd) return AgeAt(day, facts.Birth);
  auto& ages = const_cast<TDependantFacts&>(facts).Ages;
  if (ages.empty()) ages.assign(static_cast<std::size_t>(kYearEnd - kYearStart + 1), kNoAge);
  int& age = ages[static_cast<std::size_t>(day - kYearStart)];
  if (age == kNoAge) {
    // As AgeAt, with the dates decoded once.
    const TYmd& on = YearDay(day);
    const TYmd& birth = facts.BirthYmd;
    age = on.Year - birth.Year;
    if (on.Month < birth.Month || (on.Month == birth.Month && on.Day < birth.Day)) --age;
  }
  return age;
}

// A day's answer, worked out once while a scope is open: `days` is where the
// answers of the days of the income year are kept (nil: none are), `unset`
// the value of an answer not yet worked out.
template <class T, class Work>
T KeptDay(std::vector<T>* days, T unset, int day, Work work) {
  if (days == nullptr || day < kYearStart || day > kYearEnd) return work();
  if (days->empty()) days->assign(static_cast<std::size_t>(kYearEnd - kYearStart + 1), unset);
  const std::size_t at = static_cast<std::size_t>(day - kYearStart);
  if ((*days)[at] == unset) {
    const T answer = work();
    (*days)[at] = answer;
  }
  return (*days)[at];
}

// A yes or no kept as 2 or 1 (0 not yet worked out).
template <class Work>
bool KeptDayYes(std::vector<unsigned char>* days, int day, Work work) {
  return KeptDay<unsigned char>(days, 0, day, [&] { return static_cast<unsigned char>(work() ? 2 : 1); }) == 2;
}

// `work` once for the day and test while a scope is open.
template <class Work>
bool KeptOr(TYearAnswers* answers, int testKind, int day, Work work) {
  unsigned char* answer = answers != nullptr ? KeptAnswer(*answers, testKind, day) : nullptr;
  if (answer != nullptr && *answer != 0) return *answer == 2;
  const bool yes = work();
  if (answer != nullptr) *answer = yes ? 2 : 1;
  return yes;
}

const TDependantFacts& FactsOf(int index) {
  static const TDependantFacts none = [] {
    TDependantFacts facts;
    facts.Events.resize(1);
    facts.Overseas = DependantList(-1, kDependantOverseasField);
    return facts;
  }();
  TKeptAnswers* answers = KeptAnswers();
  if (answers == nullptr || index < 0) return none;
  TDependantFacts& facts = answers->Facts[index];
  if (!facts.Built) ReadFacts(index, facts);
  return facts;
}

}  // namespace

bool DependantDay(int index, int fieldId, int& day) {
  return ClaimDay(GetWorksheetField(kDependantKind, index, fieldId).AsText(), day);
}

bool DependantBirth(int index, int& day) {
  const TTableReadScope rows;
  const TDependantFacts& facts = FactsOf(index);
  if (facts.HasBirth) day = facts.Birth;
  return facts.HasBirth;
}

// --- The claimant -------------------------------------------------------------------------

bool BlindPeriodOn(int day) {
  const TTableReadScope rows;
  TKeptAnswers* answers = KeptAnswers();
  return KeptDayYes(answers != nullptr ? &answers->Blind : nullptr, day, [&] { return WorkOutBlindPeriod(day); });
}

namespace {

bool WorkOutBlindPeriod(int day) {
  if (!FieldChecked(kBlindPensionField)) return false;
  const TStringList* periods = GetFieldLst(kBlindPeriodsField);
  if (periods == nullptr) return false;
  // The spouse's name is looked up once a row covers the day.
  bool spouseKnown = false;
  std::string spouseName;
  bool blind = false;
  ForEachRow(periods, 3, [&](int i) {
    if (blind || !Covers(periods, i + 1, i + 2, day)) return;
    const std::string& recipient = periods->Strings(i);
    if (recipient == "You" || LowerCase(recipient) == "the taxpayer") {
      blind = true;
      return;
    }
    if (!spouseKnown) {
      const int spouse = SpouseOn(day);
      spouseName = spouse < 0 ? "" : GetWorksheetField(kSpouseKind, spouse, kNameField).AsText();
      spouseKnown = true;
    }
    if (!spouseName.empty() && recipient == spouseName) blind = true;
  });
  return blind;
}

}  // namespace

bool InTarvelPeriod(int day) {
  const TStringList* periods = GetFieldLst(kTarvelPeriodsField);
  bool inside = false;
  ForEachRow(periods, 2, [&](int i) { inside = inside || Covers(periods, i, i + 1, day); });
  return inside;
}

bool ResidentOn(int day) {
  const TStringList* table = GetFieldLst(kResidencyTableField);
  if (FieldHoldsOne(kResidentAllYearField) || table == nullptr) return true;
  bool resident = true;
  ForEachRow(table, 3, [&](int i) {
    if (Covers(table, i + 1, i + 2, day)) resident = UpperCase(table->Strings(i)) == "AUSTRALIAN RESIDENT";
  });
  return resident;
}

bool TemporaryAbsenceRule(const TStrings* periods, int day) {
  if (periods == nullptr) return false;
  bool absent = false;
  for (int row = 0; row < periods->Count(); row += 2) {
    int departure = 0, back = 0;
    if (!ListItemDay(periods, row, departure) || departure >= day) continue;
    if (!ListItemDay(periods, row + 1, back) || back > day) absent = true;
  }
  if (!absent) return false;
  bool found = false;
  int longStart = 0, longEnd = 0;
  for (int row = 0; row < periods->Count(); row += 2) {
    int start = 0, end = 0;
    if (!TripPeriod(periods, row, start, end)) continue;
    if (end - start > kLongAbsence && (!found || start > longStart) && day - kReturnWindow > start + 1) {
      found = true;
      longStart = start;
      longEnd = end;
    }
  }
  if (!found) return false;
  if (day <= longEnd + kReturnWindow) return true;
  return day <= ChainOfTrips(periods, longEnd) + kReturnWindow;
}

bool OverseasThreeYearsRule(const TStrings* periods, int day) {
  if (periods == nullptr) return false;
  for (int row = 0; row < periods->Count(); row += 2) {
    int start = 0, end = 0;
    if (!TripPeriod(periods, row, start, end)) continue;
    end = std::min(day, end);
    if (!ThreeWholeYears(start, end)) continue;
    if (day <= end + kReturnWindow) return true;
    return day <= ChainOfTrips(periods, end) + kReturnWindow;
  }
  return false;
}

bool ClaimantEligibleOn(int testKind, int day) {
  const TTableReadScope rows;
  TKeptAnswers* answers = KeptAnswers();
  return KeptOr(answers != nullptr ? &answers->Claimant : nullptr, testKind, day,
                [&] { return WorkOutClaimantEligible(testKind, day); });
}

namespace {

bool WorkOutClaimantEligible(int testKind, int day) {
  if (testKind == kMaintenanceTest && BlindPeriodOn(day)) return false;
  if (testKind == kProfileTest && InTarvelPeriod(day)) return false;
  if (!ResidentOn(day)) return false;
  const TStringList* overseas = GetFieldLst(kClaimantOverseasField);
  if (testKind == kMaintenanceTest && TemporaryAbsenceRule(overseas, day)) return false;
  TKeptAnswers* answers = KeptAnswers();
  if (KeptDayYes(answers != nullptr ? &answers->AwayThreeYears : nullptr, day,
                 [&] { return OverseasThreeYearsRule(overseas, day); }))
    return false;
  if (FieldChecked(kPermanentDepartureField) && overseas != nullptr) {
    for (int row = 0; row < overseas->Count(); row += 2) {
      int departure = 0, back = 0;
      if (ListItemDay(overseas, row, departure) && departure < day && !ListItemDay(overseas, row + 1, back))
        return false;
    }
  }
  return true;
}

}  // namespace

int SpouseOn(int day) {
  const TTableReadScope rows;
  TKeptAnswers* answers = KeptAnswers();
  return KeptDay(answers != nullptr ? &answers->Spouses : nullptr, -2, day, [&] { return WorkOutSpouse(day); });
}

namespace {

int WorkOutSpouse(int day) {
  if (TableRowCount(kSpouseKind) == 0) return -1;
  const TStringList* table = GetFieldLst(kMaritalStatusField);
  if (table == nullptr || table->Count() == 0)
    return FieldChecked(kMarriedAnswerField) && FieldChecked(kMarriedAllYearField) ? 0 : -1;
  // The last row that covers the day names the spouse.
  for (int i = (table->Count() - 1) / 4 * 4; i >= 0; i -= 4) {
    const std::string& name = table->Strings(i);
    if (name == "Single" || name == "Widowed" || !Covers(table, i + 1, i + 2, day)) continue;
    TKeptAnswers* answers = KeptAnswers();
    if (answers == nullptr) return FindLastSpouseByName(name);
    const auto found = answers->SpousesByName.find(name);
    if (found != answers->SpousesByName.end()) return found->second;
    const int spouse = FindLastSpouseByName(name);
    answers->SpousesByName.emplace(name, spouse);
    return spouse;
  }
  return -1;
}

}  // namespace

int AgreedPercentageOn(int day) {
  const TStringList* table = GetFieldLst(kMaritalStatusField);
  int percentage = 100;
  ForEachRow(table, 4, [&](int i) {
    long double value = 0;
    if (ListItemNumber(table, i + 3, value) && Covers(table, i + 1, i + 2, day))
      percentage = static_cast<int>(std::nearbyint(value));
  });
  return percentage;
}

// --- Dependants ---------------------------------------------------------------------------

namespace {

// The dependant's walks over the facts of the row.

// The state of a status field on a day (false for a Null field).
bool StateOn(const TDependantFacts& facts, int field, TEvent start, TEvent end, int day) {
  const TStatus* status = StatusOf(facts, field);
  return status->Present && FactsWalk(facts, status->AtStart, start, end, day, false);
}

bool EducationOn(const TDependantFacts& facts, int day) {
  if (facts.StudyingAllYear) return true;
  const TStatus* status = StatusOf(facts, kEducationField);
  return status->Present &&
         FactsWalk(facts, status->AtStart, TEvent::kStartEducation, TEvent::kEndEducation, day, true);
}

bool StudiedDuring(const TDependantFacts& facts) {
  if (EducationOn(facts, kYearStart)) return true;
  if (!StatusOf(facts, kEducationField)->Present) return false;
  bool started = false;
  ForEachDated(facts, TEvent::kStartEducation,
               [&](const TEventItem& e) { started = started || (e.Day >= kYearStart && e.Day <= kYearEnd); });
  return started;
}

int CareOn(const TDependantFacts& facts, int day) {
  if (!facts.HasCare) return -1;
  int percentage = facts.Care;
  int last = kNoDateYet;
  ForEachDated(facts, TEvent::kCareChange, [&](const TEventItem& e) {
    if (e.Day <= last || e.Day > day || !e.CareRead) return;
    percentage = e.Care;
    last = e.Day;
  });
  return percentage;
}

int AbsenceStart(const TDependantFacts& facts, int day) {
  int start = kNever;
  bool found = false;
  ForEachDated(facts, TEvent::kStartAbsence, [&](const TEventItem& e) {
    if (e.Day > day || (found && e.Day <= start)) return;
    start = e.Day;
    found = true;
  });
  const TStatus* absent = StatusOf(facts, kAbsenceField);
  if ((!found || start < kYearStart) && absent->Present && absent->AtStart) return kYearStart;
  return start;
}

int Death(const TDependantFacts& facts) {
  int death = kNever;
  bool found = false;
  ForEachDated(facts, TEvent::kDeceased, [&](const TEventItem& e) {
    if (found) return;
    death = e.Day;
    found = true;
  });
  return death;
}

bool DiedBefore(const TDependantFacts& facts, int day) {
  bool before = false;
  ForEachDated(facts, TEvent::kDeceased, [&](const TEventItem& e) { before = before || e.Day < day; });
  return before;
}

bool DepartedBefore(const TDependantFacts& facts, int day) {
  if (!facts.Departed) return false;
  const TStrings* periods = facts.Overseas;
  for (int row = 0; row < periods->Count(); row += 2) {
    int departure = 0, back = 0;
    if (ListItemDay(periods, row, departure) && !ListItemDay(periods, row + 1, back)) return departure < day;
  }
  return false;
}

// The three-years rule over the dependant's overseas periods, once a day of
// the income year.
bool AwayThreeYearsOn(const TDependantFacts& facts, int day) {
  if (day < kYearStart || day > kYearEnd) return OverseasThreeYearsRule(facts.Overseas, day);
  auto& days = const_cast<TDependantFacts&>(facts).AwayThreeYears;
  if (days.empty()) days.assign(static_cast<std::size_t>(kYearEnd - kYearStart + 1), 0);
  unsigned char& answer = days[static_cast<std::size_t>(day - kYearStart)];
  if (answer == 0) answer = OverseasThreeYearsRule(facts.Overseas, day) ? 2 : 1;
  return answer == 2;
}

bool WithinIncomeLimit(const TDependantFacts& facts) { return facts.Income <= kDependantIncomeLimit; }

bool IncomeTest(const TDependantFacts& facts, int day) {
  if (!facts.HasBirth) return false;
  const int age = AgeOn(facts, day);
  if (age < 0) return false;
  if (age < 5) return true;
  if (age <= 15) return EducationOn(facts, day) || WithinIncomeLimit(facts);
  if (age <= 20) return WithinIncomeLimit(facts);
  if (age <= 24) return EducationOn(facts, day) && WithinIncomeLimit(facts);
  return false;
}

}  // namespace

bool EventStateOn(int index, int statusField, std::string_view startEvent, int day, std::string_view endEvent) {
  const TTableReadScope rows;
  const TDependantFacts& facts = FactsOf(index);
  const TEvent start = EventOf(startEvent), end = EventOf(endEvent);
  if (StatusOf(facts, statusField) == nullptr || start == TEvent::kOther || end == TEvent::kOther) {
    // A field or event the facts do not hold: read from the row.
    const Variant value = GetWorksheetField(kDependantKind, index, statusField);
    if (value.IsNull()) return false;
    return StatusWalk(index, value, startEvent, endEvent, day, false);
  }
  return StateOn(facts, statusField, start, end, day);
}

bool InFullTimeEducationOn(int index, int day) {
  const TTableReadScope rows;
  return EducationOn(FactsOf(index), day);
}

bool StudiedDuringYear(int index) {
  const TTableReadScope rows;
  return StudiedDuring(FactsOf(index));
}

int CarePercentageOn(int index, int day) {
  const TTableReadScope rows;
  return CareOn(FactsOf(index), day);
}

int AbsenceStartOn(int index, int day) {
  const TTableReadScope rows;
  return AbsenceStart(FactsOf(index), day);
}

int DeathDate(int index) {
  const TTableReadScope rows;
  return Death(FactsOf(index));
}

bool DeceasedBefore(int index, int day) {
  const TTableReadScope rows;
  return DiedBefore(FactsOf(index), day);
}

bool PermanentlyDepartedBefore(int index, int day) {
  const TTableReadScope rows;
  return DepartedBefore(FactsOf(index), day);
}

long long DependantIncome(int index) {
  const TTableReadScope rows;
  return FactsOf(index).Income;
}

bool DependantAgeOn(int index, int day, int& age) {
  const TTableReadScope rows;
  const TDependantFacts& facts = FactsOf(index);
  if (!facts.HasBirth) return false;
  age = AgeOn(facts, day);
  return true;
}

bool IncomeTestOn(int index, int day) {
  const TTableReadScope rows;
  return IncomeTest(FactsOf(index), day);
}

bool IncomeTestAtStart(int index) {
  const TTableReadScope rows;
  const TDependantFacts& facts = FactsOf(index);
  if (!facts.HasBirth) return false;
  const int age = AgeOn(facts, kYearStart);
  if (age < -1) return false;
  if (age < 5) return true;
  if (age <= 15) return StudiedDuring(facts) || WithinIncomeLimit(facts);
  if (age <= 20) return WithinIncomeLimit(facts);
  if (age <= 24) return StudiedDuring(facts) && WithinIncomeLimit(facts);
  return false;
}

bool DependantEligibleOn(int index, int testKind, int day) {
  const TTableReadScope rows;
  TKeptAnswers* answers = KeptAnswers();
  TYearAnswers* dependant = nullptr;
  if (answers != nullptr && index >= 0) dependant = &answers->Dependants[index];
  return KeptOr(dependant, testKind, day, [&] { return WorkOutDependantEligible(index, testKind, day); });
}

namespace {

bool WorkOutDependantEligible(int index, int testKind, int day) {
  const TDependantFacts& facts = FactsOf(index);
  if (!facts.HasBirth || facts.Birth > day) return false;
  const int age = AgeOn(facts, day);
  if (testKind == kMaintenanceTest && age >= 16) return false;
  if (DepartedBefore(facts, day)) return false;
  if (age >= 16 && StateOn(facts, kSchemeField, TEvent::kStartScheme, TEvent::kEndScheme, day)) return false;
  if (StateOn(facts, kReceivingPensionField, TEvent::kStartPension, TEvent::kEndPension, day)) return false;
  if (CareOn(facts, day) < 10) return false;
  if (StateOn(facts, kAbsenceField, TEvent::kStartAbsence, TEvent::kEndAbsence, day) &&
      AbsenceStart(facts, day) <= day - kAbsenceAllowance)
    return false;
  if (testKind == kMaintenanceTest && TemporaryAbsenceRule(facts.Overseas, day)) return false;
  if (AwayThreeYearsOn(facts, day)) return false;
  if (!StateOn(facts, kResidenceField, TEvent::kStartResidence, TEvent::kEndResidence, day)) return false;
  if (DiedBefore(facts, day)) {
    if (testKind == kProfileTest) return false;
    if (!(day - kAbsenceAllowance < Death(facts) + 1)) return false;
  }
  return IncomeTest(facts, day);
}

}  // namespace

int DaysOverseasSince1997(int returnDate, int departureDate) {
  return returnDate - std::max(departureDate, kOverseasCountsFrom) - 1;
}

std::string ListItem(const TStrings* list, int i) {
  return list != nullptr && i < list->Count() ? list->Strings(i) : "";
}

}  // namespace ftb
