#include "program/familybenefit/integrity.h"

#include <memory>

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/familybenefit/daymodel.h"
#include "program/familybenefit/fields.h"
#include "program/familybenefit/maintenance.h"
#include "program/familybenefit/tables.h"

namespace ftb {

namespace {

// Renames the first items of rows of `width` items; true when any changed.
bool RenameRows(TStrings* list, int width, const std::string& oldName, const std::string& newName) {
  bool changed = false;
  for (int i = 0; list != nullptr && i < list->Count(); i += width) {
    if (list->Strings(i) != oldName) continue;
    list->Put(i, newName);
    changed = true;
  }
  return changed;
}

void Append(TStrings* list, int step, int index, const std::string& message) {
  list->Add(IntToStr(step));
  list->Add(IntToStr(index));
  list->Add(message);
}

bool HasEntry(const TStrings* list, int step, int index, const std::string& message) {
  // At any position: the caller's list may hold items before the entries.
  for (int i = 0; i + 2 < list->Count(); ++i)
    if (list->Strings(i) == IntToStr(step) && list->Strings(i + 1) == IntToStr(index) &&
        list->Strings(i + 2) == message)
      return true;
  return false;
}

// Whether every day of the year is covered by exactly one row of the
// marital status table (rows without both dates left out).
bool MaritalDatesComplete(const TStrings* table) {
  for (int day = kYearStart; day <= kYearEnd; ++day) {
    int count = 0;
    for (int i = 0; i + 2 < table->Count(); i += 4) {
      int start = 0, end = 0;
      if (ClaimDay(table->Strings(i + 1), start) && ClaimDay(table->Strings(i + 2), end) && start <= day && day <= end)
        ++count;
    }
    if (count != 1) return false;
  }
  return true;
}

}  // namespace

void RenameSpouseReferences(const std::string& oldName, const std::string& newName) {
  if (oldName == newName) return;
  bool changed = RenameRows(GetFieldLst(kMaritalStatusField), 4, oldName, newName);
  changed |= RenameRows(GetFieldLst(kBlindPeriodsField), 3, oldName, newName);
  for (int d = 0; d < LastWorksheetNo(kDependantKind); ++d) {
    for (const auto& [field, width] : {std::pair{743, 6}, std::pair{744, 5}, std::pair{745, 4}}) {
      TStringList* rows = nullptr;
      GetWorksheetList(kDependantKind, d, field, rows);
      std::unique_ptr<TStringList> owned(rows);
      if (!RenameRows(rows, width, oldName, newName)) continue;
      PutWorksheetList(kDependantKind, d, field, rows);
      changed = true;
    }
  }
  // The lists were changed in place, past the setters.
  if (changed) ReturnModified = true;
}

bool BuildCompletenessList(TStrings* list) {
  const int countBefore = list->Count();
  const std::string marital = Trim(GetFieldText(kMaritalHistoryAnswerField));
  // 1. The marital status table.
  if (!marital.empty() && marital != "0" &&
      !(FieldChecked(kMarriedAnswerField) && FieldChecked(1256) && FieldChecked(kMarriedAllYearField))) {
    const TStringList* table = GetFieldLst(kMaritalStatusField);
    if (table == nullptr) {
      Append(list, 21, -1, "Family circumstance period table needs to be completed");
    } else {
      for (int s = 0; s < LastWorksheetNo(kSpouseKind); ++s) {
        const std::string name = GetWorksheetField(kSpouseKind, s, kNameField).AsText();
        bool listed = false;
        for (int i = 0; i < table->Count() && !listed; i += 4) listed = table->Strings(i) == name;
        if (listed) continue;
        std::string message = name;
        message.append(" Not in marital status table");
        Append(list, 21, s, message);
      }
      if (!MaritalDatesComplete(table)) Append(list, 21, 1, "Missing or overlapping dates in marital status table");
    }
  }
  // 2. Ages and income details.
  for (int d = 0; d < LastWorksheetNo(kDependantKind); ++d) {
    int birth = 0;
    if (!DependantBirth(d, birth)) {
      Append(list, 26, d, "Dependant age missing");
      continue;
    }
    if (PermanentlyDepartedBefore(d, kYearStart)) continue;
    const bool studying = !GetWorksheetField(kDependantKind, d, 734).IsNull();
    bool incomeMissing = false;
    for (int field : {718, 719, 720, 723, 724, 725})
      incomeMissing = incomeMissing || GetWorksheetField(kDependantKind, d, field).IsNull();
    if (NeedsIncomeDetails(AgeAt(kYearStart, birth), studying) && incomeMissing)
      Append(list, 29, d, "Dependant ATI details missing");
  }
  // 3. The circumstances at the start of the year.
  for (int d = 0; d < LastWorksheetNo(kDependantKind); ++d) {
    int birth = 0;
    if (!DependantBirth(d, birth)) continue;
    const int age = AgeAt(kYearStart, birth);
    if (age > 25 || PermanentlyDepartedBefore(d, kYearStart)) continue;
    if (age > 15 && DependantIncome(d) > kDependantIncomeLimit) continue;
    const std::string message = "Dependant circumstance data incomplete";
    for (int field : {727, 728, 731, 715, 730, 1104})
      if (GetWorksheetField(kDependantKind, d, field).IsNull() && !HasEntry(list, 31, d, message))
        Append(list, 31, d, message);
  }
  // 4 to 6. Maintenance.
  if (GetFieldLst(kPayerNamesField) == nullptr && !FieldChecked(kNoPayersField))
    Append(list, 38, -1, "Maintenance payers information required");
  int index = -1;
  if (!FindMissingMaintenance(kDependantKind, index, true))
    Append(list, 50, -1, "Dependant maintenance information required");
  if (!FindMissingMaintenance(kSpouseKind, index, true))
    Append(list, 42, -1, "Spousal maintenance information required");
  return list->Count() == countBefore;
}

}  // namespace ftb
