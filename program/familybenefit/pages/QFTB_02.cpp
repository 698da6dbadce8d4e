// Step 5 of the claim: FTB already claimed in full for the whole year
// elsewhere. Yes deletes the claim's data (asked when there is some) and
// leaves the claim.

#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/pages/forms/TQFTB_02.h"
#include "program/shell/pagepattern.h"

class TQFTB_02 final : public TQFTB_02Form {
 public:
  using TQFTB_02Form::TQFTB_02Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (ftb::ClaimGoingBack()) return;
    if (AnsweredYes(Sender))
      ftb::DeleteAllAndLeave();
    else
      ftb::PostClaimStep(CurStep + 1);
  }
};

MORVANE_PAGE(TQFTB_02)
