/*
 * Keeps a grid's column and row sizes, current cell, scroll position, scroll bars and in-place
 * editor consistent with one another. Layout is recomputed on demand from the size vectors: Bars
 * decides which scroll bars show, the client size follows from that, and CellRect, MouseToCell and
 * the visible counts build on the client size. Keys and clicks end in MoveCurrent, which asks
 * SelectCell before it changes the current cell, moves the selection anchor and scrolls the cell
 * into view. Code that changes sizes, counts or the current cell stores the new state first and
 * then calls UpdateEditor and Invalidate, because both the editor's place and the painting are
 * derived from that state.
 */
#include "platform/vcl/grids.h"

#include <algorithm>

#include "platform/vcl/forms.h"
#include "platform/vcl/internal.h"
#include "platform/win32/win32.h"

namespace {

// The setters and row operations raise this for a bad index, while the matching getters answer
// with a default instead.
[[noreturn]] void IndexError() { throw EInvalidGridOperation("Grid index out of range"); }

}  // namespace

// ---------------------------------------------------------------- TCustomGrid

TCustomGrid::TCustomGrid(TComponent* owner) : TCustomControl(owner) {
  // The vectors need one entry per column and row before SetBounds runs: ColWidths and RowHeights
  // check an index against the counts only and then index the vectors directly.
  col_widths_.assign(static_cast<std::size_t>(col_count_), default_col_width_);
  row_heights_.assign(static_cast<std::size_t>(row_count_), default_row_height_);
  tab_stops_.assign(static_cast<std::size_t>(col_count_), true);
  SetBounds(0, 0, 320, 120);  // the client area counts the columns and rows
  TabStop = true;
  SetParentColor(false);
  SetColor(clWindow);
}

TCustomGrid::~TCustomGrid() = default;

// Shrinking pulls the current cell, the anchor and the view back inside the grid without asking
// SelectCell. SizeChanged runs once the new count is stored and is handed the old one, so an
// override can compare the two.
void TCustomGrid::SetColCount(int count) {
  if (count < 1) count = 1;
  if (count == col_count_) return;
  // At least one column stays unfixed, which also keeps the lower bound of the clamps below from
  // exceeding the upper one. Going from 5 columns with 2 fixed to 2 columns leaves 1 fixed, and
  // the current column is clamped to 1.
  if (count <= fixed_cols_) fixed_cols_ = count - 1;
  const int old_cols = col_count_;
  col_count_ = count;
  col_widths_.resize(static_cast<std::size_t>(count), default_col_width_);
  tab_stops_.resize(static_cast<std::size_t>(count), true);
  current_.X = std::clamp(current_.X, fixed_cols_, count - 1);
  anchor_.X = std::clamp(anchor_.X, fixed_cols_, count - 1);
  left_col_ = std::clamp(left_col_, fixed_cols_, count - 1);
  SizeChanged(old_cols, row_count_);
  UpdateEditor();
  Invalidate();
}

void TCustomGrid::SetRowCount(int count) {
  if (count < 1) count = 1;
  if (count == row_count_) return;
  if (count <= fixed_rows_) fixed_rows_ = count - 1;
  const int old_rows = row_count_;
  row_count_ = count;
  row_heights_.resize(static_cast<std::size_t>(count), default_row_height_);
  current_.Y = std::clamp(current_.Y, fixed_rows_, count - 1);
  anchor_.Y = std::clamp(anchor_.Y, fixed_rows_, count - 1);
  top_row_ = std::clamp(top_row_, fixed_rows_, count - 1);
  SizeChanged(col_count_, old_rows);
  UpdateEditor();
  Invalidate();
}

// A bad count throws here, whereas SetColCount adjusts its argument. The current cell is reset
// without asking SelectCell, and the selection collapses onto it.
void TCustomGrid::SetFixedCols(int count) {
  if (count < 0) throw EInvalidGridOperation("Fixed column count must be at least 0");
  if (count >= col_count_) throw EInvalidGridOperation("Fixed column count must be less than column count");
  fixed_cols_ = count;
  // The current cell and the view start again at the first cell that is not fixed.
  left_col_ = fixed_cols_;
  top_row_ = fixed_rows_;
  current_ = TGridCoord{left_col_, top_row_};
  anchor_ = current_;
  UpdateEditor();
  Invalidate();
}

void TCustomGrid::SetFixedRows(int count) {
  if (count < 0) throw EInvalidGridOperation("Fixed row count must be at least 0");
  if (count >= row_count_) throw EInvalidGridOperation("Fixed row count must be less than row count");
  fixed_rows_ = count;
  // The current cell and the view start again at the first cell that is not fixed.
  left_col_ = fixed_cols_;
  top_row_ = fixed_rows_;
  current_ = TGridCoord{left_col_, top_row_};
  anchor_ = current_;
  UpdateEditor();
  Invalidate();
}

