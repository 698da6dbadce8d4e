// What the grid pages of the parent, spouse's parent or invalid relative
// offset (item T8) share: their checks speak through an error box and put
// the cursor on the cell at fault, also while the interview goes back.
#pragma once

#include <string>

#include "platform/vcl/dialogs.h"
#include "program/shell/pagepattern.h"
#include "program/shell/xgrid.h"

namespace parent_offset {

// A fault of a row: the error box, the page kept, the cell made current.
inline void FaultAtCellBox(TLeaveCheck& check, const std::string& message, TXGrid* grid, int col, int row) {
  check.FaultBox(message, mtError, grid);
  grid->SetRow(row);
  grid->SetCol(col);
  // The grid makes its first cell current once the messages before are
  // handled when it has just taken the focus: the cell is made current again.
  PostMessage(grid->Handle(), WM_XGRIDSETCELL, static_cast<WPARAM>(col), static_cast<LPARAM>(row));
}

// A row that names a dependant.
inline bool Named(const TXGrid* grid, int row) { return !Trim(grid->Cells(0, row)).empty(); }

}  // namespace parent_offset
