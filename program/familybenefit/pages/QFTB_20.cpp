// Step 46 of the claim: the current person's non-capitalised maintenance
// per payer and period. The grid's table is the claimant's (1261) or the
// current spouse's row's (729), set when the page is created.

#include "program/familybenefit/fields.h"
#include "program/familybenefit/maintenance.h"
#include "program/familybenefit/pages/forms/TQFTB_20.h"
#include "program/familybenefit/pages/maintenancegrid.h"

class TQFTB_20 final : public ftb::TPersonMaintenancePage<TQFTB_20Form, 1261, 729> {
 public:
  using TPersonMaintenancePage::TPersonMaintenancePage;

  void FormShow(TObject* Sender) override {
    SetPageHandler(TChildFormEvent(this, &TQFTB_20::ChildFormYesNoClick), ftb::kClaimHandlers);
    TPersonMaintenancePage::FormShow(Sender);
  }

 private:
  // The table passes its checks before the person counts as answered: the
  // leave check that follows then speaks.
  void ChildFormYesNoClick(TObject*) {
    if (!MayLeavePage || !TableValid(false)) return;
    if (ftb::CurrentSpouse() == -1) {
      SetFieldStr(ftb::kSpouseMaintenanceAnswerField, "1", false);
      FrameWnd->SavePageToStore();
    } else {
      SetFieldStr(ftb::kMaintenanceAnswerField, "1", false);
      FrameWnd->StoreCurrentWorksheet();
    }
    ftb::RouteSpouseMaintenance();
  }
};

MORVANE_PAGE(TQFTB_20)