// Overwrites widths set one by one through SetColWidths as well; columns added later take the new
// default too.
void TCustomGrid::SetDefaultColWidth(int width) {
  default_col_width_ = width;
  std::fill(col_widths_.begin(), col_widths_.end(), width);
  UpdateEditor();
  Invalidate();
  ColWidthsChanged();
}

void TCustomGrid::SetDefaultRowHeight(int height) {
  default_row_height_ = height;
  std::fill(row_heights_.begin(), row_heights_.end(), height);
  UpdateEditor();
  Invalidate();
}

int TCustomGrid::ColWidths(int col) const {
  if (col < 0 || col >= col_count_) return default_col_width_;
  return col_widths_[static_cast<std::size_t>(col)];
}

void TCustomGrid::SetColWidths(int col, int width) {
  if (col < 0 || col >= col_count_) IndexError();
  col_widths_[static_cast<std::size_t>(col)] = width;
  UpdateEditor();
  Invalidate();
  ColWidthsChanged();
}

int TCustomGrid::RowHeights(int row) const {
  if (row < 0 || row >= row_count_) return default_row_height_;
  return row_heights_[static_cast<std::size_t>(row)];
}

void TCustomGrid::SetRowHeights(int row, int height) {
  if (row < 0 || row >= row_count_) IndexError();
  row_heights_[static_cast<std::size_t>(row)] = height;
  UpdateEditor();
  Invalidate();
}

bool TCustomGrid::TabStops(int col) const {
  if (col < 0 || col >= col_count_) return true;
  return tab_stops_[static_cast<std::size_t>(col)];
}

void TCustomGrid::SetTabStops(int col, bool stop) {
  if (col < 0 || col >= col_count_) IndexError();
  tab_stops_[static_cast<std::size_t>(col)] = stop;
}

void TCustomGrid::SetGridLineWidth(int width) {
  grid_line_width_ = std::max(0, width);
  UpdateEditor();
  Invalidate();
}

void TCustomGrid::SetOptions(TGridOptions options) {
  const TGridOptions old = options_;
  // Stored before the editor calls, since ShowEditor and CanEditShow read options_ rather than the
  // argument.
  options_ = options;
  if (!options.Contains(goEditing) || options.Contains(goRowSelect)) {
    HideEditor();
  } else if (options.Contains(goAlwaysShowEditor) && !old.Contains(goAlwaysShowEditor) && FocusInside()) {
    ShowEditor();
  }
  // Without range selection the anchor has to sit on the current cell, or Selection would go on
  // reporting the old range.
  if (!options.Contains(goRangeSelect)) anchor_ = current_;
  Invalidate();
}

// Setting the column it already has does nothing, so neither SelectCell nor Click runs. A column
// outside the grid throws from MoveCurrent.
void TCustomGrid::SetCol(int col) {
  if (col != current_.X) FocusCell(col, current_.Y, true);
}

void TCustomGrid::SetRow(int row) {
  if (row != current_.Y) FocusCell(current_.X, row, true);
}

// The anchor and the current cell are opposite corners in either order: anchor (3,4) with current
// (1,2) gives Left 1, Top 2, Right 3, Bottom 4, both ends included. With goRowSelect the columns
// are widened to all the unfixed ones.
TGridRect TCustomGrid::Selection() const {
  TGridRect r{std::min(anchor_.X, current_.X), std::min(anchor_.Y, current_.Y), std::max(anchor_.X, current_.X),
              std::max(anchor_.Y, current_.Y)};
  if (options_.Contains(goRowSelect)) {
    r.Left = fixed_cols_;
    r.Right = col_count_ - 1;
  }
  return r;
}

void TCustomGrid::SetLeftCol(int col) {
  // The limit is the last column, which may lie beyond MaxLeftCol; the scroll bar code applies
  // that tighter limit itself.
  col = std::clamp(col, fixed_cols_, col_count_ - 1);
  if (col == left_col_) return;
  left_col_ = col;
  TopLeftChanged();
}

void TCustomGrid::SetTopRow(int row) {
  row = std::clamp(row, fixed_rows_, row_count_ - 1);
  if (row == top_row_) return;
  top_row_ = row;
  TopLeftChanged();
}

// Runs after the new position is stored, so the editor is placed, and the handler called, with the
// scrolled view.
void TCustomGrid::TopLeftChanged() {
  UpdateEditor();
  Invalidate();
  if (OnTopLeftChanged) OnTopLeftChanged(this);
}

