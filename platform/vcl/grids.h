// Grids: the grid of cells with a current cell, fixed rows and columns, the
// select-cell hook and an in-place editor; the string grid keeps a text per cell.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/stdctrls.h"

enum TGridOption {
  goFixedVertLine,
  goFixedHorzLine,
  goVertLine,
  goHorzLine,
  goRangeSelect,
  goDrawFocusSelected,
  goRowSizing,
  goColSizing,
  goRowMoving,
  goColMoving,
  goEditing,
  goTabs,
  goRowSelect,
  goAlwaysShowEditor,
  goThumbTracking
};
using TGridOptions = TSet<TGridOption>;
enum TGridDrawStateItem { gdSelected, gdFocused, gdFixed };
using TGridDrawState = TSet<TGridDrawStateItem>;

struct TGridCoord {
  int X = 0;
  int Y = 0;
  bool operator==(const TGridCoord&) const = default;
};
struct TGridRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

class EInvalidGridOperation : public Exception {
 public:
  using Exception::Exception;
};

class TCustomGrid;

using TSelectCellEvent = TEvent<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;
using TDrawCellEvent = TEvent<void(TObject* Sender, int ACol, int ARow, RECT Rect, TGridDrawState State)>;
using TGetEditEvent = TEvent<void(TObject* Sender, int ACol, int ARow, std::string& Value)>;
using TSetEditEvent = TEvent<void(TObject* Sender, int ACol, int ARow, const std::string& Value)>;

// The one-line editor over the current cell. Keys that move between cells go
// to the grid (its OnKeyDown, then its own handling); characters pass the
// grid's KeyPress first; every change of the text is written to the cell.
class TInplaceEdit : public TCustomEdit {
 public:
  explicit TInplaceEdit(TComponent* owner);
  TCustomGrid* Grid() const { return grid_; }
  // Reloads the text of the grid's current cell, all selected.
  virtual void UpdateContents();
  UINT DialogCode() const override;
  // A left click takes the keyboard, as a click in any edit window does.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

 protected:
  friend class TCustomGrid;
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyPress(char& key) override;
  void KeyUp(WORD& key, TShiftState shift) override;
  void Change() override;
  void PaintWindow(TCanvas* canvas) override;

 private:
  TCustomGrid* grid_ = nullptr;
  bool loading_ = false;
};

class TCustomGrid : public TCustomControl {
 public:
  explicit TCustomGrid(TComponent* owner);
  ~TCustomGrid() override;

  int ColCount() const { return col_count_; }
  void SetColCount(int count);
  int RowCount() const { return row_count_; }
  void SetRowCount(int count);
  int FixedCols() const { return fixed_cols_; }
  void SetFixedCols(int count);
  int FixedRows() const { return fixed_rows_; }
  void SetFixedRows(int count);
  int DefaultColWidth() const { return default_col_width_; }
  void SetDefaultColWidth(int width);
  int DefaultRowHeight() const { return default_row_height_; }
  void SetDefaultRowHeight(int height);
  int ColWidths(int col) const;
  void SetColWidths(int col, int width);
  int RowHeights(int row) const;
  void SetRowHeights(int row, int height);
  bool TabStops(int col) const;
  void SetTabStops(int col, bool stop);
  int GridLineWidth() const { return grid_line_width_; }
  void SetGridLineWidth(int width);
  TColor FixedColor = clBtnFace;
  TScrollStyle ScrollBars = ssBoth;
  TBorderStyle BorderStyle = bsSingle;
  bool DefaultDrawing = true;
  TGridOptions Options() const { return options_; }
  void SetOptions(TGridOptions options);

  // The current cell. Setting it asks SelectCell, as a move by the user does.
  int Col() const { return current_.X; }
  void SetCol(int col);
  int Row() const { return current_.Y; }
  void SetRow(int row);
  TGridRect Selection() const;
  int LeftCol() const { return left_col_; }
  void SetLeftCol(int col);
  int TopRow() const { return top_row_; }
  void SetTopRow(int row);
  int VisibleColCount() const;
  int VisibleRowCount() const;

  bool EditorMode() const { return editor_mode_; }
  void SetEditorMode(bool mode);
  TInplaceEdit* InplaceEditor() const { return editor_; }

  // A cell's rectangle in client coordinates (empty when not in view).
  RECT CellRect(int col, int row) const;
  // The cell at a client point; -1, -1 when none.
  TGridCoord MouseToCell(int x, int y) const;
  void MouseToCell(int x, int y, int& col, int& row) const;

  // Rows: InsertRow adds an empty row at `row`, DeleteRow removes one;
  // MoveRow moves a row to another place.
  virtual void InsertRow(int row);
  virtual void DeleteRow(int row);
  void MoveRow(int fromIndex, int toIndex);
  void InvalidateCell(int col, int row);
  void InvalidateGrid() { Invalidate(); }

  TSelectCellEvent OnSelectCell;
  TDrawCellEvent OnDrawCell;
  TGetEditEvent OnGetEditText;
  TSetEditEvent OnSetEditText;
  TNotifyEvent OnTopLeftChanged;

