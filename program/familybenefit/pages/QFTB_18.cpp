// Step 54 of the claim: the current dependant's capitalised maintenance (capital items given in lieu of maintenance),
// per recipient, payer and period. "Add Payer" adds a name to the payer list.

#include <memory>

#include "program/engine/fieldstore.h"
#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/maintenancepages.h"
#include "program/familybenefit/pages/forms/TQFTB_18.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"
#include "program/shell/textlbl.h"
#include "program/shell/xgrid.h"

namespace {

constexpr int kPayerColumn = 1;

}  // namespace

class TQFTB_18 final : public TQFTB_18Form {
 public:
  using TQFTB_18Form::TQFTB_18Form;

  void FormCreate(TObject*) override {
    ftb::SubstituteDependantName(Label1);
    FrameWnd->OpenWorksheetAt(ftb::kDependantKind, ftb::CurrentDependant() + 1);
    FrameWnd->ActionPanel->Hide();
  }
  void FormShow(TObject*) override { PageLeaveCheck = TPageLeaveCheckEvent(this, &TQFTB_18::FormClose); }
  void XGrid1EnterCell(TObject*, int Col, int) override { HelpLbl->SetCurrentSection(Col + 1); }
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
};

MORVANE_PAGE(TQFTB_18)