// ---------------------------------------------------------------- scroll bars

void TCustomGrid::Bars(bool& horz, bool& vert) const {
  using vcl_internal::kScrollBarSize;
  // Measured against Width and Height, not the client size, because ClientWidth and ClientHeight
  // call this method themselves.
  const bool want_horz = ScrollBars == ssHorizontal || ScrollBars == ssBoth;
  const bool want_vert = ScrollBars == ssVertical || ScrollBars == ssBoth;
  int width = 0;
  for (int c = 0; c < col_count_; ++c) width += ColWidths(c) + grid_line_width_;
  int height = 0;
  for (int r = 0; r < row_count_; ++r) height += RowHeights(r) + grid_line_width_;
  // The last line may fall outside: the cells fit when their own edges do.
  width -= grid_line_width_;
  height -= grid_line_width_;
  // Each bar takes room from the other, so the order matters. The vertical bar is tried at full
  // height, the horizontal one in the width that leaves, and the vertical one once more if only
  // the horizontal bar showed. The constructor's 5 columns of 64 with lines of 1 need 324 of 320,
  // and its 5 rows of 24 need 124 of 120, so both bars show.
  vert = want_vert && height > Height();
  horz = want_horz && width > Width() - (vert ? kScrollBarSize : 0);
  if (horz && !vert) vert = want_vert && height > Height() - kScrollBarSize;
}

int TCustomGrid::ClientWidth() const {
  bool horz = false;
  bool vert = false;
  Bars(horz, vert);
  return std::max(0, Width() - (vert ? vcl_internal::kScrollBarSize : 0));
}

int TCustomGrid::ClientHeight() const {
  bool horz = false;
  bool vert = false;
  Bars(horz, vert);
  return std::max(0, Height() - (horz ? vcl_internal::kScrollBarSize : 0));
}

// Walks back from the last column while one more still fits beside the fixed ones. With columns of
// 64, lines of 1, one fixed column and a client width of 200 the room is 135: column 4 uses 64,
// column 3 makes it 129, column 2 would make it 194, so the answer is 3. The last column counts
// even when it is wider than the room.
int TCustomGrid::MaxLeftCol() const {
  int room = ClientWidth();
  for (int c = 0; c < fixed_cols_; ++c) room -= ColWidths(c) + grid_line_width_;
  int col = col_count_ - 1;
  int used = col >= fixed_cols_ ? ColWidths(col) : 0;
  while (col > fixed_cols_ && used + grid_line_width_ + ColWidths(col - 1) <= room) {
    --col;
    used += grid_line_width_ + ColWidths(col);
  }
  return std::max(fixed_cols_, col);
}

int TCustomGrid::MaxTopRow() const {
  int room = ClientHeight();
  for (int r = 0; r < fixed_rows_; ++r) room -= RowHeights(r) + grid_line_width_;
  int row = row_count_ - 1;
  int used = row >= fixed_rows_ ? RowHeights(row) : 0;
  while (row > fixed_rows_ && used + grid_line_width_ + RowHeights(row - 1) <= room) {
    --row;
    used += grid_line_width_ + RowHeights(row);
  }
  return std::max(fixed_rows_, row);
}

namespace {

// A grid's bar counts in columns (rows) past the fixed ones.
vcl_internal::TBarMetrics GridBar(bool vertical, int cw, int ch, int position, int max_position, int page) {
  vcl_internal::TBarMetrics m;
  m.vertical = vertical;
  m.bar = vertical ? RECT{cw, 0, cw + vcl_internal::kScrollBarSize, ch}
                   : RECT{0, ch, cw, ch + vcl_internal::kScrollBarSize};
  // The view may stand past max_position, since SetLeftCol and SetTopRow allow scrolling up to the
  // last column or row; the thumb then rests at its end.
  m.position = std::clamp(position, 0, std::max(0, max_position));
  m.max_position = std::max(0, max_position);
  m.page = std::max(1, page);
  return m;
}

}  // namespace

void TCustomGrid::PaintWindow(TCanvas* canvas) {
  TCustomControl::PaintWindow(canvas);
  bool horz = false;
  bool vert = false;
  Bars(horz, vert);
  const int cw = ClientWidth();
  const int ch = ClientHeight();
  if (vert)
    vcl_internal::PaintScrollBar(
        canvas, GridBar(true, cw, ch, top_row_ - fixed_rows_, MaxTopRow() - fixed_rows_, VisibleRowCount()));
  if (horz)
    vcl_internal::PaintScrollBar(
        canvas, GridBar(false, cw, ch, left_col_ - fixed_cols_, MaxLeftCol() - fixed_cols_, VisibleColCount()));
  // The square where the two bars meet lies outside both of their rectangles, so it is painted
  // separately.
  if (horz && vert)
    vcl_internal::PaintScrollCorner(canvas,
                                    RECT{cw, ch, cw + vcl_internal::kScrollBarSize, ch + vcl_internal::kScrollBarSize});
}

