// Step 11 of the claim: the periods in which the Tarvel paid the benefit
// directly. Blank is allowed; rows must be complete, apart and in order, and
// that is checked on Prev too.

#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/pages/forms/TQFTB_21.h"
#include "program/familybenefit/tables.h"
#include "program/shell/xgrid.h"

class TQFTB_21 final : public TQFTB_21Form {
 public:
  using TQFTB_21Form::TQFTB_21Form;

  void FormShow(TObject*) override {
    SetPageHandler(TChildFormEvent(this, &TQFTB_21::ChildFormYesNoClick), ftb::kClaimHandlers);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQFTB_21::CheckValid);
  }
  void XGrid1EnterCell(TObject*, int Col, int) override { HelpLbl->SetCurrentSection(Col); }

 private:
  void ChildFormYesNoClick(TObject*) { CurStep = 12; }
  void CheckValid(TObject*, bool&) {
    bool valid = ftb::CheckRequiredColumns(XGrid1, "", true);
    if (valid) valid = ftb::CheckNoOverlap(XGrid1, 0, 1, true);
    if (valid) valid = ftb::CheckDateOrder(XGrid1, 0, 1, true);
    MayLeavePage = valid;
  }
};

MORVANE_PAGE(TQFTB_21)