  UINT DialogCode() const override;
  void DoEnter() override;
  void DefaultHandler(TMessage& message) override;
  void WndProc(TMessage& message) override;
  void Loaded() override;
  // The client area less the scroll bars that show: the bars that
  // ScrollBars asks for, while the columns (rows) do not all fit.
  int ClientWidth() const override;
  int ClientHeight() const override;
  // The cells, then the scroll bars over them.
  void PaintWindow(TCanvas* canvas) override;

 protected:
  friend class TInplaceEdit;
  // Asked before the current cell moves; may refuse, or change the target.
  virtual bool SelectCell(int& col, int& row);
  virtual void DrawCell(int col, int row, RECT rect, TGridDrawState state);
  virtual TInplaceEdit* CreateEditor();
  virtual std::string GetEditText(int col, int row);
  virtual void SetEditText(int col, int row, const std::string& value);
  virtual bool CanEditModify() { return true; }
  virtual bool CanEditAcceptKey(char key) {
    (void)key;
    return true;
  }
  virtual bool CanEditShow() const;
  // A column's width changed (SetColWidths, SetDefaultColWidth).
  virtual void ColWidthsChanged() {}
  // Data of the rows follows a row move (the string grid moves its texts).
  virtual void RowMoved(int fromIndex, int toIndex);
  virtual void SizeChanged(int oldColCount, int oldRowCount);
  virtual void TopLeftChanged();
  void ShowEditor();
  void HideEditor();
  // Moves the current cell (asking SelectCell) and scrolls it into view.
  void FocusCell(int col, int row, bool moveAnchor);
  void MoveColRow(int col, int row, bool moveAnchor, bool show);

  // The key event (OnKeyDown), then MoveByKey.
  void KeyDown(WORD& key, TShiftState shift) override;
  // The grid's own handling of a key: the arrows, pages, Home, End, Tab and
  // F2 move the current cell or the view.
  void MoveByKey(WORD& key, TShiftState shift);
  void KeyPress(char& key) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void Paint() override;
  void Resize() override;

 private:
  void MoveCurrent(int col, int row, bool moveAnchor, bool show);
  void ClampInView();
  void Bars(bool& horz, bool& vert) const;
  // A press, drag or release on a scroll bar; true when the bar took it.
  bool BarMouse(TMessage& message);
  // The largest LeftCol (TopRow) that still fills the view.
  int MaxLeftCol() const;
  int MaxTopRow() const;
  void UpdateEditor();
  bool FocusInside() const;
  int col_count_ = 5;
  int row_count_ = 5;
  int fixed_cols_ = 1;
  int fixed_rows_ = 1;
  int default_col_width_ = 64;
  int default_row_height_ = 24;
  int grid_line_width_ = 1;
  std::vector<int> col_widths_;
  std::vector<int> row_heights_;
  std::vector<bool> tab_stops_;
  TGridOptions options_{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
  TGridCoord current_{1, 1};
  TGridCoord anchor_{1, 1};
  int left_col_ = 1;
  int top_row_ = 1;
  bool editor_mode_ = false;
  TInplaceEdit* editor_ = nullptr;
  // The cell whose text the editor holds; {-1, -1} when it holds none (hidden,
  // or the cell's rows moved under it). A move or a new size of the editor
  // over the same cell keeps what the user typed, the caret and the selection.
  TGridCoord editor_cell_{-1, -1};
  int drag_kind_ = -1;  // the bar whose thumb is being dragged
  int drag_grip_ = 0;
};

class TDrawGrid : public TCustomGrid {
 public:
  explicit TDrawGrid(TComponent* owner) : TCustomGrid(owner) {}
  RECT CellRectOf(int col, int row) const { return CellRect(col, row); }
};

// A grid with a text per cell. A cell outside the grid reads as an empty
// text; writing to it does nothing.
class TStringGrid : public TDrawGrid {
 public:
  explicit TStringGrid(TComponent* owner);
  std::string Cells(int col, int row) const;
  void SetCells(int col, int row, const std::string& text);
  TObject* Objects(int col, int row) const;
  void SetObjects(int col, int row, TObject* object);
  // Counts the changes of the texts: every write of a cell's text (SetCells,
  // the editor's), a row moved, and the rows or columns growing or shrinking
  // in number; reading a cell, and a cell's object, leave it. While the count
  // stays the same, so does every cell's text.
  std::uint64_t CellChanges() const { return cell_changes_; }

 protected:
  void DrawCell(int col, int row, RECT rect, TGridDrawState state) override;
  std::string GetEditText(int col, int row) override;
  void SetEditText(int col, int row, const std::string& value) override;
  void RowMoved(int fromIndex, int toIndex) override;
  void SizeChanged(int oldColCount, int oldRowCount) override;

 private:
  bool InGrid(int col, int row) const {
    return row >= 0 && row < static_cast<int>(texts_.size()) && col >= 0 &&
           col < static_cast<int>(texts_[static_cast<std::size_t>(row)].size());
  }
  // [row][col]; the objects only once a cell has been given one.
  std::vector<std::vector<std::string>> texts_;
  std::vector<std::vector<TObject*>> objects_;
  std::uint64_t cell_changes_ = 0;
};

// The string grid that the program's table grid derives from: the same
// string grid, under the name its form resources use.
class TMyStringGrid : public TStringGrid {
 public:
  explicit TMyStringGrid(TComponent* owner) : TStringGrid(owner) {}
};