// The arrows move a column (row), the track either side of the thumb a view,
// and the thumb follows the mouse while it is dragged.
bool TCustomGrid::BarMouse(TMessage& message) {
  vcl_internal::TBarMouse bars;
  Bars(bars.horz, bars.vert);
  const int cw = ClientWidth();
  const int ch = ClientHeight();
  bars.client_width = cw;
  bars.client_height = ch;
  // Positions are read from the grid when this is called, while the client size is the one
  // captured at the start of the message.
  bars.metrics = [this, cw, ch](bool vertical) {
    return vertical ? GridBar(true, cw, ch, top_row_ - fixed_rows_, MaxTopRow() - fixed_rows_, VisibleRowCount())
                    : GridBar(false, cw, ch, left_col_ - fixed_cols_, MaxLeftCol() - fixed_cols_, VisibleColCount());
  };
  // Turns a bar position, counted from 0, back into a row or column: with 1 fixed row, position 3
  // means top row 4, or MaxTopRow if that is smaller.
  bars.move = [this](bool vertical, int position) {
    if (vertical)
      SetTopRow(std::min(fixed_rows_ + std::max(0, position), MaxTopRow()));
    else
      SetLeftCol(std::min(fixed_cols_ + std::max(0, position), MaxLeftCol()));
  };
  // The cast to short keeps the sign: a drag that leaves the window to the left or above gives
  // negative coordinates, and 0xFFFF must read as -1, not 65535.
  const int x = static_cast<short>(message.LParam & 0xFFFF);
  const int y = static_cast<short>((message.LParam >> 16) & 0xFFFF);
  // drag_kind_ and drag_grip_ are members because a thumb drag spans several messages.
  return vcl_internal::ScrollBarMouse(message.Msg, x, y, Enabled(), bars, drag_kind_, drag_grip_);
}

void TCustomGrid::WndProc(TMessage& message) {
  // The bars see a message before the inherited handling; one they take goes no further, so a
  // press on a bar does not also select a cell.
  if (BarMouse(message)) return;
  TCustomControl::WndProc(message);
}

// Counts the columns that fit whole, without needing room for the line after the last one. With
// columns of 64, lines of 1, one fixed column and a client width of 200, the right edges fall at
// 129, 194 and 259, so the count is 2. It is never below 1, which keeps a page move by at least
// one row in the row version.
int TCustomGrid::VisibleColCount() const {
  int x = 0;
  for (int c = 0; c < fixed_cols_; ++c) x += ColWidths(c) + grid_line_width_;
  int n = 0;
  for (int c = left_col_; c < col_count_; ++c) {
    x += ColWidths(c);
    if (x > ClientWidth()) break;
    x += grid_line_width_;
    ++n;
  }
  return std::max(1, n);
}

int TCustomGrid::VisibleRowCount() const {
  int y = 0;
  for (int r = 0; r < fixed_rows_; ++r) y += RowHeights(r) + grid_line_width_;
  int n = 0;
  for (int r = top_row_; r < row_count_; ++r) {
    y += RowHeights(r);
    if (y > ClientHeight()) break;
    y += grid_line_width_;
    ++n;
  }
  return std::max(1, n);
}

// Fixed cells keep their place and the scrolled ones follow directly after them. With widths of
// 64, lines of 1, one fixed column and left_col_ 3, column 4 starts at 65 + 65 = 130. Cells
// scrolled away or starting past the client area give an empty rectangle; one cut off by the edge
// keeps its full size.
RECT TCustomGrid::CellRect(int col, int row) const {
  if (col < 0 || col >= col_count_ || row < 0 || row >= row_count_) return RECT{0, 0, 0, 0};
  if ((col >= fixed_cols_ && col < left_col_) || (row >= fixed_rows_ && row < top_row_)) return RECT{0, 0, 0, 0};
  int x = 0;
  for (int c = 0; c < std::min(col, fixed_cols_); ++c) x += ColWidths(c) + grid_line_width_;
  for (int c = left_col_; c < col; ++c) x += ColWidths(c) + grid_line_width_;
  int y = 0;
  for (int r = 0; r < std::min(row, fixed_rows_); ++r) y += RowHeights(r) + grid_line_width_;
  for (int r = top_row_; r < row; ++r) y += RowHeights(r) + grid_line_width_;
  if (x >= ClientWidth() || y >= ClientHeight()) return RECT{0, 0, 0, 0};
  return RECT{x, y, x + ColWidths(col), y + RowHeights(row)};
}

