// Step 39 of the claim: no payers were listed; did really nobody in the
// family receive maintenance? Yes marks it (1265) and goes on to the
// dependants' maintenance; No returns to the payer list.

#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/maintenance.h"
#include "program/familybenefit/pages/forms/TQFTB_34.h"
#include "program/shell/pagepattern.h"

class TQFTB_34 final : public TQFTB_34Form {
 public:
  using TQFTB_34Form::TQFTB_34Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    const bool yes = AnsweredYes(Sender);
    CheckBoxNoPayers->SetChecked(yes);
    if (yes)
      ftb::RouteMaintenancePayers();
    else
      CurStep = 38;
    ftb::PostClaimStep(CurStep);
  }
};

MORVANE_PAGE(TQFTB_34)
