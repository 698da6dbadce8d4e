// The claim's navigator: the side list of the sections reached, the jump to a
// chosen section, and the deletion of the whole claim.

#include "program/familybenefit/navigator.h"

#include <array>
#include <cstdint>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/familybenefit/fields.h"
#include "program/familybenefit/maintenance.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"

namespace ftb {

namespace {

constexpr TNavLookup kNavLookup[] = {
    {"Start of FTB", 1},           {"Your residency", 9},         {"Tarvel periods", 11},
    {"Your details", 13},          {"Dependant details", 26},     {"List of maintenance payers", 38},
    {"Special circumstances", 23}, {"Validate and complete", 57},
};

constexpr std::array<int, 70> MakeFtbDataFields() {
  std::array<int, 70> ids{};
  std::size_t n = 0;
  for (int id = 1231; id <= 1299; ++id)
    if (id != kResidentAllYearField && id != kErrorListPickField && id != kNoBackStepField) ids[n++] = id;
  for (int id : {773, 770, 771, 777}) ids[n++] = id;
  return ids;
}
constexpr std::array<int, 70> kFtbDataFields = MakeFtbDataFields();

TStrings* NavigatorItems() { return FrameWnd->ListBoxFFS->Items(); }

int SpouseRows() { return LastWorksheetNo(kSpouseKind); }

}  // namespace

const std::span<const TNavLookup> NavLookup{kNavLookup};
const std::span<const int> FtbDataFields{kFtbDataFields};

bool AddNavigatorItemIfPresent(int fieldId, const std::string& name) {
  if (GetFieldText(fieldId).empty()) return false;
  AddNavigatorItem(name);
  return true;
}

void AddNavigatorItem(const std::string& name) { NavigatorItems()->Add(name); }

void BuildFtbNavigatorList() {
  NavigatorItems()->Clear();
  AddNavigatorItem("Start of FTB");
  // Both entries rest on the residency answer.
  bool open = AddNavigatorItemIfPresent(kResidentAllYearField, "Your residency");
  if (open) open = AddNavigatorItemIfPresent(kResidentAllYearField, "Tarvel periods");
  if (open) open = AddNavigatorItemIfPresent(kTaxFreePensionsField, "Your details");
  if (open) open = AddNavigatorItemIfPresent(kMaritalHistoryAnswerField, "Spouse / former spouse(s)");
  if (open && SpouseRows() > 0) AddNavigatorItem("Marital status / agreed %");
  if (open) {
    if (FieldChecked(kBlindPensionField) || FieldChecked(kBlindRateOtherField))
      AddNavigatorItem("Special circumstances");
    else
      open = false;
  }
  if (open) {
    // Dependants come once the spouses are done: no further spouse, or none.
    if (FieldChecked(kDependantsVisitedField) &&
        (GetFieldText(kAnotherSpouseField) == "1" || GetFieldText(kMaritalHistoryAnswerField) == "0"))
      AddNavigatorItem("Dependant details");
    else
      open = false;
  }
  if (open && (GetFieldLst(kPayerNamesField) != nullptr || FieldChecked(kNoPayersField)))
    AddNavigatorItem("List of maintenance payers");
  int missing = -1;
  if (open) {
    if (FindMissingMaintenance(kSpouseKind, missing, true))
      AddNavigatorItem("Spousal maintenance");
    else
      open = false;
  }
  if (open) {
    // A dependant still without its maintenance answer leaves the claim
    // incomplete, as any other open point does.
    if (FindMissingMaintenance(kDependantKind, missing, true)) {
      AddNavigatorItem("Dependant maintenance");
      AddNavigatorItem("Validate and complete");
    } else {
      open = false;
    }
  }
  if (!open) AddNavigatorItem(kClaimNotComplete);
}

void FtbNavigatorJump(const std::string& name) {
  const std::int32_t shownStep = CurStep;
  const TStrings* items = NavigatorItems();
  const std::string last = items->Count() >= 2 ? items->Strings(items->Count() - 2) : std::string();
  if (name == kClaimNotComplete) {
    ShowInfo("Your FTB claim is not complete.\rYou should keep working forward from \"" + last +
             "\" to complete this claim.");
  } else {
    CurStep = -1;
  }
  if (name == "Spouse / former spouse(s)") {
    CurStep = SpouseRows() == 0 ? 17 : 18;
  } else if (name == "Marital status / agreed %") {
    CurStep = SpouseRows() < 2 ? 20 : 21;
  } else if (name == "Dependant maintenance") {
    RouteMaintenancePayers();
  } else if (name == "Spousal maintenance") {
    RouteAfterSpouses();
  } else if (name == "Dependant details") {
    CurStep = 26;
    // The details page then opens the first dependant.
    SetCurrentDependant(-1);
  } else if (name == "List of maintenance payers") {
    CurStep = 38;
  }
  if (CurStep == -1) {
    for (const TNavLookup& entry : NavLookup) {
      if (name == entry.Name) {
        CurStep = entry.Step;
        break;
      }
    }
  }
  // A name the navigator never lists (an empty choice) keeps the page.
  if (CurStep == -1) CurStep = shownStep;
  SetFtbNoBackStep(CurStep);
}

void HideFtbNavigator() { FrameWnd->ShowSidePanel(""); }

namespace {

std::vector<int> FilledFtbFields() {
  std::vector<int> filled;
  for (int id : FtbDataFields)
    if (!FieldEmpty(id)) filled.push_back(id);
  return filled;
}

void ClearFields(const std::vector<int>& fields) {
  for (int id : fields) ClearField(id);
  ClearPageHistory();
}

}  // namespace

bool DeleteAllFtbData() {
  const std::vector<int> filled = FilledFtbFields();
  if (filled.empty()) return true;
  if (!AskYesNoBox("You have previously entered FTB data, are you sure you want to continue with this deletion?\r"
                   "If you select \"Yes\" all FTB data will be lost.",
                   "Warning You Are About to Delete Data"))
    return false;
  ClearFields(filled);
  return true;
}

void ClearAllFtbData() { ClearFields(FilledFtbFields()); }

}  // namespace ftb
