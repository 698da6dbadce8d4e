// What the totals row under a table grid reads of its grid: the grid as a
// control (its place, font, colour, columns and scrolling), which columns
// show a total and the total's text, and the link between the two. The table
// grid provides it (xgrid.h); the totals row (xgridtotals.h) needs nothing
// else of the grid, so that neither half includes the other's header.
#pragma once

#include <string>

class TCanvas;
class TMyStringGrid;
class TXGridTotals;

// An amount drawn in a cell or a total is never cut: where it is wider than
// `width`, the canvas's font is made smaller until the whole amount fits
// (both halves draw amounts so).
void FitNumberFont(TCanvas* canvas, const std::string& text, int width);

class TXGridTotalSource {
 public:
  // The grid as a control.
  virtual TMyStringGrid* TotalsGrid() = 0;
  // Whether the column shows a total under it: a number column that is not
  // left out of the totals.
  virtual bool ColumnTotalled(int col) const = 0;
  // The total in fixed notation with the column's decimals; empty for a
  // column outside the grid.
  virtual std::string ColumnTotalText(int col) const = 0;
  // The totals row linked with the grid, nil for none; the row sets the link
  // on both sides (TXGridTotals::SetXGrid).
  TXGridTotals* Totals() const { return totals_; }

 protected:
  TXGridTotalSource() = default;
  ~TXGridTotalSource() = default;
  TXGridTotalSource(const TXGridTotalSource&) = delete;
  TXGridTotalSource& operator=(const TXGridTotalSource&) = delete;
  // The grid lets go of a row that is being freed.
  void ForgetTotals() { totals_ = nullptr; }

 private:
  friend class TXGridTotals;
  TXGridTotals* totals_ = nullptr;
};
