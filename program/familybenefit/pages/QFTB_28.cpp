// Step 14 of the claim: the claimant's periods overseas. A period without a
// return leads to the question whether the departure was permanent.

#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/overseas.h"
#include "program/familybenefit/pages/forms/TQFTB_28.h"
#include "program/familybenefit/tables.h"
#include "program/shell/xgrid.h"

class TQFTB_28 final : public TQFTB_28Form {
 public:
  using TQFTB_28Form::TQFTB_28Form;

  void FormShow(TObject*) override {
    SetPageHandler(TChildFormEvent(this, &TQFTB_28::ChildFormYesNoClick), ftb::kClaimHandlers);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQFTB_28::FinalCheck);
  }
  // The hint of the cell: the first period's departure, another departure, a return.
  void XGrid1EnterCell(TObject*, int Col, int Row) override {
    HelpLbl->SetCurrentSection(Col == 1 ? 3 : Row == 1 ? 1 : 2);
  }

 private:
  void ChildFormYesNoClick(TObject*) { CurStep = ftb::GridHasUnpairedRow(XGrid1) ? 15 : 16; }
  void FinalCheck(TObject*, bool&) { ftb::CheckOverseasPeriods(XGrid1, ftb::TOverseasTexts::kClaimant); }
};

MORVANE_PAGE(TQFTB_28)
