// Step 10 of the claim: the residency table over the whole year. A table that
// shows no resident day, or no table at all, means no claim: after the user
// confirms, the claim's data goes (without a further question), the hidden
// check 1267 is ticked and the claim is left.

#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/fields.h"
#include "program/familybenefit/navigator.h"
#include "program/familybenefit/pages/forms/TQFTB_37.h"
#include "program/familybenefit/tables.h"
#include "program/shell/pagepattern.h"
#include "program/shell/xgrid.h"

class TQFTB_37 final : public TQFTB_37Form {
 public:
  using TQFTB_37Form::TQFTB_37Form;

  // A residency answer of another kind starts the grid empty.
  void FormCreate(TObject*) override {
    if (FieldKind(ftb::kResidencyTableField) != fkList) ClearField(ftb::kResidencyTableField);
  }
  void FormShow(TObject*) override {
    SetPageHandler(TChildFormEvent(this, &TQFTB_37::ChildFormYesNoClick), ftb::kClaimHandlers);
    HelpLbl->SetCurrentSection(0);
  }
  void XGrid1Click(TObject*) override { SelectColumnHelp(HelpLbl, XGrid1->Col(), 0); }

 private:
  // Some row says resident on a day of the income year.
  static bool ResidentDuringYear(const TXGrid* grid) {
    for (int r = 1; r < grid->RowCount(); ++r) {
      int start = 0;
      int end = 0;
      if (grid->Cells(0, r) == "Australian resident" && ftb::ClaimDay(grid->Cells(1, r), start) &&
          ftb::ClaimDay(grid->Cells(2, r), end) && start <= ftb::kYearEnd && end >= ftb::kYearStart)
        return true;
    }
    return false;
  }

  static constexpr const char* kNotResidentText =
      "The data you have entered indicates you were not an Australian resident at any stage throughout the income "
      "year. Are you sure you wish to continue?\r\n\r\nIf this information is correct and you were not an Australian "
      "resident for social security purposes you will not be eligible for family tax benefit.\r\n\r\nIf this is "
      "correct and you wish to continue select \"Yes\". All FTB data will be deleted and you will be taken to the "
      "next section of Morvane. If this is incorrect (you were an Australian resident for social security purposes "
      "at some stage) select \"No\" and enter your residency information in the table.";

  static constexpr const char* kEmptyTableText =
      "You have not entered any data in the residency grid. Are you sure you wish to continue?\r\n\r\nLeaving this "
      "grid blank indicates you were not an Australian resident for social security purposes at any time during the "
      "income year 1 July 2000 to 30 June 2001. This being the case you will not be eligible for family tax "
      "benefit.\r\n\r\nIf this is correct and you wish to continue select \"Yes\". All FTB data will be deleted and "
      "you will be taken to the next section of Morvane. If this is incorrect (you were an Australian resident for "
      "social security purposes) select \"No\" and enter your residency information in the table.";

  void ChildFormYesNoClick(TObject*) {
    if (ftb::GridHasData(XGrid1)) {
      if (!ftb::CheckPeriodTable(XGrid1, 1, 2, true, "", ftb::kYearStart, ftb::kYearEnd)) {
        MayLeavePage = false;
        return;
      }
      CurStep = 11;
      if (ResidentDuringYear(XGrid1)) return;
      ConfirmNoClaim(kNotResidentText);
      return;
    }
    ConfirmNoClaim(kEmptyTableText);
  }

  // Resident at no time: the claim is left once the user confirms it.
  void ConfirmNoClaim(const char* text) {
    if (!AskYesNoBox(text, "Warning")) {
      MayLeavePage = false;
      return;
    }
    ftb::ClearAllFtbData();
    CheckBoxNotOz->SetChecked(true);
    CurSection = ftb::kAfterClaimSection;
    CurStep = 1;
  }
};

MORVANE_PAGE(TQFTB_37)
