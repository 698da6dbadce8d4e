#include "program/familybenefit/daymodel.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/familybenefit/tables.h"

namespace ftb {

namespace {

constexpr int kOverseasCountsFrom = 35612;  // 01/07/1997
constexpr int kAbsenceAllowance = 98;       // days of absence or bereavement
constexpr int kReturnWindow = 182;          // days after a return during which a new trip continues an absence
constexpr int kLongAbsence = 183;

// Claimant fields.
constexpr int kClaimantOverseasField = 1249;
constexpr int kMaritalStatusField = 1250;
constexpr int kTarvelPeriodsField = 1252;
constexpr int kMarriedAnswerField = 1255;
constexpr int kMarriedAllYearField = 1275;
constexpr int kResidencyTableField = 1266;
constexpr int kResidentAllYearField = 1268;
constexpr int kPermanentDepartureField = 1289;
constexpr int kBlindPensionField = 1290;
constexpr int kBlindPeriodsField = 1291;

// Dependant fields.
constexpr int kBirthField = 713;
constexpr int kStudyingAllYearField = 734;
constexpr int kCareField = 727;
constexpr int kEducationField = 728;
constexpr int kPensionField = 730;
constexpr int kAbsenceField = 731;
constexpr int kResidenceField = 715;
constexpr int kSchemeField = 1104;
constexpr int kEventsField = 732;
constexpr int kDependantOverseasField = 747;
constexpr int kDependantDepartedField = 1101;

// A list cell of a dependant row, as the row holds it; an empty list when the
// row has none.
const TStrings* DependantList(int index, int fieldId) {
  static const TStringList empty;
  const TStringList* list = WorksheetListCell(kDependantKind, index, fieldId);
  return list != nullptr ? list : &empty;
}

std::string Item(const TStrings* list, int i) { return list != nullptr && i < list->Count() ? list->Strings(i) : ""; }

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

// The events of a change-of-circumstance list: f(position of the event text,
// its date) for every item equal to `event` whose item before is a date.
template <class F>
void ForEachEvent(const TStrings* events, const std::string& event, F f) {
  for (int i = 1; i < events->Count(); ++i) {
    int date = 0;
    if (events->Strings(i) == event && ListItemDay(events, i - 1, date)) f(i, date);
  }
}

// The walk of a status field's events. A start event applies on its date; an
// end event after its date, or on it when `endOnItsDay` is set. Of events of
// one date only the first applies.
bool StatusWalk(int index, const Variant& status, const std::string& startEvent, const std::string& endEvent, int day,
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

bool ThreeWholeYears(int start, int end) {
  int y1 = 0, m1 = 0, d1 = 0, y2 = 0, m2 = 0, d2 = 0;
  DecodeDate(start, y1, m1, d1);
  DecodeDate(end, y2, m2, d2);
  const int years = y2 - y1;
  return years > 3 || (years == 3 && (m2 > m1 || (m2 == m1 && d2 >= d1)));
}

// A number or text field that holds 1.
bool FieldHoldsOne(int id) {
  const TFieldKind kind = FieldKind(id);
  if (kind == fkInteger || kind == fkDollars || kind == fkCents) return GetFieldVal(id, false) == 1;
  return Trim(GetFieldText(id)) == "1";
}

bool IncomeWithinLimit(int index) { return DependantIncome(index) <= kDependantIncomeLimit; }

}  // namespace

bool DependantDay(int index, int fieldId, int& day) {
  return ClaimDay(GetWorksheetField(kDependantKind, index, fieldId).AsText(), day);
}

bool DependantBirth(int index, int& day) { return DependantDay(index, kBirthField, day); }

// --- The claimant -------------------------------------------------------------------------

bool BlindPeriodOn(int day) {
  if (!FieldChecked(kBlindPensionField)) return false;
  const TStringList* periods = GetFieldLst(kBlindPeriodsField);
  if (periods == nullptr) return false;
  const int spouse = SpouseOn(day);
  const std::string spouseName = spouse < 0 ? "" : GetWorksheetField(kSpouseKind, spouse, kNameField).AsText();
  bool blind = false;
  ForEachRow(periods, 3, [&](int i) {
    const std::string& recipient = periods->Strings(i);
    const bool named = recipient == "You" || LowerCase(recipient) == "the taxpayer" ||
                       (!spouseName.empty() && recipient == spouseName);
    if (named && Covers(periods, i + 1, i + 2, day)) blind = true;
  });
  return blind;
}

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
  if (testKind == kMaintenanceTest && BlindPeriodOn(day)) return false;
  if (testKind == kProfileTest && InTarvelPeriod(day)) return false;
  if (!ResidentOn(day)) return false;
  const TStringList* overseas = GetFieldLst(kClaimantOverseasField);
  if (testKind == kMaintenanceTest && TemporaryAbsenceRule(overseas, day)) return false;
  if (OverseasThreeYearsRule(overseas, day)) return false;
  if (FieldChecked(kPermanentDepartureField) && overseas != nullptr) {
    for (int row = 0; row < overseas->Count(); row += 2) {
      int departure = 0, back = 0;
      if (ListItemDay(overseas, row, departure) && departure < day && !ListItemDay(overseas, row + 1, back))
        return false;
    }
  }
  return true;
}

int SpouseOn(int day) {
  if (LastWorksheetNo(kSpouseKind) == 0) return -1;
  const TStringList* table = GetFieldLst(kMaritalStatusField);
  if (table == nullptr || table->Count() == 0)
    return FieldChecked(kMarriedAnswerField) && FieldChecked(kMarriedAllYearField) ? 0 : -1;
  int spouse = -1;
  ForEachRow(table, 4, [&](int i) {
    const std::string& name = table->Strings(i);
    if (name != "Single" && name != "Widowed" && Covers(table, i + 1, i + 2, day)) spouse = FindLastSpouseByName(name);
  });
  return spouse;
}

int AgreedPercentageOn(int day) {
  const TStringList* table = GetFieldLst(kMaritalStatusField);
  int percentage = 100;
  ForEachRow(table, 4, [&](int i) {
    long double value = 0;
    const std::string text = Trim(Item(table, i + 3));
    if (!text.empty() && TryStrToFloat(text, value) && Covers(table, i + 1, i + 2, day))
      percentage = static_cast<int>(std::nearbyint(value));
  });
  return percentage;
}

// --- Dependants ---------------------------------------------------------------------------

bool EventStateOn(int index, int statusField, const std::string& startEvent, int day, const std::string& endEvent) {
  const Variant status = GetWorksheetField(kDependantKind, index, statusField);
  if (status.IsNull()) return false;
  return StatusWalk(index, status, startEvent, endEvent, day, false);
}

bool InFullTimeEducationOn(int index, int day) {
  if (!GetWorksheetField(kDependantKind, index, kStudyingAllYearField).IsNull()) return true;
  const Variant status = GetWorksheetField(kDependantKind, index, kEducationField);
  if (status.IsNull()) return false;
  return StatusWalk(index, status, kStartEducation, kEndEducation, day, true);
}

bool StudiedDuringYear(int index) {
  if (InFullTimeEducationOn(index, kYearStart)) return true;
  if (GetWorksheetField(kDependantKind, index, kEducationField).IsNull()) return false;
  bool started = false;
  const TStrings* events = DependantList(index, kEventsField);
  ForEachEvent(events, kStartEducation,
               [&](int, int date) { started = started || (date >= kYearStart && date <= kYearEnd); });
  return started;
}

int CarePercentageOn(int index, int day) {
  const Variant care = GetWorksheetField(kDependantKind, index, kCareField);
  if (care.IsNull()) return -1;
  int percentage = care.AsInt();
  int last = kNoDateYet;
  const TStrings* events = DependantList(index, kEventsField);
  ForEachEvent(events, kCareChange, [&](int i, int date) {
    long double value = 0;
    if (date <= last || date > day || !TryStrToFloat(Trim(Item(events, i + 1)), value)) return;
    percentage = static_cast<int>(std::nearbyint(value));
    last = date;
  });
  return percentage;
}

int AbsenceStartOn(int index, int day) {
  int start = kNever;
  bool found = false;
  const TStrings* events = DependantList(index, kEventsField);
  ForEachEvent(events, kStartAbsence, [&](int, int date) {
    if (date > day || (found && date <= start)) return;
    start = date;
    found = true;
  });
  const Variant absent = GetWorksheetField(kDependantKind, index, kAbsenceField);
  if ((!found || start < kYearStart) && !absent.IsNull() && absent.AsNumber() != 1) return kYearStart;
  return start;
}

int DeathDate(int index) {
  int death = kNever;
  bool found = false;
  const TStrings* events = DependantList(index, kEventsField);
  ForEachEvent(events, kDeceased, [&](int, int date) {
    if (found) return;
    death = date;
    found = true;
  });
  return death;
}

bool DeceasedBefore(int index, int day) {
  bool before = false;
  const TStrings* events = DependantList(index, kEventsField);
  ForEachEvent(events, kDeceased, [&](int, int date) { before = before || date < day; });
  return before;
}

bool PermanentlyDepartedBefore(int index, int day) {
  if (GetWorksheetField(kDependantKind, index, kDependantDepartedField).IsNull()) return false;
  const TStrings* periods = DependantList(index, kDependantOverseasField);
  for (int row = 0; row < periods->Count(); row += 2) {
    int departure = 0, back = 0;
    if (ListItemDay(periods, row, departure) && !ListItemDay(periods, row + 1, back)) return departure < day;
  }
  return false;
}

long long DependantIncome(int index) {
  auto part = [&](int field) { return GetWorksheetField(kDependantKind, index, field).AsNumber(); };
  const long double income = part(718) + part(719) + part(720) + part(723) + part(725) - 0.5L * part(724);
  return std::llrint(income);
}

bool IncomeTestOn(int index, int day) {
  int birth = 0;
  if (!DependantBirth(index, birth)) return false;
  const int age = AgeAt(day, birth);
  if (age < 0) return false;
  if (age < 5) return true;
  if (age <= 15) return InFullTimeEducationOn(index, day) || IncomeWithinLimit(index);
  if (age <= 20) return IncomeWithinLimit(index);
  if (age <= 24) return InFullTimeEducationOn(index, day) && IncomeWithinLimit(index);
  return false;
}

bool IncomeTestAtStart(int index) {
  int birth = 0;
  if (!DependantBirth(index, birth)) return false;
  const int age = AgeAt(kYearStart, birth);
  if (age < -1) return false;
  if (age < 5) return true;
  if (age <= 15) return StudiedDuringYear(index) || IncomeWithinLimit(index);
  if (age <= 20) return IncomeWithinLimit(index);
  if (age <= 24) return StudiedDuringYear(index) && IncomeWithinLimit(index);
  return false;
}

bool DependantEligibleOn(int index, int testKind, int day) {
  int birth = 0;
  if (!DependantBirth(index, birth) || birth > day) return false;
  const int age = AgeAt(day, birth);
  if (testKind == kMaintenanceTest && age >= 16) return false;
  if (PermanentlyDepartedBefore(index, day)) return false;
  if (age >= 16 && EventStateOn(index, kSchemeField, kStartScheme, day, kEndScheme)) return false;
  if (EventStateOn(index, kPensionField, kStartPension, day, kEndPension)) return false;
  if (CarePercentageOn(index, day) < 10) return false;
  if (EventStateOn(index, kAbsenceField, kStartAbsence, day, kEndAbsence) &&
      AbsenceStartOn(index, day) <= day - kAbsenceAllowance)
    return false;
  const TStrings* overseas = DependantList(index, kDependantOverseasField);
  if (testKind == kMaintenanceTest && TemporaryAbsenceRule(overseas, day)) return false;
  if (OverseasThreeYearsRule(overseas, day)) return false;
  if (!EventStateOn(index, kResidenceField, kStartResidence, day, kEndResidence)) return false;
  if (DeceasedBefore(index, day)) {
    if (testKind == kProfileTest) return false;
    if (!(day - kAbsenceAllowance < DeathDate(index) + 1)) return false;
  }
  return IncomeTestOn(index, day);
}

int DaysOverseasSince1997(int returnDate, int departureDate) {
  return returnDate - std::max(departureDate, kOverseasCountsFrom) - 1;
}

}  // namespace ftb
