// Item 7: the annuities and pensions, one row each (list 408). A row holds
// ten cells; this page edits the description, the amount and the tax
// withheld, and keeps the other seven (edited by the D8 and T3 pages) hidden.
// A row whose description is emptied loses every cell. When the page goes,
// the item's description (the first row's, or "See Attachments" for more
// than one row) and its totals are written.

#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/items/pages/forms/TQ06_02.h"
#include "program/shell/pagepattern.h"

class TQ06_02 final : public TQ06_02Form {
 public:
  using TQ06_02Form::TQ06_02Form;

  void FormDestroy(TObject*) override { StoreOwnFields(); }

  void StoreOwnFields() override {
    std::string description;
    int rows = 0;
    for (int row = 1; row < XGrid1->RowCount(); ++row) {
      if (RowBlank(XGrid1, row)) continue;
      if (++rows == 1) description = Trim(XGrid1->Cells(0, row));
    }
    SetFieldStr(kPensionDescriptionField, rows > 1 ? std::string(SeeAttachments) : description, true);
    StoreColumnTotals(XGrid1, kTotals, true);
  }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override {
    DescriptionRuleWipeRow(XGrid1, col, row);
  }
  // Enter never moves within a row. From the tax withheld (or, by Tab, a
  // column after it), Enter and Tab go to the next row's description, after
  // the last row to row 1; Shift+Tab there goes to the previous row's
  // description, from row 1 to the last row.
  void XGrid1KeyDown(TObject*, WORD& Key, TShiftState Shift) override {
    const int lastRow = XGrid1->RowCount() - 1;
    const bool shift = Shift.Contains(ssShift);
    const bool forward = Key == VK_RETURN || (Key == VK_TAB && !shift);
    const bool backward = Key == VK_TAB && shift;
    const int col = XGrid1->Col();
    if (forward && col >= 2 && lastRow >= 1) {
      XGrid1->SetRow(XGrid1->Row() >= lastRow ? 1 : XGrid1->Row() + 1);
      XGrid1->SetCol(0);
      Key = 0;
    } else if (backward && col == 2 && lastRow >= 1) {
      XGrid1->SetRow(XGrid1->Row() <= 1 ? lastRow : XGrid1->Row() - 1);
      XGrid1->SetCol(0);
      Key = 0;
    }
    if (Key == VK_RETURN) Key = 0;
  }

 private:
  static constexpr int kPensionDescriptionField = 69;

  static bool RowBlank(const TXGrid* grid, int row) {
    for (int col = 0; col < grid->ColCount(); ++col)
      if (!Trim(grid->Cells(col, row)).empty()) return false;
    return true;
  }

  static constexpr TColumnTotal kTotals[] = {{2, 70}, {1, 71}};
};

MORVANE_PAGE(TQ06_02)
