// Parent, spouse's parent or invalid relative offset: the taxpayer's share
// of each dependant's maintenance. The names follow the dependants' grid
// row by row; others' share is what the taxpayer's leaves of 100.

#include "platform/vcl/stringtable.h"
#include "program/engine/listops.h"
#include "program/items/pages/forms/TQ42_04.h"
#include "program/items/pages/parentpages.h"
#include "program/items/parentoffset.h"

class TQ42_04 final : public TQ42_04Form {
 public:
  using TQ42_04Form::TQ42_04Form;

  void FormCreate(TObject*) override {
    RegisterStringResource(1791, "Enter the percentage of the dependant's maintenance that you contributed.");
  }
  void FormShow(TObject*) override;
  void XGrid1Enter(TObject*) override { EnterFirstEditableColumn(XGrid1, kYoursCol); }
  void XGrid1KeyUp(TObject*, WORD&, TShiftState) override;
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }

 private:
  static constexpr int kYoursCol = 1;
  static constexpr int kOthersCol = 2;

  void LeaveCheck(TObject*, bool&);
};

void TQ42_04::FormShow(TObject*) {
  SetFieldChecked(parent_offset::kShared);
  PageLeaveCheck = TPageLeaveCheckEvent(this, &TQ42_04::LeaveCheck);
  // Run again once the grid is loaded: the n-th row takes the n-th dependant's name.
  const TStringList* dependants = GetFieldLst(parent_offset::kDependants);
  const int count = StringListCount(dependants) / parent_offset::kDependantColumns;
  if (XGrid1->RowCount() < count + 1) XGrid1->SetRowCount(count + 1);
  for (int n = 1; n <= count; ++n)
    XGrid1->SetCells(0, n, StringListItem(dependants, (n - 1) * parent_offset::kDependantColumns));
}

void TQ42_04::XGrid1KeyUp(TObject*, WORD&, TShiftState) {
  const int row = XGrid1->Row();
  if (!parent_offset::Named(XGrid1, row)) {
    XGrid1->SetCells(kYoursCol, row, "");
    XGrid1->SetCells(kOthersCol, row, "");
    return;
  }
  if (XGrid1->Col() != kYoursCol) return;
  int share = StrToIntDef(Trim(XGrid1->Cells(kYoursCol, row)), 0);
  if (share > 100) {
    share = 100;
    XGrid1->SetCells(kYoursCol, row, "100");
  }
  XGrid1->SetCells(kOthersCol, row, IntToStr(100 - share));
}

void TQ42_04::LeaveCheck(TObject*, bool&) {
  TLeaveCheck check(TLeaveCheck::kStopAtFirst, true);
  for (int row = XGrid1->FixedRows(); check.Active() && row < XGrid1->RowCount(); ++row) {
    if (parent_offset::Named(XGrid1, row) && Trim(XGrid1->Cells(kYoursCol, row)).empty())
      parent_offset::FaultAtCellBox(check, "Yours column must be completed.", XGrid1, kYoursCol, row);
  }
}

MORVANE_PAGE(TQ42_04)
