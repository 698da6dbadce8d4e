// Medical expenses for a resident: a table of expenses, each with its gross
// amount, the part refunded and the net the page works out, and the offset:
// 20 per cent of the total net above $1,250, in whole dollars. Next goes on
// to the next chosen other tax offset.

#include <string>

#include "program/engine/textutil.h"
#include "program/items/fields.h"
#include "program/items/otheroffsets.h"
#include "program/items/pages/forms/TQ40_01.h"
#include "program/shell/pagepattern.h"

class TQ40_01 final : public TQ40_01Form {
 public:
  using TQ40_01Form::TQ40_01Form;

  // Older returns hold the table's field as a whole-dollar amount.
  void ChildFormCreate(TObject*) override { GuardFieldKind(items::kMedicalExpenses, fkList); }
  void FormShow(TObject*) override {
    SetFieldInt(items::kChosenOffsetsField, GetFieldRounded(items::kChosenOffsetsField) | kMedicalBit, false);
    PageNextHook = TChildFormEvent(this, &TQ40_01::NextClick);
    WorkOutOffset();
  }
  // A click: the help of the column, and the offset of the rows there are.
  void XGrid1Click(TObject*) override {
    const int col = XGrid1->Col();
    TextCol0->SetVisible(col == 0);
    TextCol1->SetVisible(col == 1);
    TextCol2->SetVisible(col == 2);
    WorkOutOffset();
  }
  // A row deleted: the offset of the rows that are left.
  void XGrid1RowsChanged(TObject*) override { WorkOutOffset(); }
  void XGrid1KeyUp(TObject*, WORD&, TShiftState) override {
    if (XGrid1->Col() > 2) return;
    WorkOutOffset();
    XGridTotals1->Invalidate();
  }
  // A value typed in a row without a description goes, and the row's net with it.
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override {
    DescriptionRule(XGrid1, col, row);
    if (col > 0 && Trim(XGrid1->Cells(0, row)).empty() && !XGrid1->Cells(kNetCol, row).empty())
      XGrid1->SetCells(kNetCol, row, "");
  }
  void TextLbl1ScreenTag(TObject*, int ScreenTagID, std::string& Tag) override { Tag = GetFieldText(ScreenTagID); }

 private:
  static constexpr int kMedicalBit = 8;
  static constexpr int kNetCol = 3;
  static constexpr long double kThreshold = 1250;
  static constexpr long double kRate = 0.2L;

  // A cell read as a number, 0 when it holds none.
  static long double CellNumber(const std::string& text) { return StrToRealDef(FilterChars(text, AmountChars()), 0); }

  // The offset of a total net: rounded to the dollar, never below 0.
  static long double MedicalExpensesOffset(long double totalNet) {
    const int offset = RoundToInt((totalNet - kThreshold) * kRate);
    return offset < 0 ? 0 : offset;
  }

  void NextClick(TObject*) { MoveToPage(NextOtherOffsetPage(5)); }
  void WorkOutOffset();
};

void TQ40_01::WorkOutOffset() {
  for (int row = 1; row < XGrid1->RowCount(); ++row) {
    if (Trim(XGrid1->Cells(0, row)).empty()) continue;
    const long double net = CellNumber(XGrid1->Cells(1, row)) - CellNumber(XGrid1->Cells(2, row));
    XGrid1->SetCells(kNetCol, row, FormatFixed(8, 0, net));
  }
  SetFieldVal(items::kMedicalOffsetField, MedicalExpensesOffset(XGrid1->ColumnTotal(kNetCol)), true);
  ResultLbl->Invalidate();
}

MORVANE_PAGE(TQ40_01)
