// Step 35 of the claim: another child? Yes opens a new dependant row.

#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/pages/forms/TQFTB_15.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

// Either answer saves the page first, then sets the edit to 0 for Yes or 1 for No and posts the
// next step: 26 for another child, 36 to go on.
class TQFTB_15 final : public TQFTB_15Form {
 public:
  using TQFTB_15Form::TQFTB_15Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    FrameWnd->SavePageToStore();
    if (AnsweredYes(Sender)) {
      TaxEditAllDependants->SetText("0");
      // Set before step 26 is posted, so that the step does not start on the dependant just
      // finished.
      ftb::SetCurrentDependant(-2);
      ftb::PostClaimStep(26);
      return;
    }
    TaxEditAllDependants->SetText("1");
    ftb::PostClaimStep(36);
  }
};

MORVANE_PAGE(TQFTB_15)
