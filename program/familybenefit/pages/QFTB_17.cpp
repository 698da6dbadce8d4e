// Step 55 of the claim: the current dependant's non-capitalised maintenance,
// per recipient, payer and period. "Add Payer" adds a name to the payer list.

#include <memory>

#include "program/engine/fieldstore.h"
#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/maintenancepages.h"
#include "program/familybenefit/pages/forms/TQFTB_17.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"
#include "program/shell/textlbl.h"
#include "program/shell/xgrid.h"

namespace {

constexpr int kMaintenanceAnswerField = 1106;
constexpr int kPayerColumn = 1;

}  // namespace

class TQFTB_17 final : public TQFTB_17Form {
 public:
  using TQFTB_17Form::TQFTB_17Form;

  void FormCreate(TObject*) override {
    ftb::SubstituteDependantName(Label1);
    FrameWnd->OpenWorksheetAt(ftb::kDependantKind, ftb::CurrentDependant() + 1);
    FrameWnd->ActionPanel->Hide();
  }
  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQFTB_17::ChildFormYesNoClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQFTB_17::FormClose);
  }
  void XGrid1EnterCell(TObject*, int Col, int) override { HelpLbl->SetCurrentSection(Col); }
  // Recipients: "You", then every spouse by name; payers: the payer list.
  void XGrid1PicklistDropdown(TObject*, int Col, int, TStringList& Picklist) override {
    Picklist.Clear();
    if (Col == kPayerColumn) {
      if (const TStringList* payers = GetFieldLst(ftb::kPayerNamesField)) Picklist.AddStrings(payers);
      return;
    }
    Picklist.Add("You");
    std::unique_ptr<TStringList> spouses(ftb::ListWorksheetField(ftb::kSpouseKind, ftb::kNameField));
    Picklist.AddStrings(spouses.get());
  }
  void ButtonAddPayerClick(TObject*) override {
    if (ftb::AddPayer()) XGrid1->EnterCell(0, XGrid1->Row());
  }

 private:
  bool TableValid(bool show) const {
    return ftb::CheckRequiredColumns(XGrid1, "", show) && ftb::CheckDateOrder(XGrid1, 2, 3, show);
  }
  void FormClose(TObject*, bool&) {
    if (ftb::ClaimGoingBack()) return;
    MayLeavePage = TableValid(true);
  }
  // The table passes its checks before the dependant counts as answered:
  // the leave check that follows then speaks.
  void ChildFormYesNoClick(TObject*) {
    if (ftb::ClaimGoingBack() || !MayLeavePage || !TableValid(false)) return;
    SetFieldStr(kMaintenanceAnswerField, "1", false);
    FrameWnd->StoreCurrentWorksheet();
    ftb::RouteAfterDependantAnswer(56);
  }
};

MORVANE_PAGE(TQFTB_17)
