// Step 1 of the claim: what family tax benefit is. Next goes on to step 2.

#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/pages/forms/TQFTB_50.h"

class TQFTB_50 final : public TQFTB_50Form {
 public:
  using TQFTB_50Form::TQFTB_50Form;

  void FormShow(TObject*) override { SetPageHandler(TChildFormEvent(this, &TQFTB_50::NextClick), ftb::kClaimHandlers); }

 private:
  void NextClick(TObject*) { CurStep = 2; }
};

MORVANE_PAGE(TQFTB_50)
