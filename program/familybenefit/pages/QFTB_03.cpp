// Step 7 of the claim: income support, rent assistance or a low family
// income. Yes deletes the claim's data (asked when there is some) and leaves
// the claim.

#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/pages/forms/TQFTB_03.h"
#include "program/shell/pagepattern.h"

class TQFTB_03 final : public TQFTB_03Form {
 public:
  using TQFTB_03Form::TQFTB_03Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (ftb::ClaimGoingBack()) return;
    if (AnsweredYes(Sender))
      ftb::DeleteAllAndLeave();
    else
      ftb::PostClaimStep(8);
  }
};

MORVANE_PAGE(TQFTB_03)
