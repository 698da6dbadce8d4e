// Item T4: the names of the health funds that have no identification code
// (fund ID "OTH"), typed into the last column of the policies (list 813);
// the other columns are shown for information. Leaving needs a name in
// every "OTH" row; Next goes on to the other tax offsets.

#include <algorithm>
#include <string>

#include "program/items/fields.h"
#include "program/items/healthrebate.h"
#include "program/items/pages/forms/TQR6_15.h"
#include "program/shell/pagepattern.h"

class TQR6_15 final : public TQR6_15Form {
 public:
  using TQR6_15Form::TQR6_15Form;

  // One row per policy; a short table gets a small grid.
  void ChildFormCreate(TObject*) override {
    const TStringList* list = GetFieldLst(health_rebate::kPolicies);
    const int policies = list != nullptr ? list->Count() / health_rebate::kColumns : 0;
    const int rows = std::max(policies, 1) + 1;
    XGrid1->SetRowCount(rows);
    if (rows <= 4) {
      XGrid1->SetWidth(428);
      XGrid1->SetHeight(rows * 20 + 26);
      // The columns are wider than the grid: its rows stay in view above the
      // horizontal scroll bar.
      XGrid1->SetHeight(rows * 20 + 26 + XGrid1->Height() - XGrid1->ClientHeight());
    }
  }
  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQR6_15::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQR6_15::LeaveCheck);
  }
  // Only a row of an "OTH" fund keeps a name.
  void XGrid1Click(TObject*) override {
    XGrid1->UnlockColumn(health_rebate::kOtherFundCol);
    const int row = XGrid1->Row();
    if (!IsOtherFund(row) && !XGrid1->Cells(health_rebate::kOtherFundCol, row).empty())
      XGrid1->SetCells(health_rebate::kOtherFundCol, row, "");
  }

 private:
  bool IsOtherFund(int row) const { return Trim(XGrid1->Cells(health_rebate::kFundCol, row)) == "OTH"; }
  void NextClick(TObject*) { MoveToPage(items::kOtherOffsetsPage); }
  void LeaveCheck(TObject*, bool&) {
    TLeaveCheck check;
    for (int row = 1; check.Active() && row < XGrid1->RowCount(); ++row) {
      if (IsOtherFund(row) && Trim(XGrid1->Cells(health_rebate::kOtherFundCol, row)).empty())
        check.Fault(
            "Please enter the Name of the private health fund insurance fund\rin the Other Fund Details column in "
            "the table.",
            XGrid1);
    }
  }
};

MORVANE_PAGE(TQR6_15)
