// What the pages of the deductible amounts of undeducted purchase price (D8
// and D11) share: each shows the pension or annuity rows of an income item's
// list and lets the user fill only one column of them, the cursor kept in
// that column.
#pragma once

#include "platform/rtl/sysutils.h"
#include "platform/vcl/controls.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/shell/xgrid.h"

namespace upp_view {

// The grid of the view gets one data row for each row of the list (cells
// values to a row), when the list holds more than one row.
inline void SizeRowsFromList(TXGrid* grid, int listField, int cells) {
  const int count = StringListCount(GetFieldLst(listField));
  if (count > cells) grid->SetRowCount((count + cells - 1) / cells + 1);
}

// A cell read as a whole number; 0 when it is none.
inline int WholeCell(const TXGrid* grid, int col, int row) { return StrToIntDef(Trim(grid->Cells(col, row)), 0); }

// The keyboard of the view: Enter, or Tab without Shift, is swallowed in
// every column but 0, and in the editable column moves to the next row (from
// the last row to row 1); Shift+Tab is swallowed, and in the editable column
// moves to the row before (from row 1 to the last row).
inline void KeepInColumn(TXGrid* grid, WORD& Key, TShiftState Shift, int editableCol) {
  const bool shift = Shift.Contains(ssShift);
  const int col = grid->Col();
  const int row = grid->Row();
  const int first = grid->FixedRows();
  const int last = grid->RowCount() - 1;
  if (Key == VK_RETURN || (Key == VK_TAB && !shift)) {
    if (col == 0) return;
    Key = 0;
    if (col == editableCol && last >= first) grid->SetRow(row >= last ? first : row + 1);
  } else if (Key == VK_TAB && shift) {
    Key = 0;
    if (col == editableCol && last >= first) grid->SetRow(row <= first ? last : row - 1);
  }
}

}  // namespace upp_view
