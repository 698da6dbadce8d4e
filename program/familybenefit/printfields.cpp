#include "program/familybenefit/printfields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "program/engine/fields.h"
#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/familybenefit/claimperiods.h"
#include "program/familybenefit/fields.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"

namespace ftb {

namespace {

// A row is changed in the current-record area between its load and its
// save. What a field of the loaded row holds is replaced by clearing it
// first: the save drops the row's old records without freeing their cells,
// so a text or list the area was lent is freed here, once.
void Reset(int id) { ClearField(id); }

void PutText(int id, const std::string& text) {
  Reset(id);
  if (!text.empty()) SetFieldStr(id, text, false);
}

void PutNumber(int id, long double value) {
  Reset(id);
  SetFieldVal(id, value, false);
}

void PutCheck(int id, bool checked) {
  Reset(id);
  if (checked)
    SetFieldChecked(id);
  else
    SetFieldUnchecked(id);
}

void PutList(int id, const std::vector<std::string>& items) {
  Reset(id);
  auto* list = new TStringList;
  for (const std::string& item : items) list->Add(item);
  SetFieldLst(id, list);
}

// A pair of checks: the first checked and the second not when `first` holds.
void PutCheckPair(int yes, int no, bool first) {
  PutCheck(yes, first);
  PutCheck(no, !first);
}

// The items of a list field of the return, or of a list cell of a table row.
std::vector<std::string> Items(const TStrings* list) {
  std::vector<std::string> items;
  for (int i = 0; list != nullptr && i < list->Count(); ++i) items.push_back(list->Strings(i));
  return items;
}

std::vector<std::string> RowItems(int kind, int index, int fieldId) {
  TStringList* list = nullptr;
  GetWorksheetList(kind, index, fieldId, list);
  std::unique_ptr<TStringList> owned(list);
  return Items(list);
}

std::string ItemAt(const std::vector<std::string>& items, std::size_t i) {
  return i < items.size() ? items[i] : std::string();
}

std::vector<std::string> ItemsFrom(const std::vector<std::string>& items, std::size_t first) {
  if (first >= items.size()) return {};
  return {items.begin() + static_cast<std::ptrdiff_t>(first), items.end()};
}

// --- the claim record and the spouse rows: the first payer --------------------------

// The first payer of a totals list (payer number, total) with its first two
// periods from the periods list (payer number, from, to).
struct TFirstPayer {
  bool Found = false;
  std::string Total;
  std::array<std::string, 4> Periods;
};

TFirstPayer FirstPayer(const std::vector<std::string>& totals, const std::vector<std::string>& periods) {
  TFirstPayer first;
  if (totals.size() < 2) return first;
  first.Found = true;
  first.Total = totals[1];
  std::size_t taken = 0;
  for (std::size_t i = 0; i + 2 < periods.size() && taken < 2; i += 3) {
    if (periods[i] != totals[0]) continue;
    first.Periods[2 * taken] = periods[i + 1];
    first.Periods[2 * taken + 1] = periods[i + 2];
    ++taken;
  }
  return first;
}

// The total of the first payer and its first two periods into five fields
// from `total`; they are emptied first.
void PutFirstPayer(int total, const TFirstPayer& payer) {
  for (int id = total; id <= total + 4; ++id) Reset(id);
  if (!payer.Found) return;
  SetFieldVal(total, StrToFloatDef(payer.Total, 0), false);
  for (int i = 0; i < 4; ++i)
    if (!payer.Periods[static_cast<std::size_t>(i)].empty())
      SetFieldStr(total + 1 + i, payer.Periods[static_cast<std::size_t>(i)], false);
}

void ClaimRecordLines() {
  if (LastWorksheetNo(kClaimRecordKind) < 1) return;
  FrameWnd->LoadWorksheetInstance(kClaimRecordKind, 1);
  PutFirstPayer(722, FirstPayer(Items(GetFieldLst(719)), Items(GetFieldLst(720))));
  const std::vector<std::string> overseas = Items(GetFieldLst(721));
  for (std::size_t i = 0; i < 4; ++i) PutText(727 + static_cast<int>(i), ItemAt(overseas, i));
  FrameWnd->SaveWorksheetInstance(kClaimRecordKind, 1);
}

void SpouseLines() {
  for (int n = 1; n <= LastWorksheetNo(kSpouseKind); ++n) {
    FrameWnd->LoadWorksheetInstance(kSpouseKind, n);
    const std::string name = GetFieldText(kSpouseGivenNameField) + " " + GetFieldText(kSpouseOtherNamesField);
    PutText(1116, name);
    PutFirstPayer(1111, FirstPayer(Items(GetFieldLst(kPayerTotalsField)), Items(GetFieldLst(kPayerPeriodsField))));
    PutCheckPair(1117, 1118, FieldChecked(kCurrentSpouseMark));
    PutText(1119, "SPOUSE " + IntToStr(n));
    FrameWnd->SaveWorksheetInstance(kSpouseKind, n);
  }
}

// --- the dependant rows -----------------------------------------------------------------

// The left column of a dependant pair and the fields of the dependant's own
// values that fill it.
constexpr std::pair<int, int> kLeftColumn[] = {
    {1117, 1130}, {1118, 1111}, {1119, 1131}, {1120, 1132}, {1121, 1133}, {1122, 1108}, {1123, 1109},
    {1124, 1110}, {1125, 1112}, {1126, 1113}, {1127, 1114}, {1128, 1115}, {1129, 1116},
};

void PutValue(int id, const Variant& value) {
  Reset(id);
  if (value.Kind() == Variant::kBoolean) {
    PutCheck(id, value.AsText() == "True");
  } else if (!value.IsNull() && !value.AsText().empty()) {
    SetFieldStr(id, value.AsText(), false);
  }
}

// A field of the area as a table read would give it.
Variant AreaValue(int id) {
  if (FieldKind(id) == fkCheck) return Variant::Boolean(FieldChecked(id));
  const std::string text = GetFieldText(id);
  return text.empty() ? Variant() : Variant::Text(text);
}

void DependantLines() {
  const int count = LastWorksheetNo(kDependantKind);
  for (int j = 0; j < count; ++j) {
    FrameWnd->LoadWorksheetInstance(kDependantKind, j + 1);
    for (int id : {1116, 1112, 1113, 1114, 1115, 1108, 1109, 1110}) Reset(id);
    PutText(1111, GetFieldText(kDependantGivenNameField) + " " + GetFieldText(kDependantOtherNamesField));
    PutText(1130, GetFieldText(741));
    PutText(1133, GetFieldText(kBirthDateField));
    PutCheckPair(1131, 1132, FieldChecked(735));
    const int first = j % 2 == 1 ? j : j + 1;
    PutText(1134, "DEPENDANT " + IntToStr(first));
    PutText(1135, "DEPENDANT " + IntToStr(first + 1));
    if (std::llround(GetFieldVal(kMultipleBirthValueField, false)) >= 3) PutText(1116, "M");
    const std::vector<std::string> overseas = Items(GetFieldLst(kDependantOverseasField));
    for (std::size_t i = 0; i < 4; ++i) PutText(1112 + static_cast<int>(i), ItemAt(overseas, i));
    const std::vector<std::string> actions = Items(GetFieldLst(kMaintenanceActionField));
    if (!actions.empty()) {
      PutText(kPrintedEntitledField, ItemAt(actions, 1));
      PutText(kPrintedFirstActionField, ItemAt(actions, 2));
      PutCheck(kPrintedExemptionField, !Trim(ItemAt(actions, 3)).empty());
    } else {
      PutCheck(kPrintedExemptionField, false);
    }
    for (int id = 1117; id <= 1129; ++id) Reset(id);
    if (j % 2 == 1) {
      // The second of a pair carries the first in its left column.
      for (const auto& [left, own] : kLeftColumn) PutValue(left, GetWorksheetField(kDependantKind, j - 1, own));
    } else if (j == count - 1) {
      // The last of an odd count stands alone in the left column.
      for (const auto& [left, own] : kLeftColumn) {
        PutValue(left, AreaValue(own));
        Reset(own);
      }
    }
    FrameWnd->SaveWorksheetInstance(kDependantKind, j + 1);
  }
}

// --- the family profile rows ------------------------------------------------------------

constexpr int kSlotBase[] = {712, 1112};
constexpr int kSlotBlocks[2][4] = {{716, 727, 738, 1160}, {1116, 1127, 1138, 1149}};
constexpr int kDependantsPerSlot = 4;
constexpr int kPeriodsPerDependant = 2;

// The dependant numbers of a profile period in order of first appearance.
std::vector<std::int32_t> DistinctDependants(const TFamilyProfile& period) {
  std::vector<std::int32_t> numbers;
  for (const auto& dp : period.DependantPeriods)
    if (std::find(numbers.begin(), numbers.end(), dp.DependantNo) == numbers.end()) numbers.push_back(dp.DependantNo);
  return numbers;
}

void PutSlot(int slot, TFamilyProfile& period) {
  const int base = kSlotBase[slot];
  PutText(base, DayText(period.From));
  PutText(base + 1, DayText(period.To));
  if (period.SpouseNo != 0) PutNumber(base + 2, period.SpouseNo);
  if (period.AgreedPercentage > 0 && period.AgreedPercentage < 100) PutNumber(base + 3, period.AgreedPercentage);
  const std::vector<std::int32_t> numbers = DistinctDependants(period);
  for (std::size_t b = 0; b < numbers.size() && b < kDependantsPerSlot; ++b) {
    const int block = kSlotBlocks[slot][b];
    PutNumber(block, numbers[b]);
    int taken = 0;
    for (auto& dp : period.DependantPeriods) {
      if (taken == kPeriodsPerDependant) break;
      // A printed period is marked by a care percentage of -1.
      if (dp.DependantNo != numbers[b] || dp.Care == -1) continue;
      const int at = block + 1 + 5 * taken;
      PutText(at, DayText(dp.From));
      PutText(at + 1, DayText(dp.To));
      if (dp.Codes.find('S') != std::string::npos) PutText(at + 2, "S");
      if (dp.Codes.find('B') != std::string::npos)
        PutText(at + 3, "B");
      else if (dp.Codes.find('A') != std::string::npos)
        PutText(at + 3, "A");
      if (dp.Care != 100) PutNumber(at + 4, dp.Care);
      dp.Care = -1;
      ++taken;
    }
  }
}

// The dependant periods of a profile period that the form has no room for,
// five items each, into `overflow`.
void AddOverflow(int number, const TFamilyProfile& period, TStrings* overflow) {
  const std::vector<std::int32_t> numbers = DistinctDependants(period);
  std::map<std::int32_t, int> tally;
  for (const auto& dp : period.DependantPeriods) {
    const int nth = ++tally[dp.DependantNo];
    const auto rank = std::find(numbers.begin(), numbers.end(), dp.DependantNo) - numbers.begin();
    if (nth <= kPeriodsPerDependant && rank < kDependantsPerSlot) continue;
    overflow->Add(IntToStr(number));
    overflow->Add(IntToStr(dp.DependantNo));
    overflow->Add(DayText(dp.From));
    overflow->Add(DayText(dp.To));
    overflow->Add(dp.Codes);
  }
}

void ProfileLines() {
  TAllFamilyProfiles profiles;
  BuildFamilyProfileWithDependants(profiles);
  auto overflow = std::make_unique<TStringList>();
  for (std::size_t i = 0; i < profiles.size(); ++i) AddOverflow(static_cast<int>(i) + 1, profiles[i], overflow.get());
  // Without overflow there is no list, and so no overflow schedule.
  ClearField(kOverflowField);
  if (overflow->Count() > 0) SetFieldLst(kOverflowField, overflow.release());
  ClearField(kProfileField);
  CreateWorksheetSet(kProfileKind);
  for (std::size_t k = 0; 2 * k < profiles.size(); ++k) {
    const int n = static_cast<int>(k) + 1;
    FrameWnd->LoadWorksheetInstance(kProfileKind, n);
    PutSlot(0, profiles[2 * k]);
    PutText(1195, "FAMILY PROFILE " + IntToStr(static_cast<int>(2 * k) + 1));
    if (2 * k + 1 < profiles.size()) {
      PutSlot(1, profiles[2 * k + 1]);
      PutText(1196, "FAMILY PROFILE " + IntToStr(static_cast<int>(2 * k) + 2));
    }
    FrameWnd->SaveWorksheetInstance(kProfileKind, n);
  }
}

// --- the schedule rows ----------------------------------------------------------------

struct TScheduleRow {
  std::string Name{};                // 710
  std::string Heading{};             // 711
  std::vector<std::string> Dates{};  // 712
  std::string Payer{};               // 713
  std::string Claimant{};            // 714 as a text
  std::vector<std::string> Rows{};   // 714 as a list
};

void AddScheduleRow(const TScheduleRow& row) {
  const int n = LastWorksheetNo(kScheduleKind) + 1;
  FrameWnd->LoadWorksheetInstance(kScheduleKind, n);
  PutText(kScheduleNameField, row.Name);
  PutText(kScheduleHeadingField, row.Heading);
  if (!row.Dates.empty()) PutList(kScheduleDatesField, row.Dates);
  PutText(kSchedulePayerField, row.Payer);
  if (!row.Rows.empty())
    PutList(kScheduleClaimantField, row.Rows);
  else
    PutText(kScheduleClaimantField, row.Claimant);
  FrameWnd->SaveWorksheetInstance(kScheduleKind, n);
}

void ClearSchedule() { ClearField(kScheduleField); }

// The payer rows of one recipient: its totals (payer, total) and periods
// (payer, from, to).
void AddPayerRows(const std::string& name, const std::vector<std::string>& totals,
                  const std::vector<std::string>& periods) {
  for (std::size_t p = 0; p + 1 < totals.size(); p += 2) {
    const std::string& payer = totals[p];
    std::vector<std::string> dates;
    for (std::size_t i = 0; i + 2 < periods.size(); i += 3) {
      if (periods[i] != payer) continue;
      dates.push_back(periods[i + 1]);
      dates.push_back(periods[i + 2]);
    }
    std::string total;
    if (p == 0) {
      // The form carries the first payer's total and first two periods.
      if (dates.size() <= 4) continue;
      total = "As per FTB claim form";
      dates.erase(dates.begin(), dates.begin() + 4);
    } else {
      total = IntToStr(static_cast<int>(std::llrint(StrToFloatDef(totals[p + 1], 0))));
    }
    AddScheduleRow({.Name = name,
                    .Heading = "$" + total,
                    .Dates = dates,
                    .Payer = "Payer number " + payer,
                    .Claimant = ClaimantHeading()});
  }
}

}  // namespace

std::string ClaimantHeading() {
  return GetFieldText(8) + " " + GetFieldText(7) + " (TFN: " + GetFieldText(1) + ") " +
         " (DOB: " + GetFieldText(kTaxpayerBirthDateField) + ")";
}

void BuildFamilyProfileLines() {
  // The rows are written through the frame's current-record area.
  if (FrameWnd == nullptr) return;
  PutCheckPair(1244, 1245, FieldChecked(10));
  PutCheckPair(1242, 1243, FieldChecked(33));
  ClaimRecordLines();
  SpouseLines();
  DependantLines();
  ProfileLines();
}

void BuildMaintenancePayerSchedule() {
  if (FrameWnd == nullptr) return;
  ClearSchedule();
  AddPayerRows(GetFieldText(8) + " " + GetFieldText(7) + " " + GetFieldText(1), RowItems(kClaimRecordKind, 0, 719),
               RowItems(kClaimRecordKind, 0, 720));
  for (int s = 0; s < LastWorksheetNo(kSpouseKind); ++s)
    AddPayerRows("Spouse number " + IntToStr(s + 1), RowItems(kSpouseKind, s, 1107), RowItems(kSpouseKind, s, 1108));
}

void BuildMaintenanceActionSchedule() {
  if (FrameWnd == nullptr) return;
  ClearSchedule();
  for (int d = 0; d < LastWorksheetNo(kDependantKind); ++d) {
    const std::vector<std::string> actions = RowItems(kDependantKind, d, 745);
    if (actions.size() <= 4) continue;
    std::vector<std::string> rows;
    for (std::size_t r = 4; r < actions.size(); r += 4) {
      rows.push_back(ItemAt(actions, r + 1));
      rows.push_back(ItemAt(actions, r + 2));
      rows.push_back(Trim(ItemAt(actions, r + 3)).empty() ? "" : "X");
    }
    AddScheduleRow({.Name = "DEPENDANT NUMBER " + IntToStr(d + 1), .Heading = ClaimantHeading(), .Rows = rows});
  }
}

void BuildOverseasPeriodSchedule() {
  if (FrameWnd == nullptr) return;
  ClearSchedule();
  const std::vector<std::string> claimant = Items(GetFieldLst(kClaimantOverseasField));
  if (claimant.size() > 4)
    AddScheduleRow({.Name = ClaimantHeading(), .Heading = ClaimantHeading(), .Rows = ItemsFrom(claimant, 4)});
  for (int d = 0; d < LastWorksheetNo(kDependantKind); ++d) {
    const std::vector<std::string> periods = RowItems(kDependantKind, d, 747);
    if (periods.size() <= 4) continue;
    AddScheduleRow(
        {.Name = "DEPENDANT NUMBER " + IntToStr(d + 1), .Heading = ClaimantHeading(), .Rows = ItemsFrom(periods, 4)});
  }
}

}  // namespace ftb
