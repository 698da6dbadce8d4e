// Step 3 of the claim: the nine steps ahead, each a help link. Next goes on
// to the claim's first navigation page.

#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/pages/forms/TQFTB_51.h"

class TQFTB_51 final : public TQFTB_51Form {
 public:
  using TQFTB_51Form::TQFTB_51Form;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQFTB_51::NextClick); }

 private:
  void NextClick(TObject*) {
    if (ftb::ClaimGoingBack()) return;
    CurStep = 4;
  }
};

MORVANE_PAGE(TQFTB_51)
