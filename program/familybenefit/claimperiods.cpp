#include "program/familybenefit/claimperiods.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/familybenefit/daymodel.h"
#include "program/familybenefit/fields.h"
#include "program/familybenefit/maintenance.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"

namespace ftb {

namespace {

// Empties an area field for a new value. A text or list lent by the row's
// record stays the record's: a list is emptied in place, so that the row
// keeps one list there.
void EmptyAreaField(int id) {
  if (FieldKind(id) == fkList && GetFieldLst(id) != nullptr) {
    GetFieldLst(id)->Clear();
    return;
  }
  EmptyField(id);
}

// The list of an area field, emptied (or new).
TStringList* FreshList(int id) {
  EmptyAreaField(id);
  if (TStringList* list = GetFieldLst(id)) return list;
  auto* list = new TStringList;
  SetFieldLst(id, list);
  return list;
}

// A whole number into an emptied area field of integer kind.
void PutInteger(int id, int value) {
  EmptyAreaField(id);
  SetFieldKind(id, fkInteger);
  SetFieldInt(id, value, false);
}

// The periods (payer number, from, to) of one recipient's entries into `periods`, and
// the payers' totals (payer number, total in whole dollars) into `totals`.
void WritePayerEntries(const TPayerArray& payers, std::int32_t recipient, TStrings* periods, TStrings* totals) {
  for (const auto& entry : payers) {
    if (entry.Recipient != recipient || entry.Amount == 0) continue;
    periods->Add(IntToStr(entry.Payer));
    periods->Add(DayText(entry.From));
    periods->Add(DayText(entry.To));
  }
  TPayerArray remaining = payers;
  for (;;) {
    auto first = std::find_if(remaining.begin(), remaining.end(),
                              [&](const TPayerEntry& e) { return e.Recipient == recipient && e.Amount != 0; });
    if (first == remaining.end()) break;
    const std::int32_t group = first->Payer;
    long double total = 0;
    for (auto& e : remaining) {
      if (e.Recipient != recipient || e.Payer != group) continue;
      total += e.Amount;
      e.Amount = 0;
    }
    totals->Add(IntToStr(group));
    totals->Add(IntToStr(std::llrint(total)));
  }
}

// A return field copied into an emptied field of the claim record by its kind.
void CopyIntoRecord(int source, int target) {
  EmptyAreaField(target);
  switch (FieldKind(source)) {
    case fkInteger:
    case fkDollars:
    case fkCents:
      SetFieldVal(target, GetFieldVal(source, false), true);
      break;
    case fkLongText:
    case fkShortText:
      SetFieldStr(target, GetFieldStr(source), true);
      break;
    case fkCheck:
      if (FieldChecked(source))
        SetFieldChecked(target);
      else
        SetFieldUnchecked(target);
      break;
    case fkList: {
      TStringList* list = FreshList(target);
      if (const TStringList* items = GetFieldLst(source)) list->AddStrings(items);
      break;
    }
    default:
      break;
  }
}

// Marks the spouse of 30/06/2001 in the spouse rows that have a family name.
void MarkSpouseAtYearEnd() {
  const int current = SpouseOn(kYearEnd);
  for (int n = 1; n <= LastWorksheetNo(kSpouseKind); ++n) {
    FrameWnd->LoadWorksheetInstance(kSpouseKind, n);
    if (Trim(GetFieldText(kSpouseFamilyNameField)).empty()) {
      // Left as it is: the row is not saved.
      ZeroCurrentRecordArea();
      OpenWorksheetKind = 0;
      continue;
    }
    const TFieldKind kind = FieldKind(kCurrentSpouseMark);
    if (kind == fkLongText || kind == fkShortText) {
      const std::string mark = GetFieldStr(kCurrentSpouseMark);
      if (mark == "Y" || mark == "N") {
        EmptyField(kCurrentSpouseMark);
        SetFieldKind(kCurrentSpouseMark, fkCheck);
      }
    }
    if (n == current + 1)
      SetFieldChecked(kCurrentSpouseMark);
    else
      SetFieldUnchecked(kCurrentSpouseMark);
    FrameWnd->SaveWorksheetInstance(kSpouseKind, n);
  }
}

}  // namespace

void BuildFamilyProfile(TAllFamilyProfiles& profiles) {
  const TTableReadScope rows;
  // The spouses' names, read once a walk (the tables do not change in it).
  std::vector<std::string> names;
  std::vector<bool> named;
  auto spouseName = [&](int spouse) -> const std::string& {
    static const std::string none = "No Spouse";
    if (spouse < 0) return none;
    const auto at = static_cast<std::size_t>(spouse);
    if (at >= named.size()) {
      names.resize(at + 1);
      named.resize(at + 1, false);
    }
    if (!named[at]) {
      names[at] = GetWorksheetField(kSpouseKind, spouse, kNameField).AsText();
      named[at] = true;
    }
    return names[at];
  };
  for (int day = kYearStart; day <= kYearEnd; ++day) {
    if (!ClaimantEligibleOn(kProfileTest, day)) continue;
    const int spouse = SpouseOn(day);
    const std::string& name = spouseName(spouse);
    const int percentage = AgreedPercentageOn(day);
    auto found = std::find_if(profiles.begin(), profiles.end(), [&](const TFamilyProfile& p) {
      return p.SpouseName == name && p.To >= day - 1 && p.AgreedPercentage == percentage;
    });
    if (found != profiles.end()) {
      found->To = day;
      continue;
    }
    TFamilyProfile period;
    period.SpouseNo = spouse + 1;
    period.SpouseName = name;
    period.From = period.To = day;
    period.AgreedPercentage = percentage;
    profiles.push_back(std::move(period));
  }
}

bool MergeCodes(std::string& old, const std::string& now) {
  if (old == now) return true;
  if (now.find('B') == std::string::npos) return false;
  std::string merged = old;
  const std::size_t absent = merged.find('A');
  if (absent != std::string::npos)
    merged[absent] = 'B';
  else
    merged += 'B';
  if (merged != now) return false;
  old = now;
  return true;
}

namespace {

// What the day walk of the dependants reads of each dependant's row that does
// not change from day to day.
struct TDependantRow {
  int Death = 0;
  bool StudyingAllYear = false;
  std::string Name;
};

std::vector<TDependantRow> ReadDependantRows() {
  std::vector<TDependantRow> rows(static_cast<std::size_t>(std::max(TableRowCount(kDependantKind), 0)));
  for (std::size_t j = 0; j < rows.size(); ++j) {
    const int index = static_cast<int>(j);
    rows[j].Death = DeathDate(index);
    rows[j].StudyingAllYear = !GetWorksheetField(kDependantKind, index, 734).IsNull();
    rows[j].Name = GetWorksheetField(kDependantKind, index, kNameField).AsText();
  }
  return rows;
}

void AddDependantRowsForDay(TFamilyProfile& period, int day, const std::vector<TDependantRow>& rows) {
  std::string codes;
  for (std::size_t j = 0; j < rows.size(); ++j) {
    const int index = static_cast<int>(j);
    if (!DependantEligibleOn(index, kProfileTest, day)) continue;
    const TDependantRow& row = rows[j];
    if (day > row.Death) continue;
    codes.clear();
    if (row.StudyingAllYear || EventStateOn(index, 728, kStartEducation, day, kEndEducation)) codes.push_back('S');
    if (day == row.Death)
      codes.push_back('B');
    else if (EventStateOn(index, 731, kStartAbsence, day, kEndAbsence))
      codes.push_back('A');
    const int care = CarePercentageOn(index, day);
    bool taken = false;
    for (auto& dp : period.DependantPeriods) {
      if (dp.Name != row.Name || dp.Care != care || dp.To < day - 1) continue;
      std::string agreed = dp.Codes;
      if (!MergeCodes(agreed, codes)) continue;
      dp.To = day;
      dp.Codes = std::move(agreed);
      taken = true;
      break;
    }
    if (!taken) period.DependantPeriods.push_back({index + 1, row.Name, day, day, codes, care});
  }
}

}  // namespace

void AddDependantsForDay(TFamilyProfile& period, int day) {
  const TTableReadScope tableRows;
  AddDependantRowsForDay(period, day, ReadDependantRows());
}

void BuildFamilyProfileWithDependants(TAllFamilyProfiles& profiles) {
  // The day-by-day walk reads the rows of the spouses and dependants for
  // every day of the year; nothing is written until it ends.
  const TTableReadScope tableRows;
  BuildFamilyProfile(profiles);
  const std::vector<TDependantRow> rows = ReadDependantRows();
  for (auto& period : profiles)
    for (int day = period.From; day <= period.To; ++day) AddDependantRowsForDay(period, day, rows);
  std::erase_if(profiles, [](const TFamilyProfile& p) { return p.DependantPeriods.empty(); });
}

namespace {

// The profile periods written as the rows of the family profile.
void WriteProfileRows(const TAllFamilyProfiles& profiles) {
  ClearField(kProfileField);
  CreateWorksheetSet(kProfileKind);
  for (std::size_t i = 0; i < profiles.size(); ++i) {
    const TFamilyProfile& period = profiles[i];
    const int n = static_cast<int>(i) + 1;
    FrameWnd->LoadWorksheetInstance(kProfileKind, n);
    SetFieldInt(kPeriodNumberField, n, false);  // a number, as the validation and the lodgment file read it
    if (period.SpouseNo != 0) SetFieldInt(kPeriodSpouseField, period.SpouseNo, false);
    SetFieldStr(kPeriodFromField, DayText(period.From), false);
    SetFieldStr(kPeriodToField, DayText(period.To), false);
    if (period.AgreedPercentage > 0 && period.AgreedPercentage < 100)
      SetFieldInt(kPeriodAgreedField, period.AgreedPercentage, false);
    TStringList* dependants = FreshList(kPeriodDependantsField);
    for (const auto& dp : period.DependantPeriods) {
      dependants->Add(IntToStr(dp.DependantNo));
      dependants->Add(DayText(dp.From));
      dependants->Add(DayText(dp.To));
      dependants->Add(dp.Codes);
      dependants->Add(IntToStr(dp.Care));
    }
    FrameWnd->SaveWorksheetInstance(kProfileKind, n);
  }
}

}  // namespace

void WriteFamilyProfile() {
  TAllFamilyProfiles profiles;
  BuildFamilyProfileWithDependants(profiles);
  WriteProfileRows(profiles);
}

bool BuildFtbClaimPeriods() {
  // The rows are written through the frame's current-record area.
  if (FrameWnd == nullptr) return true;
  // 1. No income details of the claim: no claim record; the rest stays as it is.
  if (FieldEmpty(kTaxFreePensionsField) && FieldEmpty(1247) && FieldEmpty(1248)) {
    ClearField(kClaimRecordField);
    return true;
  }
  TIncomeMessageScope scope;
  // 2, 3, 4.
  MarkSpouseAtYearEnd();
  // The profile and the payer array walk the same days of the same tables:
  // in one scope, what the day model works out for a day serves both. Both
  // are worked out before the profile's rows are written, which neither reads.
  TAllFamilyProfiles profiles;
  TPayerArray payers;
  {
    const TTableReadScope rows;
    BuildFamilyProfileWithDependants(profiles);
    BuildPayerArray(payers);
  }
  WriteProfileRows(profiles);
  // 5 to 9: the claim record.
  ClearField(kClaimRecordField);
  CreateWorksheetSet(kClaimRecordKind);
  FrameWnd->LoadWorksheetInstance(kClaimRecordKind, 1);
  for (const auto& [source, target] :
       {std::pair{11, 710}, std::pair{12, 711}, std::pair{13, 712}, std::pair{14, 713}, std::pair{15, 714},
        std::pair{16, 715}, std::pair{1246, 716}, std::pair{1247, 717}, std::pair{1248, 718}, std::pair{1249, 721}})
    CopyIntoRecord(source, target);
  TStringList* totals = FreshList(719);
  TStringList* periods = FreshList(720);
  WritePayerEntries(payers, 0, periods, totals);
  FrameWnd->SaveWorksheetInstance(kClaimRecordKind, 1);
  // 10: the spouse rows.
  for (int n = 1; n <= LastWorksheetNo(kSpouseKind); ++n) {
    FrameWnd->LoadWorksheetInstance(kSpouseKind, n);
    PutInteger(kSpouseNumberField, n);
    TStringList* spouseTotals = FreshList(kPayerTotalsField);
    TStringList* spousePeriods = FreshList(kPayerPeriodsField);
    WritePayerEntries(payers, n, spousePeriods, spouseTotals);
    FrameWnd->SaveWorksheetInstance(kSpouseKind, n);
  }
  // 11: the dependant rows.
  int multiples = 0;
  for (int i = 0, rowCount = LastWorksheetNo(kDependantKind); i < rowCount; ++i) {
    const Variant birth = GetWorksheetField(kDependantKind, i, kMultipleBirthField);
    if (!birth.IsNull() && birth.AsNumber() > 2) ++multiples;
  }
  for (int n = 1; n <= LastWorksheetNo(kDependantKind); ++n) {
    const Variant birth = GetWorksheetField(kDependantKind, n - 1, kMultipleBirthField);
    FrameWnd->LoadWorksheetInstance(kDependantKind, n);
    EmptyAreaField(kMultipleBirthValueField);
    SetFieldVal(kMultipleBirthValueField, multiples <= 2 ? 1 : birth.AsNumber(), false);
    EmptyAreaField(kDependantNumberField);
    SetFieldVal(kDependantNumberField, n, false);
    FrameWnd->SaveWorksheetInstance(kDependantKind, n);
  }
  return true;
}

}  // namespace ftb
