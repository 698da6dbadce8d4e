// The claim's rules that the frame asks through its links (links.cpp): the
// step at which Prev is refused, and the deletion questions for the claim's
// spouses and dependants that the worksheet panel's Delete asks.
#include <utility>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/familybenefit/fields.h"
#include "program/familybenefit/integrity.h"
#include "program/familybenefit/tables.h"

namespace ftb {

namespace {

// The text of a text cell; false when the instance holds no text there.
bool InstanceText(const TWorksheetSet* set, int instance, int field, std::string& text) {
  const TFieldCell* cell = InstanceCell(set, instance, field);
  if (cell == nullptr) return false;
  if (cell->Kind == fkShortText) {
    text = CellText(*cell);
    return true;
  }
  if (cell->Kind == fkLongText && CellTextBlock(*cell) != nullptr) {
    text = CellText(*cell);
    return true;
  }
  return false;
}

// The list of a list cell of an instance (owned by its record); nil when none.
TStringList* InstanceList(const TWorksheetSet* set, int instance, int field) {
  const TFieldCell* cell = InstanceCell(set, instance, field);
  return cell != nullptr && cell->Kind == fkList ? CellList(*cell) : nullptr;
}

using TNameTest = bool (*)(const std::string& item, const std::string& name);

bool SameName(const std::string& item, const std::string& name) { return item == name; }
bool SameNameLoosely(const std::string& item, const std::string& name) {
  return LowerCase(Trim(item)) == LowerCase(Trim(name));
}

// Whether a list of rows of `width` items has a row whose first item names the person.
bool HasRowOf(const TStrings* list, int width, const std::string& name, TNameTest same) {
  if (list == nullptr) return false;
  for (int i = 0; i < list->Count(); i += width)
    if (same(list->Strings(i), name)) return true;
  return false;
}

// Deletes the rows whose first item names the person; true when any went.
bool DeleteRowsOf(TStrings* list, int width, const std::string& name, TNameTest same) {
  if (list == nullptr) return false;
  bool deleted = false;
  for (int i = 0; i < list->Count();) {
    if (same(list->Strings(i), name)) {
      for (int k = 0; k < width && i < list->Count(); ++k) list->Delete(i);
      deleted = true;
    } else {
      i += width;
    }
  }
  return deleted;
}

bool AskWarningYesNo(const std::string& text) {
  return MessageDlg(text, mtWarning, TMsgDlgButtons{mbYes, mbNo}, 0) == mrYes;
}

// Any dependant with a row naming the person in one of its lists.
bool AnyDependantRowOf(int field, int width, const std::string& name) {
  const TWorksheetSet* dependants = WorksheetSet(kDependantKind);
  for (int n = 1; n <= LastWorksheetNo(kDependantKind); ++n)
    if (HasRowOf(InstanceList(dependants, n, field), width, name, SameName)) return true;
  return false;
}

// A spouse named in the marital status table, the blind periods or the
// dependants' maintenance records: the user is told what the deletion
// affects, and on Yes those references go with the spouse.
bool ConfirmSpouseDelete(int instance) {
  const TWorksheetSet* spouses = WorksheetSet(kSpouseKind);
  std::string name;
  if (!InstanceText(spouses, instance, kNameField, name)) return true;
  std::string message;
  if (HasRowOf(GetFieldLst(kMaritalStatusField), 4, name, SameNameLoosely))
    message += "Marital status will be affected you will need to update the marital status screen";
  if (HasRowOf(GetFieldLst(kBlindPeriodsField), 3, name, SameNameLoosely))
    message += std::string("\n\r") +
               "Periods have been recorded in which this spouse was blind and receipt of a blind rate pension or "
               "blind rate of service pension or income support supplement.";
  if (AnyDependantRowOf(kMaintenanceActionField, 4, name))
    message += std::string("\n\r") + "Maintenance action on behalf of a dependant taken taken";
  if (AnyDependantRowOf(kDependantCapitalisedField, 6, name))
    message += std::string("\n\r") + "Capitalised maintenance received";
  if (AnyDependantRowOf(kDependantMaintenanceField, 5, name)) message += std::string("\n\r") + "Maintenance received";
  if (message.empty()) return true;
  if (!AskWarningYesNo("The following information has been recorded with regard to this spouse:\r\r" + message +
                       "\r\r" + "Are you sure you wish to continue with this deletion?"))
    return false;
  bool changed = false;
  for (const auto& [field, width] : {std::pair{kMaritalStatusField, 4}, std::pair{kBlindPeriodsField, 3}}) {
    TStringList* list = GetFieldLst(field);
    if (DeleteRowsOf(list, width, name, SameNameLoosely)) {
      SetFieldLst(field, list);
      changed = true;
    }
  }
  const TWorksheetSet* dependants = WorksheetSet(kDependantKind);
  for (int n = 1; n <= LastWorksheetNo(kDependantKind); ++n) {
    changed |= DeleteRowsOf(InstanceList(dependants, n, kMaintenanceActionField), 4, name, SameName);
    changed |= DeleteRowsOf(InstanceList(dependants, n, kDependantCapitalisedField), 6, name, SameName);
    changed |= DeleteRowsOf(InstanceList(dependants, n, kDependantMaintenanceField), 5, name, SameName);
  }
  if (changed) ReturnModified = true;
  return true;
}

// A dependant with maintenance records: the user confirms the deletion.
bool ConfirmDependantDelete(int instance) {
  const TWorksheetSet* dependants = WorksheetSet(kDependantKind);
  auto holdsItems = [&](int field) {
    const TStringList* list = InstanceList(dependants, instance, field);
    return list != nullptr && list->Count() > 0;
  };
  std::string message;
  if (holdsItems(kMaintenanceActionField))
    message += std::string("\n\r") + "Maintenance action test information has been recorded for this dependant.";
  if (holdsItems(kDependantCapitalisedField))
    message += std::string("\n\r") + "The receipt of capitalised maintenance has been recorded for this dependant.";
  if (holdsItems(kDependantMaintenanceField))
    message += std::string("\n\r") + "The receipt of non-capitalised maintenance has been recorded for this dependant.";
  if (message.empty()) return true;
  return AskWarningYesNo(
      "Maintenance information has already entered, are you sure you want to proceed with this deletion?" + message);
}

}  // namespace

std::int32_t FtbNoBackStep() {
  if (FieldEmpty(kNoBackStepField)) return -1;
  // A text that is no whole number refuses nothing, rather than failing the
  // Prev button with a conversion error.
  return StrToIntDef(GetFieldText(kNoBackStepField), -1);
}

bool ConfirmFtbPersonDelete(int kind, int instance) {
  if (kind == kSpouseKind) return ConfirmSpouseDelete(instance);
  if (kind == kDependantKind) return ConfirmDependantDelete(instance);
  return true;
}

}  // namespace ftb
