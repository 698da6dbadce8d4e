// Step 55 of the claim: the current dependant's non-capitalised maintenance,
// per recipient, payer and period. "Add Payer" adds a name to the payer list.

#include "program/familybenefit/fields.h"
#include "program/familybenefit/pages/forms/TQFTB_17.h"
#include "program/familybenefit/pages/maintenancegrid.h"

class TQFTB_17 final : public ftb::TDependantMaintenancePage<TQFTB_17Form> {
 public:
  using TDependantMaintenancePage::TDependantMaintenancePage;

  void FormShow(TObject* Sender) override {
    SetPageHandler(TChildFormEvent(this, &TQFTB_17::ChildFormYesNoClick), ftb::kClaimHandlers);
    TDependantMaintenancePage::FormShow(Sender);
  }
  void XGrid1EnterCell(TObject*, int Col, int) override { HelpLbl->SetCurrentSection(Col); }

 private:
  // The table passes its checks before the dependant counts as answered:
  // the leave check that follows then speaks.
  void ChildFormYesNoClick(TObject*) {
    if (!MayLeavePage || !TableValid(false)) return;
    SetFieldStr(ftb::kMaintenanceAnswerField, "1", false);
    FrameWnd->StoreCurrentWorksheet();
    ftb::RouteAfterDependantAnswer(56);
  }
};

MORVANE_PAGE(TQFTB_17)
