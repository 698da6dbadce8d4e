// Step 6 of the claim: the basic eligibility criteria. No deletes the
// claim's data (asked when there is some) and leaves the claim.

#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/pages/forms/TQFTB_01.h"
#include "program/shell/pagepattern.h"

class TQFTB_01 final : public TQFTB_01Form {
 public:
  using TQFTB_01Form::TQFTB_01Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this, ftb::kClaimHandlers); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender))
      ftb::PostClaimStep(CurStep + 1);
    else
      ftb::DeleteAllAndLeave();
  }
};

MORVANE_PAGE(TQFTB_01)
