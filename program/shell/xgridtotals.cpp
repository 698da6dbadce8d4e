#include "program/shell/xgridtotals.h"

#include <algorithm>

#include "platform/vcl/graphics.h"
#include "program/shell/xgrid.h"

namespace {

constexpr TColor kLineGrey = 0x808080;  // red, green and blue 128

}  // namespace

TXGridTotals::TXGridTotals(TComponent* owner) : TCustomControl(owner) { SetBounds(0, 0, 100, 22); }

TXGridTotals::~TXGridTotals() {
  if (grid_ != nullptr && grid_->totals_ == this) grid_->totals_ = nullptr;
}

void TXGridTotals::SetXGrid(TXGrid* grid) {
  if (grid == grid_) return;
  if (grid_ != nullptr) {
    if (grid_->totals_ == this) grid_->totals_ = nullptr;
    RemoveFreeNotification(grid_);
  }
  grid_ = grid;
  if (grid_ != nullptr) {
    // A grid has one totals row: one linked before lets go.
    if (grid_->totals_ != nullptr && grid_->totals_ != this) grid_->totals_->SetXGrid(nullptr);
    grid_->totals_ = this;
    FreeNotification(grid_);
    SetVisible(grid_->Visible());
    Place();
  }
  Invalidate();
}

void TXGridTotals::Notification(TComponent* component, TOperation operation) {
  TCustomControl::Notification(component, operation);
  if (operation == opRemove && component == grid_) {
    grid_ = nullptr;
    Invalidate();
  }
}

void TXGridTotals::Place() {
  if (grid_ == nullptr) return;
  SetBounds(grid_->Left() - 1, grid_->Top() + grid_->Height() + 1, grid_->Width() + 2, grid_->DefaultRowHeight() + 2);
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
  c->SetFont(grid_->Font());
  const int line = grid_->GridLineWidth();
  int x = 1;
  for (int col = 0; col < grid_->FixedCols(); ++col) x += grid_->ColWidths(col) + line;
  for (int col = grid_->LeftCol(); col < grid_->ColCount(); ++col) {
    const int left = x;
    const int width = grid_->ColWidths(col);
    x += width + line;
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(kLineGrey);
    c->FillRect(RECT{x, 1, x + line, h - 1});
    if (grid_->ColumnKind(col) != xkNumber || grid_->ColumnNoTotal(col)) continue;
    if (DrawTotal(c, col, left, left + width)) break;
  }
}

bool TXGridTotals::DrawTotal(TCanvas* c, int col, int left, int right) {
  const int h = ClientHeight();
  const int limit = ClientWidth() - 3;
  const RECT box{left + 2, 1, std::min(right - 2, limit), h - 1};
  if (box.right > box.left) {
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(grid_->Color());
    c->FillRect(box);
    const std::string text = grid_->ColumnTotalText(col);
    c->IntersectClipRect(box);
    c->Brush()->SetStyle(bsClear);
    c->TextOut(box.right - c->TextWidth(text), 2, text);
    c->ResetClipRect();
  }
  return right - 2 >= limit;
}
