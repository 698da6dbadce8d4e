// Step 30 of the claim: the current dependant does not qualify; the yellow
// text gives the reason that field 1292 records.

#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/pages/forms/TQFTB_12.h"
#include "program/familybenefit/tables.h"

class TQFTB_12 final : public TQFTB_12Form {
 public:
  using TQFTB_12Form::TQFTB_12Form;

  void FormShow(TObject*) override {
    SetPageHandler(TChildFormEvent(this, &TQFTB_12::ChildFormYesNoClick), ftb::kClaimHandlers);
    HelpLbl->SetCurrentSection(ftb::Step30Marker());
  }

 private:
  void ChildFormYesNoClick(TObject*) { CurStep = 35; }
};

MORVANE_PAGE(TQFTB_12)
