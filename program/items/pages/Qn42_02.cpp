// Parent, spouse's parent or invalid relative offset: the dependants, each
// with the type, the separate net income and the days maintained. Every
// named row needs all three, also when the interview goes back.

#include "platform/vcl/stringtable.h"
#include "program/items/pages/forms/TQ42_02.h"
#include "program/items/pages/parentpages.h"

class TQ42_02 final : public TQ42_02Form {
 public:
  using TQ42_02Form::TQ42_02Form;

  // The column hints, by the numbers the grid's columns give.
  void FormCreate(TObject*) override {
    RegisterStringResource(1780, "Enter the name of your parent, your spouse's parent or the invalid relative.");
    RegisterStringResource(1781, "Enter P for a parent or spouse's parent, or I for an invalid relative.");
    RegisterStringResource(1782, "Enter the dependant's separate net income (SNI) for 2000-2001.");
    RegisterStringResource(1783, "Enter the number of days you maintained the dependant. If whole year, enter 365.");
  }
  void FormShow(TObject*) override { PageLeaveCheck = TPageLeaveCheckEvent(this, &TQ42_02::LeaveCheck); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }

 private:
  void LeaveCheck(TObject*, bool&);
};

void TQ42_02::LeaveCheck(TObject*, bool&) {
  static constexpr struct {
    int col;
    const char* message;
  } kColumns[] = {{1, "Type column must be completed."},
                  {2, "SNI columne must be completed"},
                  {3, "Number of days column must be completed"}};
  TLeaveCheck check(TLeaveCheck::kStopAtFirst, true);
  for (int row = XGrid1->FixedRows(); check.Active() && row < XGrid1->RowCount(); ++row) {
    if (!parent_offset::Named(XGrid1, row)) continue;
    for (const auto& column : kColumns) {
      if (check.Active() && Trim(XGrid1->Cells(column.col, row)).empty())
        parent_offset::FaultAtCellBox(check, column.message, XGrid1, column.col, row);
    }
  }
}

MORVANE_PAGE(TQ42_02)
