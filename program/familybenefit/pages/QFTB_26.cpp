// Step 2 of the claim: whether to claim at all. No deletes the claim's data
// (asked when there is some) and leaves the claim.

#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/pages/forms/TQFTB_26.h"
#include "program/shell/pagepattern.h"

class TQFTB_26 final : public TQFTB_26Form {
 public:
  using TQFTB_26Form::TQFTB_26Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this, ftb::kClaimHandlers); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender))
      ftb::PostClaimStep(3);
    else
      ftb::DeleteAllAndLeave();
  }
};

MORVANE_PAGE(TQFTB_26)