TGridCoord TCustomGrid::MouseToCell(int x, int y) const {
  TGridCoord cell{-1, -1};
  // Searches one axis: the fixed cells first, then those from the first scrolled one on. A cell
  // owns the grid line after it, so with widths of 64 and lines of 1 position 64 is still column
  // 0, and with left_col_ 3 position 65 is column 3.
  auto find = [&](int pos, int fixed, int first, int count, auto size) {
    int p = 0;
    for (int i = 0; i < fixed; ++i) {
      const int s = size(i) + grid_line_width_;
      if (pos < p + s) return i;
      p += s;
    }
    for (int i = first; i < count; ++i) {
      const int s = size(i) + grid_line_width_;
      if (pos < p + s) return i;
      p += s;
    }
    return -1;
  };
  if (x < 0 || y < 0 || x >= ClientWidth() || y >= ClientHeight()) return cell;
  cell.X = find(x, fixed_cols_, left_col_, col_count_, [this](int i) { return ColWidths(i); });
  cell.Y = find(y, fixed_rows_, top_row_, row_count_, [this](int i) { return RowHeights(i); });
  // A point past the last column or row on one axis counts as no cell at all, so callers never get
  // half a coordinate.
  if (cell.X < 0 || cell.Y < 0) return TGridCoord{-1, -1};
  return cell;
}

void TCustomGrid::MouseToCell(int x, int y, int& col, int& row) const {
  const TGridCoord c = MouseToCell(x, y);
  col = c.X;
  row = c.Y;
}

// The move is allowed unless a handler clears the flag. The event receives the cell by value, so
// only an override can change the target through the references.
bool TCustomGrid::SelectCell(int& col, int& row) {
  bool can = true;
  if (OnSelectCell) OnSelectCell(this, col, row, can);
  return can;
}

void TCustomGrid::DrawCell(int col, int row, RECT rect, TGridDrawState state) {
  if (OnDrawCell) OnDrawCell(this, col, row, rect, state);
}

TInplaceEdit* TCustomGrid::CreateEditor() { return new TInplaceEdit(this); }

std::string TCustomGrid::GetEditText(int col, int row) {
  std::string value;
  if (OnGetEditText) OnGetEditText(this, col, row, value);
  return value;
}

void TCustomGrid::SetEditText(int col, int row, const std::string& value) {
  if (OnSetEditText) OnSetEditText(this, col, row, value);
}

// The grid also counts as focused while its editor has the keyboard, since the editor is its
// child.
bool TCustomGrid::FocusInside() const {
  TCustomForm* form = GetParentForm();
  if (form == nullptr || form->FocusedControl() == nullptr) return false;
  return ContainsControl(form->FocusedControl());
}

bool TCustomGrid::CanEditShow() const {
  return options_.Contains(goEditing) && !options_.Contains(goRowSelect) && editor_mode_ && current_.X >= fixed_cols_ &&
         current_.Y >= fixed_rows_ && (options_.Contains(goAlwaysShowEditor) || FocusInside());
}

void TCustomGrid::ShowEditor() {
  if (!options_.Contains(goEditing) || options_.Contains(goRowSelect)) return;
  // Set before CanEditShow, which tests it. The mode stays on even when the editor cannot be shown
  // just now.
  editor_mode_ = true;
  if (!CanEditShow()) return;
  // Created on first use and then kept; HideEditor only makes it invisible.
  if (editor_ == nullptr) {
    editor_ = CreateEditor();
    editor_->grid_ = this;
    editor_->SetParent(this);
  }
  const RECT r = CellRect(current_.X, current_.Y);
  editor_->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
  editor_->SetParentFont(true);
  // The text is reloaded only when the editor was hidden or held another cell, so calling this
  // again over the same cell does not discard what was typed. Setting editor_cell_ to {-1, -1}
  // beforehand forces a reload.
  if (!editor_->Visible() || !(editor_cell_ == current_)) {
    editor_->UpdateContents();
    editor_cell_ = current_;
  }
  editor_->SetVisible(true);
  // Focus passes to the editor only if it is already within the grid, so showing the editor does
  // not take the keyboard from another control.
  if (FocusInside() && !editor_->Focused() && editor_->CanFocus()) editor_->SetFocus();
}

