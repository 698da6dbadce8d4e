// The cells of a grid: their editor (TInplaceEdit), the string grid's
// texts and objects, and the painting of the grid and its cells. The grid
// itself (sizes, the current cell, scroll bars, the mouse and the keys) is
// in grids.cpp.
#include <algorithm>

#include "platform/vcl/forms.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/internal.h"
#include "platform/win32/win32.h"

// --------------------------------------------------------------- TInplaceEdit

TInplaceEdit::TInplaceEdit(TComponent* owner) : TCustomEdit(owner) {
  TabStop = false;
  BorderStyle = bsNone;
  AutoSelect = false;
  SetVisible(false);
}

UINT TInplaceEdit::DialogCode() const {
  // The Tab key always comes here: the grid moves between cells with it, or
  // passes it on to the form from the grid's place in the tab order.
  return DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB;
}

void TInplaceEdit::UpdateContents() {
  if (grid_ == nullptr) return;
  loading_ = true;
  try {
    TControl::SetText(grid_->GetEditText(grid_->Col(), grid_->Row()));
  } catch (...) {
    loading_ = false;
    throw;
  }
  loading_ = false;
  Modified = false;
  SelectAll();
}

void TInplaceEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && Enabled() && !Focused() && CanFocus()) {
    SetFocus();
    // An exit handler that keeps the focus elsewhere cancels the click.
    if (!Focused()) return;
  }
  TCustomEdit::MouseDown(button, shift, x, y);
}

void TInplaceEdit::Change() {
  if (!loading_ && grid_ != nullptr) grid_->SetEditText(grid_->Col(), grid_->Row(), Text());
  TCustomEdit::Change();
}

void TInplaceEdit::KeyDown(WORD& key, TShiftState shift) {
  if (grid_ == nullptr) {
    TCustomEdit::KeyDown(key, shift);
    return;
  }
  const int size = static_cast<int>(Text().size());
  const bool all = sel_length_ == size;
  const bool left_side = sel_start_ == 0 && (sel_length_ == 0 || all);
  const bool right_side = (sel_start_ == size && sel_length_ == 0) || all || sel_start_ + sel_length_ == size;
  const bool forward = grid_->Options().Contains(goAlwaysShowEditor);
  const bool ctrl = shift.Contains(ssCtrl);
  bool send = false;
  switch (key) {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_ESCAPE:
      send = true;
      break;
    case VK_INSERT:
      if (shift.Empty())
        send = true;
      else if (shift == TShiftState{ssShift} && !grid_->CanEditModify())
        key = 0;
      break;
    case VK_LEFT:
    case VK_HOME:
      send = forward && (ctrl || left_side);
      break;
    case VK_RIGHT:
    case VK_END:
      send = forward && (ctrl || right_side);
      break;
    case VK_TAB:
      if (shift.Contains(ssAlt)) break;
      if (grid_->Options().Contains(goTabs)) {
        send = true;
      } else if (TCustomForm* form = grid_->GetParentForm()) {
        // Without cell tabbing the Tab key leaves the grid.
        form->SelectNext(grid_, !shift.Contains(ssShift), true);
        key = 0;
      }
      break;
    default:
      break;
  }
  if (send) {
    grid_->KeyDown(key, shift);
    key = 0;
    return;
  }
  if (key == VK_DELETE && !grid_->CanEditModify()) key = 0;
  if (key == 0) return;
  // The grid's key event sees the key, then the editor's own.
  if (grid_->OnKeyDown) grid_->OnKeyDown(grid_, key, shift);
  if (key != 0) TCustomEdit::KeyDown(key, shift);
}

void TInplaceEdit::KeyPress(char& key) {
  if (grid_ == nullptr) {
    TCustomEdit::KeyPress(key);
    return;
  }
  grid_->KeyPress(key);
  const unsigned char u = static_cast<unsigned char>(key);
  if (u >= 32 && !grid_->CanEditAcceptKey(key)) {
    key = 0;
    Beep();
  }
  switch (static_cast<unsigned char>(key)) {
    case 9:
    case 27:
      key = 0;
      break;
    case 13:
      if (sel_start_ == 0 && sel_length_ == static_cast<int>(Text().size())) {
        SetSelStart(static_cast<int>(Text().size()));
      } else {
        SelectAll();
      }
      key = 0;
      break;
    case 8:
    case 22:
    case 24:
      if (!grid_->CanEditModify()) key = 0;
      break;
    default:
      if (static_cast<unsigned char>(key) >= 32 && !grid_->CanEditModify()) key = 0;
      break;
  }
  if (key != 0) TCustomEdit::KeyPress(key);
}

void TInplaceEdit::KeyUp(WORD& key, TShiftState shift) {
  if (grid_ == nullptr) {
    TCustomEdit::KeyUp(key, shift);
    return;
  }
  grid_->KeyUp(key, shift);
}

// ---------------------------------------------------------------- TStringGrid

namespace {

template <class Rows>
void MoveRowOf(Rows& rows, int fromIndex, int toIndex) {
  auto row = std::move(rows[static_cast<std::size_t>(fromIndex)]);
  rows.erase(rows.begin() + fromIndex);
  rows.insert(rows.begin() + toIndex, std::move(row));
}

template <class Rows>
void ResizeRows(Rows& rows, int rowCount, int colCount) {
  rows.resize(static_cast<std::size_t>(rowCount));
  for (auto& r : rows) r.resize(static_cast<std::size_t>(colCount));
}

}  // namespace

TStringGrid::TStringGrid(TComponent* owner) : TDrawGrid(owner) { SizeChanged(0, 0); }

