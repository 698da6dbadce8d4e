// Step 56 of the claim: every dependant's maintenance is in. Yes goes on;
// No returns to the first dependant's maintenance question.

#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/pages/forms/TQFTB_56.h"
#include "program/familybenefit/tables.h"
#include "program/shell/pagepattern.h"

class TQFTB_56 final : public TQFTB_56Form {
 public:
  using TQFTB_56Form::TQFTB_56Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      ftb::PostClaimStep(57);
      return;
    }
    ftb::SetCurrentDependant(-1);
    ftb::PostClaimStep(51);
  }
};

MORVANE_PAGE(TQFTB_56)