void TCustomGrid::HideEditor() {
  editor_mode_ = false;
  editor_cell_ = TGridCoord{-1, -1};
  if (editor_ == nullptr || !editor_->Visible()) return;
  TCustomForm* form = GetParentForm();
  const bool had_focus = form != nullptr && form->FocusedControl() == editor_;
  // The focus returns to the grid while the editor is still visible, so that hiding it does not
  // leave the focus on an invisible control.
  if (had_focus && CanFocus()) SetFocus();
  editor_->SetVisible(false);
}

void TCustomGrid::SetEditorMode(bool mode) {
  // With goAlwaysShowEditor set, a request to turn the mode off is ignored.
  if (mode) {
    ShowEditor();
  } else if (!options_.Contains(goAlwaysShowEditor)) {
    HideEditor();
  }
}

// Called after changes of geometry or current cell. A hidden editor appears only under
// goAlwaysShowEditor; a visible one is moved, and reloaded only if the current cell is a different
// one.
void TCustomGrid::UpdateEditor() {
  if (editor_ == nullptr || !editor_->Visible()) {
    if (options_.Contains(goAlwaysShowEditor) && options_.Contains(goEditing) && FocusInside()) ShowEditor();
    return;
  }
  if (current_.X < fixed_cols_ || current_.Y < fixed_rows_) {
    HideEditor();
    return;
  }
  // A cell scrolled out of view gives an empty rectangle: the editor shrinks to nothing but stays
  // visible and keeps its text until the cell returns.
  const RECT r = CellRect(current_.X, current_.Y);
  editor_->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
  if (editor_cell_ == current_) return;
  editor_->UpdateContents();
  editor_cell_ = current_;
}

// Scrolls only as far as needed to show the current cell whole. With widths of 64, lines of 1, one
// fixed column and a client width of 200, going from left column 1 to current column 4 needs 324,
// then 259, then 194, so the view stops at column 3. A cell too large for the view ends up as the
// first one. An axis on which the current cell is fixed does not scroll.
void TCustomGrid::ClampInView() {
  if (current_.X >= fixed_cols_) {
    int left = left_col_;
    if (current_.X < left) left = current_.X;
    while (left < current_.X) {
      int x = 0;
      for (int c = 0; c < fixed_cols_; ++c) x += ColWidths(c) + grid_line_width_;
      for (int c = left; c <= current_.X; ++c) x += ColWidths(c) + (c < current_.X ? grid_line_width_ : 0);
      if (x <= ClientWidth()) break;
      ++left;
    }
    left_col_ = left;
  }
  if (current_.Y >= fixed_rows_) {
    int top = top_row_;
    if (current_.Y < top) top = current_.Y;
    while (top < current_.Y) {
      int y = 0;
      for (int r = 0; r < fixed_rows_; ++r) y += RowHeights(r) + grid_line_width_;
      for (int r = top; r <= current_.Y; ++r) y += RowHeights(r) + (r < current_.Y ? grid_line_width_ : 0);
      if (y <= ClientHeight()) break;
      ++top;
    }
    if (top != top_row_) {
      top_row_ = top;
      if (OnTopLeftChanged) OnTopLeftChanged(this);
    }
  }
}

// A target outside the grid throws, while a refusal by SelectCell leaves everything unchanged.
// Fixed cells are accepted, which is why ClampInView and UpdateEditor test for them. Callers must
// call UpdateEditor afterwards.
void TCustomGrid::MoveCurrent(int col, int row, bool moveAnchor, bool show) {
  if (col < 0 || row < 0 || col >= col_count_ || row >= row_count_) IndexError();
  if (!SelectCell(col, row)) return;
  if (col < 0 || row < 0 || col >= col_count_ || row >= row_count_) return;  // the hook moved the target away
  current_ = TGridCoord{col, row};
  // Moving ends editing unless the editor is permanent, in which case the caller's UpdateEditor
  // carries it to the new cell.
  if (!options_.Contains(goAlwaysShowEditor)) HideEditor();
  // Leaving the anchor behind is what extends the selection.
  if (moveAnchor || !options_.Contains(goRangeSelect)) anchor_ = current_;
  if (show) ClampInView();
  Invalidate();
}

void TCustomGrid::MoveColRow(int col, int row, bool moveAnchor, bool show) {
  MoveCurrent(col, row, moveAnchor, show);
  UpdateEditor();
}

// Click runs even when SelectCell refused the move.
void TCustomGrid::FocusCell(int col, int row, bool moveAnchor) {
  MoveCurrent(col, row, moveAnchor, true);
  UpdateEditor();
  Click();
}

