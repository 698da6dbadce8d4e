// Step 46 of the claim: the current person's non-capitalised maintenance
// per payer and period. The grid's table is the claimant's (1261) or the
// current spouse's row's (729), set when the page is created.

#include "program/engine/fieldstore.h"
#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/maintenance.h"
#include "program/familybenefit/maintenancepages.h"
#include "program/familybenefit/pages/forms/TQFTB_20.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"
#include "program/shell/textlbl.h"
#include "program/shell/xgrid.h"

namespace {

constexpr int kClaimantTable = 1261;
constexpr int kSpouseTable = 729;
constexpr int kMaintenanceAnswerField = 1106;
constexpr int kClaimantAnswerField = 1257;
}  // namespace

class TQFTB_20 final : public TQFTB_20Form {
 public:
  using TQFTB_20Form::TQFTB_20Form;

  void FormCreate(TObject*) override {
    const int spouse = ftb::CurrentSpouse();
    XGrid1->Tag = spouse == -1 ? kClaimantTable : kSpouseTable;
    if (spouse == -1) {
      ftb::SubstituteClaimant(Label1);
      return;
    }
    ftb::SubstituteSpouseName(Label1);
    FrameWnd->OpenWorksheetAt(ftb::kSpouseKind, spouse + 1);
    FrameWnd->ActionPanel->Hide();
  }
  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQFTB_20::ChildFormYesNoClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQFTB_20::FormClose);
  }
  void XGrid1EnterCell(TObject*, int Col, int) override { HelpLbl->SetCurrentSection(Col); }
  void XGrid1PicklistDropdown(TObject*, int Col, int, TStringList& Picklist) override {
    if (Col != 0) return;
    Picklist.Clear();
    if (const TStringList* payers = GetFieldLst(ftb::kPayerNamesField)) Picklist.AddStrings(payers);
  }
  void ButtonAddPayerClick(TObject*) override { ftb::AddPayer(); }

 private:
  bool TableValid(bool show) const {
    return ftb::CheckRequiredColumns(XGrid1, "", show) && ftb::CheckDateOrder(XGrid1, 1, 2, show);
  }
  void FormClose(TObject*, bool&) {
    if (ftb::ClaimGoingBack()) return;
    MayLeavePage = TableValid(true);
  }
  // The table passes its checks before the person counts as answered: the
  // leave check that follows then speaks.
  void ChildFormYesNoClick(TObject*) {
    if (ftb::ClaimGoingBack() || !MayLeavePage || !TableValid(false)) return;
    if (ftb::CurrentSpouse() == -1) {
      SetFieldStr(kClaimantAnswerField, "1", false);
      FrameWnd->SavePageToStore();
    } else {
      SetFieldStr(kMaintenanceAnswerField, "1", false);
      FrameWnd->StoreCurrentWorksheet();
    }
    ftb::RouteSpouseMaintenance();
  }
};

MORVANE_PAGE(TQFTB_20)
