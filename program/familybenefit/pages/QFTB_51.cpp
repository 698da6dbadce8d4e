// Step 3 of the claim: the nine steps ahead, each a help link. Next goes on
// to the claim's first navigation page.

#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/pages/forms/TQFTB_51.h"

class TQFTB_51 final : public TQFTB_51Form {
 public:
  using TQFTB_51Form::TQFTB_51Form;

  void FormShow(TObject*) override { SetPageHandler(TChildFormEvent(this, &TQFTB_51::NextClick), ftb::kClaimHandlers); }

 private:
  void NextClick(TObject*) { CurStep = 4; }
};

MORVANE_PAGE(TQFTB_51)