// toIndex is the row's final place: rows A B C D with 1 moved to 3 become A C D B. After the erase
// toIndex is at most the vector's end, so the insert stays valid. The current cell keeps its
// coordinates and does not follow the row.
void TCustomGrid::MoveRow(int fromIndex, int toIndex) {
  if (fromIndex < 0 || fromIndex >= row_count_ || toIndex < 0 || toIndex >= row_count_) IndexError();
  if (fromIndex == toIndex) return;
  const int h = row_heights_[static_cast<std::size_t>(fromIndex)];
  row_heights_.erase(row_heights_.begin() + fromIndex);
  row_heights_.insert(row_heights_.begin() + toIndex, h);
  RowMoved(fromIndex, toIndex);
  editor_cell_ = TGridCoord{-1, -1};  // other text may lie under the editor
  UpdateEditor();
  Invalidate();
}

// The new row is added at the end, where it gets the default height, and is then moved into place.
// With 5 rows, InsertRow(2) makes 6 and moves row 5 to 2, so old rows 2 to 4 become 3 to 5. A row
// equal to the count appends.
void TCustomGrid::InsertRow(int row) {
  if (row < fixed_rows_ || row > row_count_) IndexError();
  SetRowCount(row_count_ + 1);
  MoveRow(row_count_ - 1, row);
}

void TCustomGrid::DeleteRow(int row) {
  if (row < fixed_rows_ || row >= row_count_) IndexError();
  // Checked before anything moves, because SetRowCount would otherwise quietly reduce the fixed
  // rows to fit.
  if (row_count_ - 1 <= fixed_rows_) throw EInvalidGridOperation("Fixed row count must be less than row count");
  // Moving the row to the end first lets SetRowCount cut it off, while the rows after it move up
  // with their heights and data.
  MoveRow(row, row_count_ - 1);
  SetRowCount(row_count_ - 1);
}

// Repaints the whole grid, whichever cell is named.
void TCustomGrid::InvalidateCell(int, int) { Invalidate(); }

void TCustomGrid::RowMoved(int, int) {}
void TCustomGrid::SizeChanged(int, int) {}

// Claims the arrows from dialog navigation in all cases, but Tab only with goTabs; otherwise Tab
// goes on moving between controls.
UINT TCustomGrid::DialogCode() const {
  UINT code = DLGC_WANTARROWS;
  if (options_.Contains(goTabs)) code |= DLGC_WANTTAB;
  if (options_.Contains(goEditing)) code |= DLGC_WANTCHARS;
  return code;
}

void TCustomGrid::DoEnter() {
  TCustomControl::DoEnter();
  if (options_.Contains(goAlwaysShowEditor) && options_.Contains(goEditing) && FocusInside()) ShowEditor();
}

void TCustomGrid::Loaded() {
  TCustomControl::Loaded();
  // Counts, sizes and position set during loading may have left the current cell outside the view.
  ClampInView();
}

void TCustomGrid::Resize() {
  TCustomControl::Resize();
  UpdateEditor();
}

void TCustomGrid::DefaultHandler(TMessage& message) {
  if (message.Msg == WM_MOUSEWHEEL) {
    bool horz = false;
    bool vert = false;
    Bars(horz, vert);
    if (vert && Enabled()) {
      // A notch moves three rows.
      const int notches = static_cast<short>((message.WParam >> 16) & 0xFFFF);
      // The value is the signed wheel delta, WHEEL_DELTA (120) per notch and positive away from
      // the user: 120 moves the view up 3 rows, -120 down 3. Multiplying before dividing lets a
      // fine wheel's 40 still move one row.
      SetTopRow(std::clamp(top_row_ - notches * 3 / WHEEL_DELTA, fixed_rows_, MaxTopRow()));
      message.Result = 0;
      return;
    }
  }
  if (message.Msg == WM_CHAR) {
    const unsigned char c = static_cast<unsigned char>(message.WParam);
    // Typing on the grid starts the editor, which then takes the character.
    if (options_.Contains(goEditing) && (c == 8 || c >= 32)) {
      ShowEditor();
      if (editor_ != nullptr && editor_->Visible()) {
        PostMessage(editor_->Handle(), WM_CHAR, message.WParam, message.LParam);
        return;
      }
    }
  }
  TCustomControl::DefaultHandler(message);
}

void TCustomGrid::KeyDown(WORD& key, TShiftState shift) {
  TCustomControl::KeyDown(key, shift);
  // An event handler that sets the key to 0 keeps the grid from acting on it.
  if (key != 0) MoveByKey(key, shift);
}

