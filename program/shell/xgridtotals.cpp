#include "program/shell/xgridtotals.h"

#include <algorithm>

#include "platform/vcl/graphics.h"
#include "platform/vcl/grids.h"

namespace {

constexpr TColor kLineGrey = 0x808080;  // red, green and blue 128

}  // namespace

TXGridTotals::TXGridTotals(TComponent* owner) : TCustomControl(owner) { SetBounds(0, 0, 100, 22); }

TXGridTotals::~TXGridTotals() {
  if (grid_ != nullptr && grid_->totals_ == this) grid_->totals_ = nullptr;
}

void TXGridTotals::SetXGrid(TXGridTotalSource* grid) {
  if (grid == grid_) return;
  if (grid_ != nullptr) {
    if (grid_->totals_ == this) grid_->totals_ = nullptr;
    RemoveFreeNotification(gridComponent_);
  }
  grid_ = grid;
  gridComponent_ = nullptr;
  if (grid_ != nullptr) {
    // A grid has one totals row: one linked before lets go.
    if (grid_->totals_ != nullptr && grid_->totals_ != this) grid_->totals_->SetXGrid(nullptr);
    grid_->totals_ = this;
    gridComponent_ = grid_->TotalsGrid();
    FreeNotification(gridComponent_);
    SetVisible(grid_->TotalsGrid()->Visible());
    Place();
  }
  Invalidate();
}

void TXGridTotals::Notification(TComponent* component, TOperation operation) {
  TCustomControl::Notification(component, operation);
  if (operation == opRemove && component != nullptr && component == gridComponent_) {
    grid_ = nullptr;
    gridComponent_ = nullptr;
    Invalidate();
  }
}

void TXGridTotals::Place() {
  if (grid_ == nullptr) return;
  TMyStringGrid* grid = grid_->TotalsGrid();
  // As wide as the columns shown, where they end before the grid's right
  // edge (a grid that keeps room for a scroll bar it has not yet shown), so
  // that no empty box stands beside the last column.
  const int line = grid->GridLineWidth();
  int columns = 0;
  for (int col = 0; col < grid->FixedCols(); ++col) columns += grid->ColWidths(col) + line;
  for (int col = grid->LeftCol(); col < grid->ColCount(); ++col)
    if (grid->ColWidths(col) > 0) columns += grid->ColWidths(col) + line;
  const int width = std::min(grid->Width(), columns);
  SetBounds(grid->Left() - 1, grid->Top() + grid->Height() + 1, width + 2, grid->DefaultRowHeight() + 2);
}

void TXGridTotals::ChangeScale(int m, int d) {
  if (grid_ == nullptr) {
    TCustomControl::ChangeScale(m, d);
    return;
  }
  Place();
}

void TXGridTotals::RewriteColumnTotal(int col) {
  (void)col;  // the model paints the row whole
  Invalidate();
}

// The grid places the row before it is painted (the grid paints first).
void TXGridTotals::Paint() {
  TCanvas* c = Canvas();
  const int w = ClientWidth();
  const int h = ClientHeight();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clWindow);
  c->FillRect(RECT{0, 0, w, h});
  c->Brush()->SetColor(clBlack);
  c->FrameRect(RECT{1, 0, w - 1, h - 1});
  c->Brush()->SetColor(kLineGrey);
  c->FillRect(RECT{0, 0, 1, h});
  if (grid_ == nullptr) return;
  TMyStringGrid* grid = grid_->TotalsGrid();
  c->SetFont(grid->Font());
  const int line = grid->GridLineWidth();
  int x = 1;
  for (int col = 0; col < grid->FixedCols(); ++col) x += grid->ColWidths(col) + line;
  for (int col = grid->LeftCol(); col < grid->ColCount(); ++col) {
    const int left = x;
    const int width = grid->ColWidths(col);
    x += width + line;
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(kLineGrey);
    c->FillRect(RECT{x, 1, x + line, h - 1});
    if (!grid_->ColumnTotalled(col)) continue;
    if (DrawTotal(c, col, left, left + width)) break;
  }
}

bool TXGridTotals::DrawTotal(TCanvas* c, int col, int left, int right) {
  const int h = ClientHeight();
  const int limit = ClientWidth() - 3;
  const RECT box{left + 2, 1, std::min(right - 2, limit), h - 1};
  if (box.right > box.left) {
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(grid_->TotalsGrid()->Color());
    c->FillRect(box);
    const std::string text = grid_->ColumnTotalText(col);
    c->IntersectClipRect(box);
    c->Brush()->SetStyle(bsClear);
    const int font_height = c->Font()->Height();
    FitNumberFont(c, text, right - left - 4);  // the column's room, though the view cuts it
    c->TextOut(box.right - c->TextWidth(text), 2, text);
    c->Font()->SetHeight(font_height);
    c->ResetClipRect();
  }
  return right - 2 >= limit;
}
