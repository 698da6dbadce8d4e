// Step 26 of the claim: one dependant's details, one row of the dependant
// table, edited in the frame's worksheet panel, with the two overseas
// questions. Once its check has run, Prev is refused here. The dependant's
// age and study decide whether the income page follows; answers that make
// the overseas periods irrelevant delete them with the user's consent.

#include <string>

#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/fields.h"
#include "program/familybenefit/pages/forms/TQFTB_09.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQFTB_09 final : public TQFTB_09Form {
 public:
  using TQFTB_09Form::TQFTB_09Form;

  // The dependant asked for opens: the first row when none is current and
  // rows exist, a new row after "another child".
  void FormCreate(TObject*) override {
    int dependant = ftb::CurrentDependant();
    if (dependant == -1 && LastWorksheetNo(ftb::kDependantKind) > 0) dependant = 0;
    if (dependant == -2) dependant = -1;
    ftb::SetCurrentDependant(dependant);
    if (dependant == -1)
      FrameWnd->OpenWorksheetList(ftb::kDependantKind);
    else
      FrameWnd->OpenWorksheetAt(ftb::kDependantKind, dependant + 1);
  }
  void FormShow(TObject*) override {
    ShowWorksheetPanel();
    PageNextHook = TChildFormEvent(this, &TQFTB_09::ChildFormYesNoClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQFTB_09::CheckValid);
    SetFieldChecked(ftb::kDependantsVisitedField);
  }
  void FormDestroy(TObject*) override { FrameWnd->ActionPanel->Hide(); }
  void NameChange(TObject*) override { DependantNameLine(); }
  void PageClick(TObject*) override { DependantNameLine(); }

 private:
  static constexpr int kDependantOverseasPeriods[] = {ftb::kDependantOverseasField};

  bool BirthDateBlank() const {
    const std::string birth = Trim(TaxEdit713->Text());
    return birth.empty() || birth == "/  /";
  }
  // The display name: the names joined by single blanks and the date of
  // birth in brackets; empty until the family name and the date are there.
  void DependantNameLine() {
    if (Trim(TaxEdit741->Text()).empty() || BirthDateBlank()) {
      TaxEditName->SetText("");
      return;
    }
    TaxEditName->SetText(TaxEdit711->Text() + " " + TaxEdit712->Text() + " " + TaxEdit741->Text() + " (" +
                         TaxEdit713->Text() + ")");
  }

  void ChildFormYesNoClick(TObject*) {
    if (!MayLeavePage || ftb::EditBlank(TaxEdit741) || ftb::EditBlank(TaxEdit713) || !ftb::ScreenHasData()) {
      CurStep = 35;
      return;
    }
    DependantNameLine();
    const int dependant = FrameWnd->CurrentWorksheetNo - 1;
    ftb::SetCurrentDependant(dependant);
    FrameWnd->StoreCurrentWorksheet();
    if (!ftb::RouteDependantIncome(dependant)) return;
    if (RadioButton748->Checked() && RadioButton749->Checked()) {
      CurStep = 27;
      return;
    }
    const int chosen = CurStep;
    const bool cleared = ftb::ClearFieldsAfterConfirm(
        kDependantOverseasPeriods, "Data deletion pending", "", false,
        "As you have not answered \"Yes\" to both the questions relating to overseas travel, any time you spent "
        "overseas by this dependant will not affect your FTB claim. The information you have allreay entered in the "
        "overseas travel table (on the next screen) will be deleted. \r\rIf you wish to continue with this deletion "
        "select \"Yes\". Select \"No\" and set the answer to both overseas questions to \"Yes\" before proceeding if "
        "you wish to save the information you have already entered in the overseas periods table.");
    if (!cleared) {
      CurStep = 26;
      MayLeavePage = false;
      return;
    }
    // The periods left the row's area: the row is written again without them.
    FrameWnd->StoreCurrentWorksheet();
    CurStep = chosen;
  }

  // Runs on Prev too.
  void CheckValid(TObject*, bool&) {
    ftb::SetFtbNoBackStep(26);
    DependantNameLine();
    if (ftb::ScreenHasData()) {
      TLeaveCheck check = ftb::ClaimCheck(true);
      ftb::RequireEdit(check, TaxEdit741, "Please enter this dependant's \"Family Name\".");
      ftb::RequireEdit(check, TaxEdit711, "Please enter this dependant's \"Given Name\".");
      ftb::RequireYesNo(check, RadioButton735, RadioButton736, "Please enter this dependant's \"Sex\".");
      ftb::RequireEdit(check, TaxEdit713, "Please enter this dependant's \"Date of Birth\"");
      ftb::RequireYesNo(check, RadioButton734, RadioButton737,
                        "Please enter whether this dependant was in full time education for the whole year.");
      const char* const overseas = "Please answer both questions pertaining to travel overseas.";
      ftb::RequireYesNo(check, RadioButton748, RadioButton1100, overseas);
      ftb::RequireYesNo(check, RadioButton749, RadioButton1102, overseas);
    }
    if (MayLeavePage) ftb::SetCurrentDependant(FrameWnd->CurrentWorksheetNo - 1);
  }
};

MORVANE_PAGE(TQFTB_09)
