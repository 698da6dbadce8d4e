// Steps 37, 40 and 49 of the claim: maintenance information is not needed,
// for anybody (37), for the spouses (40) or for the dependants (49).

#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/pages/forms/TQFTB_33.h"
#include "program/shell/textlbl.h"

class TQFTB_33 final : public TQFTB_33Form {
 public:
  using TQFTB_33Form::TQFTB_33Form;

  void FormShow(TObject*) override {
    TextLbl1->SetCurrentSection(CurStep == 37 ? 2 : CurStep == 40 ? 0 : 1);
    SetPageHandler(TChildFormEvent(this, &TQFTB_33::ChildFormYesNoClick), ftb::kClaimHandlers);
  }

 private:
  void ChildFormYesNoClick(TObject*) { CurStep = CurStep == 40 ? 48 : 57; }
};

MORVANE_PAGE(TQFTB_33)