std::string TStringGrid::Cells(int col, int row) const {
  if (!InGrid(col, row)) return "";
  return texts_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void TStringGrid::SetCells(int col, int row, const std::string& text) {
  if (!InGrid(col, row)) return;
  texts_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = text;
  ++cell_changes_;
  InvalidateCell(col, row);
  // The editor over the cell shows the new text.
  if (InplaceEditor() != nullptr && InplaceEditor()->Visible() && col == Col() && row == Row() &&
      InplaceEditor()->Text() != text)
    InplaceEditor()->UpdateContents();
}

TObject* TStringGrid::Objects(int col, int row) const {
  if (objects_.empty() || !InGrid(col, row)) return nullptr;
  return objects_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void TStringGrid::SetObjects(int col, int row, TObject* object) {
  if (!InGrid(col, row)) return;
  if (objects_.empty()) {
    if (object == nullptr) return;
    ResizeRows(objects_, RowCount(), ColCount());
  }
  objects_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = object;
}

std::string TStringGrid::GetEditText(int col, int row) {
  std::string value = Cells(col, row);
  if (OnGetEditText) OnGetEditText(this, col, row, value);
  return value;
}

void TStringGrid::SetEditText(int col, int row, const std::string& value) {
  if (InGrid(col, row)) {
    texts_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = value;
    ++cell_changes_;
  }
  InvalidateCell(col, row);
  TDrawGrid::SetEditText(col, row, value);
}

void TStringGrid::RowMoved(int fromIndex, int toIndex) {
  MoveRowOf(texts_, fromIndex, toIndex);
  if (!objects_.empty()) MoveRowOf(objects_, fromIndex, toIndex);
  ++cell_changes_;
}

void TStringGrid::SizeChanged(int, int) {
  ResizeRows(texts_, RowCount(), ColCount());
  if (!objects_.empty()) ResizeRows(objects_, RowCount(), ColCount());
  ++cell_changes_;
}

// ------------------------------------------------------------------ painting

void TInplaceEdit::PaintWindow(TCanvas* canvas) { TCustomEdit::PaintWindow(canvas); }

void TCustomGrid::Paint() {
  TCanvas* c = Canvas();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(Color());
  c->FillRect(ClientRect());
  const TGridRect sel = Selection();
  const bool focused = FocusInside();
  std::vector<int> rows;
  for (int r = 0; r < fixed_rows_; ++r) rows.push_back(r);
  for (int r = top_row_; r < row_count_; ++r) rows.push_back(r);
  std::vector<int> cols;
  for (int col = 0; col < fixed_cols_; ++col) cols.push_back(col);
  for (int col = left_col_; col < col_count_; ++col) cols.push_back(col);
  for (int row : rows) {
    const RECT first = CellRect(cols.empty() ? 0 : cols.front(), row);
    if (first.bottom == 0 && first.top == 0 && row > 0) break;
    for (int col : cols) {
      const RECT r = CellRect(col, row);
      if (r.right <= r.left) continue;
      const bool fixed = col < fixed_cols_ || row < fixed_rows_;
      TGridDrawState state;
      if (fixed) state.Include(gdFixed);
      if (!fixed && col >= sel.Left && col <= sel.Right && row >= sel.Top && row <= sel.Bottom)
        state.Include(gdSelected);
      const bool is_current = col == current_.X && row == current_.Y;
      if (is_current && focused) state.Include(gdFocused);
      c->SetFont(Font());
      c->Brush()->SetStyle(bsSolid);
      if (fixed) {
        c->Brush()->SetColor(FixedColor);
      } else if (state.Contains(gdSelected) && (!state.Contains(gdFocused) || options_.Contains(goDrawFocusSelected) ||
                                                options_.Contains(goRowSelect))) {
        c->Brush()->SetColor(clHighlight);
        c->Font()->SetColor(clHighlightText);
      } else {
        c->Brush()->SetColor(Color());
      }
      c->FillRect(r);
      c->IntersectClipRect(r);
      DrawCell(col, row, r, state);
      c->ResetClipRect();
      if (fixed && DefaultDrawing) {
        c->Pen()->SetWidth(1);
        c->Pen()->SetColor(clBtnHighlight);
        c->Polyline({POINT{r.left, r.bottom - 1}, POINT{r.left, r.top}, POINT{r.right, r.top}});
        c->Pen()->SetColor(clBtnShadow);
        c->Polyline({POINT{r.right - 1, r.top}, POINT{r.right - 1, r.bottom - 1}, POINT{r.left - 1, r.bottom - 1}});
      }
      if (state.Contains(gdFocused) && DefaultDrawing && (editor_ == nullptr || !editor_->Visible()) &&
          !options_.Contains(goRowSelect))
        c->DrawFocusRect(r);
      // The grid lines right of and below the cell.
      if (grid_line_width_ > 0) {
        const bool vert = fixed ? options_.Contains(goFixedVertLine) : options_.Contains(goVertLine);
        const bool horz = fixed ? options_.Contains(goFixedHorzLine) : options_.Contains(goHorzLine);
        c->Brush()->SetColor(fixed ? clBlack : clSilver);
        if (vert) c->FillRect(RECT{r.right, r.top, r.right + grid_line_width_, r.bottom + grid_line_width_});
        if (horz) c->FillRect(RECT{r.left, r.bottom, r.right + grid_line_width_, r.bottom + grid_line_width_});
      }
    }
  }
}

void TStringGrid::DrawCell(int col, int row, RECT rect, TGridDrawState state) {
  if (DefaultDrawing) {
    TCanvas* c = Canvas();
    c->Brush()->SetStyle(bsClear);
    c->TextRect(rect, rect.left + 2, rect.top + 2, Cells(col, row));
    c->Brush()->SetStyle(bsSolid);
  }
  TDrawGrid::DrawCell(col, row, rect, state);
}
