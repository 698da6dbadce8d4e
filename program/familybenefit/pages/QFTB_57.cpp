// Step 47 of the claim: everybody's spousal maintenance is in. Yes goes on
// to the next section of the claim; No returns to the claimant's question.

#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/pages/forms/TQFTB_57.h"
#include "program/familybenefit/tables.h"
#include "program/shell/pagepattern.h"

class TQFTB_57 final : public TQFTB_57Form {
 public:
  using TQFTB_57Form::TQFTB_57Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      ftb::PostClaimStep(48);
      return;
    }
    ftb::SetCurrentSpouse(-1);
    ftb::PostClaimStep(43);
  }
};

MORVANE_PAGE(TQFTB_57)