// Works on a copy of the current cell. Ctrl with an arrow scrolls the view and F2 opens the
// editor, both returning at once; the other keys only change the copy, which the shared code at
// the end clamps and applies.
void TCustomGrid::MoveByKey(WORD& key, TShiftState shift) {
  TGridCoord next = current_;
  const int page_rows = VisibleRowCount();
  if (shift.Contains(ssCtrl)) {
    switch (key) {
      case VK_UP:
        SetTopRow(top_row_ - 1);
        return;
      case VK_DOWN:
        SetTopRow(top_row_ + 1);
        return;
      case VK_LEFT:
        SetLeftCol(left_col_ - 1);
        return;
      case VK_RIGHT:
        SetLeftCol(left_col_ + 1);
        return;
      case VK_PRIOR:
        next.Y = top_row_;
        break;
      case VK_NEXT:
        next.Y = std::min(row_count_ - 1, top_row_ + page_rows - 1);
        break;
      case VK_HOME:
        next = TGridCoord{fixed_cols_, fixed_rows_};
        break;
      case VK_END:
        next = TGridCoord{col_count_ - 1, row_count_ - 1};
        break;
      default:
        return;
    }
  } else {
    switch (key) {
      case VK_UP:
        --next.Y;
        break;
      case VK_DOWN:
        ++next.Y;
        break;
      case VK_LEFT:
        --next.X;
        break;
      case VK_RIGHT:
        ++next.X;
        break;
      case VK_NEXT:
        next.Y += page_rows;
        break;
      case VK_PRIOR:
        next.Y -= page_rows;
        break;
      case VK_HOME:
        // With whole rows selected, Home and End go to the first and last row, as moving between
        // columns would not change the selection.
        if (options_.Contains(goRowSelect))
          next.Y = fixed_rows_;
        else
          next.X = fixed_cols_;
        break;
      case VK_END:
        if (options_.Contains(goRowSelect))
          next.Y = row_count_ - 1;
        else
          next.X = col_count_ - 1;
        break;
      case VK_TAB: {
        if (shift.Contains(ssAlt) || !options_.Contains(goTabs)) return;
        // The next (previous) column with a Tab stop, wrapping to the next row.
        const bool back = shift.Contains(ssShift);
        // Steps at least once, and a full round back to the current cell ends the search. With 5
        // columns and 1 fixed, Tab from column 4 of row 2 goes to column 1 of row 3, and from the
        // last row it wraps to the first unfixed one.
        do {
          if (back) {
            if (--next.X < fixed_cols_) {
              next.X = col_count_ - 1;
              if (--next.Y < fixed_rows_) next.Y = row_count_ - 1;
            }
          } else {
            if (++next.X >= col_count_) {
              next.X = fixed_cols_;
              if (++next.Y >= row_count_) next.Y = fixed_rows_;
            }
          }
        } while (!TabStops(next.X) && !(next == current_));
        break;
      }
      case VK_F2:
        SetEditorMode(true);
        return;
      default:
        return;
    }
  }
  // Steps past an edge are cut back here: Page Down by 10 from row 2 of a 5-row grid gives 12,
  // clamped to 4. A key that leads back to the current cell causes no move and no Click.
  next.X = std::clamp(next.X, fixed_cols_, col_count_ - 1);
  next.Y = std::clamp(next.Y, fixed_rows_, row_count_ - 1);
  if (!(next == current_)) FocusCell(next.X, next.Y, !(shift.Contains(ssShift) && options_.Contains(goRangeSelect)));
}

void TCustomGrid::KeyPress(char& key) {
  TCustomControl::KeyPress(key);
  // Enter switches the editor on and off, and clearing the key stops it from being handled
  // further. With goAlwaysShowEditor it passes through untouched.
  if (!options_.Contains(goAlwaysShowEditor) && key == '\r') {
    if (editor_mode_) {
      HideEditor();
    } else {
      ShowEditor();
    }
    key = 0;
  }
}

void TCustomGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (!Enabled()) return;
  if (button == mbLeft) {
    if (!FocusInside()) {
      if (!CanFocus()) return;
      SetFocus();
      // An exit handler that keeps the focus elsewhere cancels the click.
      if (!FocusInside()) return;
    }
    const TGridCoord cell = MouseToCell(x, y);
    // Also rejects the {-1, -1} of a miss, since the fixed counts are never negative.
    if (cell.X >= fixed_cols_ && cell.Y >= fixed_rows_) {
      if (options_.Contains(goEditing) && cell == current_) {
        editor_cell_ = TGridCoord{-1, -1};  // a click on the cell takes its text afresh, selected
        ShowEditor();
      } else {
        // MoveColRow rather than FocusCell, because Click is called below for both branches.
        MoveColRow(cell.X, cell.Y, !(shift.Contains(ssShift) && options_.Contains(goRangeSelect)), true);
      }
      Click();
    }
  }
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}
