// Step 24 of the claim: the periods in which the claimant or a spouse
// received the blind rate. Only the order of each period's dates is checked,
// on Prev too.

#include <memory>

#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/pages/forms/TQFTB_43.h"
#include "program/familybenefit/tables.h"
#include "program/shell/xgrid.h"

class TQFTB_43 final : public TQFTB_43Form {
 public:
  using TQFTB_43Form::TQFTB_43Form;

  void FormShow(TObject*) override {
    SetPageHandler(TChildFormEvent(this, &TQFTB_43::ChildFormYesNoClick), ftb::kClaimHandlers);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQFTB_43::CheckVal);
  }
  void XGrid1EnterCell(TObject*, int Col, int) override { HelpLbl->SetCurrentSection(Col); }
  // The claimant, then every spouse by name, in row order.
  void XGrid1PicklistDropdown(TObject*, int, int, TStringList& Picklist) override {
    Picklist.Clear();
    Picklist.Add("You");
    std::unique_ptr<TStringList> spouses(ftb::ListWorksheetField(ftb::kSpouseKind, ftb::kNameField));
    Picklist.AddStrings(spouses.get());
  }

 private:
  void ChildFormYesNoClick(TObject*) { CurStep = 25; }
  void CheckVal(TObject*, bool&) { MayLeavePage = ftb::CheckDateOrder(XGrid1, 1, 2, true); }
};

MORVANE_PAGE(TQFTB_43)
