// Step 38 of the claim: everybody who paid maintenance to the claimant, a
// spouse or a dependant. Names once listed cannot be typed over; Next sorts
// them.

#include <memory>
#include <string>
#include <vector>

#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/maintenancepages.h"
#include "program/familybenefit/pages/forms/TQFTB_32.h"
#include "program/familybenefit/tables.h"
#include "program/shell/xgrid.h"

class TQFTB_32 final : public TQFTB_32Form {
 public:
  using TQFTB_32Form::TQFTB_32Form;

  void FormShow(TObject*) override {
    std::vector<std::string> names{"you"};
    std::unique_ptr<TStringList> spouses(ftb::ListWorksheetField(ftb::kSpouseKind, ftb::kNameField));
    for (int i = 0; i < spouses->Count(); ++i) names.push_back(spouses->Strings(i));
    for (const std::string& name : ftb::MaintenanceDependantNames()) names.push_back(name);
    ftb::FillNameLines(RichEdit1, "AllNames", names, "");
    PageNextHook = TChildFormEvent(this, &TQFTB_32::ChildFormYesNoClick);
  }
  void RichEdit1Enter(TObject*) override {
    if (XGrid1->CanFocus()) XGrid1->SetFocus();
  }
  void XGrid1EnterCell(TObject*, int Col, int Row) override {
    XGrid1->SetColumnProtected(Col, !XGrid1->Cells(Col, Row).empty());
  }
  void XGrid1KeyDown(TObject*, WORD& Key, TShiftState Shift) override {
    if (!XGrid1->ColumnProtected(XGrid1->Col())) return;
    if (Key == VK_TAB || Key == VK_SHIFT || Key == VK_CONTROL || Key == VK_MENU) return;
    // A key pressed with Alt is the frame's accelerator (Alt+N for Next), not typing.
    if (Shift.Contains(ssAlt)) return;
    Key = 0;
    ShowErrorBox(
        "You cannot delete or edit records already in this table.\r\rIf you have added a payer incorrectly, and you "
        "do not enter their name in later screens Morvane will ignore the incorrect payer.");
  }

 private:
  void ChildFormYesNoClick(TObject*) {
    SortGridRows(XGrid1, "0");
    if (FrameGoingBack()) return;
    bool named = false;
    for (int r = 1; r < XGrid1->RowCount(); ++r) named = named || !XGrid1->Cells(0, r).empty();
    CurStep = named ? 41 : 39;
  }
};

MORVANE_PAGE(TQFTB_32)
