// Step 13 of the claim: the claimant's income that the return does not hold
// and the two overseas questions. Two Yes answers lead to the period table;
// otherwise its rows no longer matter and go, with the user's consent.

#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/fields.h"
#include "program/familybenefit/pages/forms/TQFTB_05.h"
#include "program/familybenefit/tables.h"

class TQFTB_05 final : public TQFTB_05Form {
 public:
  using TQFTB_05Form::TQFTB_05Form;

  void FormShow(TObject*) override {
    SetPageHandler(TChildFormEvent(this, &TQFTB_05::ChildFormYesNoClick), ftb::kClaimHandlers);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQFTB_05::CheckValid);
  }

 private:
  static constexpr int kOverseasPeriods[] = {ftb::kClaimantOverseasField};

  void ChildFormYesNoClick(TObject*) {
    if (RadioButton1->Checked() && RadioButton3->Checked()) {
      CurStep = 14;
      return;
    }
    const bool cleared = ftb::ClearFieldsAfterConfirm(
        kOverseasPeriods, "Data deletion pending", "", false,
        "As you have not answered \"Yes\" to both the questions relating to overseas travel, any time you spent "
        "overseas will not affect your FTB claim. The information you have allreay entered in the overseas travel "
        "table (on the next screen) will be deleted. \r\rIf you wish to continue with this deletion select \"Yes\". "
        "Select \"No\" and set the answer to both overseas questions to \"Yes\" before proceeding if you wish to "
        "save the information you have already entered in the overseas periods table.");
    CurStep = cleared ? 16 : 13;
  }
  void CheckValid(TObject*, bool&) {
    TLeaveCheck check = ftb::ClaimCheck();
    const char* const income = "Please enter a value (which may be zero) in all income and expenditure fields.";
    ftb::RequireEdit(check, TaxEdit1, income);
    ftb::RequireEdit(check, TaxEdit2, income);
    ftb::RequireEdit(check, TaxEdit3, income);
    const char* const overseas = "Please answer both Yes / No questions regarding overseas travel";
    ftb::RequireYesNo(check, RadioButton2, RadioButton1, overseas);
    ftb::RequireYesNo(check, RadioButton4, RadioButton3, overseas);
  }
};

MORVANE_PAGE(TQFTB_05)
