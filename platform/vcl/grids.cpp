#include "platform/vcl/grids.h"

#include <algorithm>

#include "platform/vcl/forms.h"
#include "platform/vcl/internal.h"
#include "platform/win32/win32.h"

namespace {

[[noreturn]] void IndexError() { throw EInvalidGridOperation("Grid index out of range"); }

}  // namespace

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

// ---------------------------------------------------------------- TCustomGrid

TCustomGrid::TCustomGrid(TComponent* owner) : TCustomControl(owner) {
  col_widths_.assign(static_cast<std::size_t>(col_count_), default_col_width_);
  row_heights_.assign(static_cast<std::size_t>(row_count_), default_row_height_);
  tab_stops_.assign(static_cast<std::size_t>(col_count_), true);
  SetBounds(0, 0, 320, 120);  // the client area counts the columns and rows
  TabStop = true;
  SetParentColor(false);
  SetColor(clWindow);
}

TCustomGrid::~TCustomGrid() = default;

void TCustomGrid::SetColCount(int count) {
  if (count < 1) count = 1;
  if (count == col_count_) return;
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
  options_ = options;
  if (!options.Contains(goEditing) || options.Contains(goRowSelect)) {
    HideEditor();
  } else if (options.Contains(goAlwaysShowEditor) && !old.Contains(goAlwaysShowEditor) && FocusInside()) {
    ShowEditor();
  }
  if (!options.Contains(goRangeSelect)) anchor_ = current_;
  Invalidate();
}

void TCustomGrid::SetCol(int col) {
  if (col != current_.X) FocusCell(col, current_.Y, true);
}

void TCustomGrid::SetRow(int row) {
  if (row != current_.Y) FocusCell(current_.X, row, true);
}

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

void TCustomGrid::TopLeftChanged() {
  UpdateEditor();
  Invalidate();
  if (OnTopLeftChanged) OnTopLeftChanged(this);
}

// ---------------------------------------------------------------- scroll bars

void TCustomGrid::Bars(bool& horz, bool& vert) const {
  using vcl_internal::kScrollBarSize;
  const bool want_horz = ScrollBars == ssHorizontal || ScrollBars == ssBoth;
  const bool want_vert = ScrollBars == ssVertical || ScrollBars == ssBoth;
  int width = 0;
  for (int c = 0; c < col_count_; ++c) width += ColWidths(c) + grid_line_width_;
  int height = 0;
  for (int r = 0; r < row_count_; ++r) height += RowHeights(r) + grid_line_width_;
  // The last line may fall outside: the cells fit when their own edges do.
  width -= grid_line_width_;
  height -= grid_line_width_;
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
  bars.metrics = [this, cw, ch](bool vertical) {
    return vertical ? GridBar(true, cw, ch, top_row_ - fixed_rows_, MaxTopRow() - fixed_rows_, VisibleRowCount())
                    : GridBar(false, cw, ch, left_col_ - fixed_cols_, MaxLeftCol() - fixed_cols_, VisibleColCount());
  };
  bars.move = [this](bool vertical, int position) {
    if (vertical)
      SetTopRow(std::min(fixed_rows_ + std::max(0, position), MaxTopRow()));
    else
      SetLeftCol(std::min(fixed_cols_ + std::max(0, position), MaxLeftCol()));
  };
  const int x = static_cast<short>(message.LParam & 0xFFFF);
  const int y = static_cast<short>((message.LParam >> 16) & 0xFFFF);
  return vcl_internal::ScrollBarMouse(message.Msg, x, y, Enabled(), bars, drag_kind_, drag_grip_);
}

void TCustomGrid::WndProc(TMessage& message) {
  if (BarMouse(message)) return;
  TCustomControl::WndProc(message);
}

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
  if (cell.X < 0 || cell.Y < 0) return TGridCoord{-1, -1};
  return cell;
}

void TCustomGrid::MouseToCell(int x, int y, int& col, int& row) const {
  const TGridCoord c = MouseToCell(x, y);
  col = c.X;
  row = c.Y;
}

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
  editor_mode_ = true;
  if (!CanEditShow()) return;
  if (editor_ == nullptr) {
    editor_ = CreateEditor();
    editor_->grid_ = this;
    editor_->SetParent(this);
  }
  const RECT r = CellRect(current_.X, current_.Y);
  editor_->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
  editor_->SetParentFont(true);
  if (!editor_->Visible() || !(editor_cell_ == current_)) {
    editor_->UpdateContents();
    editor_cell_ = current_;
  }
  editor_->SetVisible(true);
  if (FocusInside() && !editor_->Focused() && editor_->CanFocus()) editor_->SetFocus();
}

