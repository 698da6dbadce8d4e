// Step 45 of the claim: the current person's capitalised maintenance
// per payer and period. The grid's table is the claimant's (1260) or the
// current spouse's row's (728), set when the page is created.

#include "program/engine/fieldstore.h"
#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/maintenance.h"
#include "program/familybenefit/maintenancepages.h"
#include "program/familybenefit/pages/forms/TQFTB_19a.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"
#include "program/shell/textlbl.h"
#include "program/shell/xgrid.h"

namespace {

constexpr int kClaimantTable = 1260;
constexpr int kSpouseTable = 728;
}  // namespace

class TQFTB_19a final : public TQFTB_19aForm {
 public:
  using TQFTB_19aForm::TQFTB_19aForm;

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
  void FormShow(TObject*) override { PageLeaveCheck = TPageLeaveCheckEvent(this, &TQFTB_19a::FormClose); }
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
};

MORVANE_PAGE(TQFTB_19a)
