// The totals row under a table grid: the total of every number column that
// is not left out of the totals, written under its column. The link with the
// grid is held on both sides; the row shows exactly when its grid does, and
// the grid asks it to repaint when the grid paints, moves, scrolls, changes
// its column widths, deletes a row or loads a list. The row reads its grid
// only through TXGridTotalSource, which the table grid (xgrid.h) provides.
#pragma once

#include "platform/vcl/controls.h"
#include "program/shell/xgridtotalsource.h"

class TXGridTotals : public TCustomControl {
 public:
  explicit TXGridTotals(TComponent* owner);
  ~TXGridTotals() override;
  TXGridTotalSource* XGrid() const { return grid_; }
  void SetXGrid(TXGridTotalSource* grid);
  // Lies under its grid: one pixel further left, one below, two wider than
  // the grid's columns (no wider than the grid), and as high as a row of the
  // grid and two pixels.
  void Place();
  // The total of one column is written again (after a key in that column).
  void RewriteColumnTotal(int col);
  // A linked row keeps to its grid rather than scaling its own bounds.
  void ChangeScale(int m, int d) override;

 protected:
  void Paint() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  // Writes a column's total in its box; true when the box reaches the right
  // end of the row.
  bool DrawTotal(TCanvas* canvas, int col, int left, int right);
  TXGridTotalSource* grid_ = nullptr;
  TComponent* gridComponent_ = nullptr;  // the grid as the component it frees
};
