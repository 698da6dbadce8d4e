// Step 23 of the claim: did the claimant or a spouse receive the blind rate?
// The hidden checks keep the answer as Yes (1290) and No (1299). No deletes
// the periods already entered once the user agrees; declining keeps the user
// here, the answer already switched to No.

#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/fields.h"
#include "program/familybenefit/pages/forms/TQFTB_42.h"
#include "program/familybenefit/tables.h"
#include "program/shell/pagepattern.h"

class TQFTB_42 final : public TQFTB_42Form {
 public:
  using TQFTB_42Form::TQFTB_42Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this, ftb::kClaimHandlers); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      CheckBoxBlindY->SetChecked(true);
      CurStep = 24;
    } else {
      CheckBoxBlindY->SetChecked(false);
      if (ftb::ClearFieldsAfterConfirm(
              kBlindPeriods, "Periods already entered", "", false,
              "You have already entered periods in which you or your spouse were in receipt of the blind rate of "
              "social security pension or the blind rate of service pension or income support supplement. As you "
              "have selected \"No\", this information will now be deleted.\r\rAre you sure you wish to continue?"))
        CurStep = 25;
    }
    CheckBoxBlindN->SetChecked(!CheckBoxBlindY->Checked());
    ftb::PostClaimStep(CurStep);
  }

 private:
  static constexpr int kBlindPeriods[] = {ftb::kBlindPeriodsField};
};

MORVANE_PAGE(TQFTB_42)