void TCustomGrid::HideEditor() {
  editor_mode_ = false;
  editor_cell_ = TGridCoord{-1, -1};
  if (editor_ == nullptr || !editor_->Visible()) return;
  TCustomForm* form = GetParentForm();
  const bool had_focus = form != nullptr && form->FocusedControl() == editor_;
  if (had_focus && CanFocus()) SetFocus();
  editor_->SetVisible(false);
}

void TCustomGrid::SetEditorMode(bool mode) {
  if (mode) {
    ShowEditor();
  } else if (!options_.Contains(goAlwaysShowEditor)) {
    HideEditor();
  }
}

void TCustomGrid::UpdateEditor() {
  if (editor_ == nullptr || !editor_->Visible()) {
    if (options_.Contains(goAlwaysShowEditor) && options_.Contains(goEditing) && FocusInside()) ShowEditor();
    return;
  }
  if (current_.X < fixed_cols_ || current_.Y < fixed_rows_) {
    HideEditor();
    return;
  }
  const RECT r = CellRect(current_.X, current_.Y);
  editor_->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
  if (editor_cell_ == current_) return;
  editor_->UpdateContents();
  editor_cell_ = current_;
}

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

void TCustomGrid::MoveCurrent(int col, int row, bool moveAnchor, bool show) {
  if (col < 0 || row < 0 || col >= col_count_ || row >= row_count_) IndexError();
  if (!SelectCell(col, row)) return;
  if (col < 0 || row < 0 || col >= col_count_ || row >= row_count_) return;  // the hook moved the target away
  current_ = TGridCoord{col, row};
  if (!options_.Contains(goAlwaysShowEditor)) HideEditor();
  if (moveAnchor || !options_.Contains(goRangeSelect)) anchor_ = current_;
  if (show) ClampInView();
  Invalidate();
}

void TCustomGrid::MoveColRow(int col, int row, bool moveAnchor, bool show) {
  MoveCurrent(col, row, moveAnchor, show);
  UpdateEditor();
}

void TCustomGrid::FocusCell(int col, int row, bool moveAnchor) {
  MoveCurrent(col, row, moveAnchor, true);
  UpdateEditor();
  Click();
}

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

void TCustomGrid::InsertRow(int row) {
  if (row < fixed_rows_ || row > row_count_) IndexError();
  SetRowCount(row_count_ + 1);
  MoveRow(row_count_ - 1, row);
}

void TCustomGrid::DeleteRow(int row) {
  if (row < fixed_rows_ || row >= row_count_) IndexError();
  if (row_count_ - 1 <= fixed_rows_) throw EInvalidGridOperation("Fixed row count must be less than row count");
  MoveRow(row, row_count_ - 1);
  SetRowCount(row_count_ - 1);
}

void TCustomGrid::InvalidateCell(int, int) { Invalidate(); }

void TCustomGrid::RowMoved(int, int) {}
void TCustomGrid::SizeChanged(int, int) {}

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
  if (key != 0) MoveByKey(key, shift);
}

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
  next.X = std::clamp(next.X, fixed_cols_, col_count_ - 1);
  next.Y = std::clamp(next.Y, fixed_rows_, row_count_ - 1);
  if (!(next == current_)) FocusCell(next.X, next.Y, !(shift.Contains(ssShift) && options_.Contains(goRangeSelect)));
}

void TCustomGrid::KeyPress(char& key) {
  TCustomControl::KeyPress(key);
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
    if (cell.X >= fixed_cols_ && cell.Y >= fixed_rows_) {
      if (options_.Contains(goEditing) && cell == current_) {
        editor_cell_ = TGridCoord{-1, -1};  // a click on the cell takes its text afresh, selected
        ShowEditor();
      } else {
        MoveColRow(cell.X, cell.Y, !(shift.Contains(ssShift) && options_.Contains(goRangeSelect)), true);
      }
      Click();
    }
  }
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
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
