// The table grid of the interview pages: every item that holds several lines
// (payers with their amounts, partnerships, dependants, cost elements) is
// entered in one grid whose Tag is a list field.
//
// Each column is described by one line of Display, its definition: title,
// kind (text, number, date, business number), length, allowed characters,
// range and decimals, a pick list or an ellipsis button, a hint, and whether
// it is read-only, left out of the totals or protected. The grid filters keys
// by the column, checks a cell when the user leaves it and keeps the user
// there with a message when the check fails, writes numbers, dates and
// business numbers back in display form, adds rows when the user moves past
// the last row, and inserts and deletes rows from the keyboard.
//
// The rows of a grid travel to and from its list field as a flat list of
// cell texts (GridToList, ListToGrid); a number column sums up with the
// entered-zero marker (ColumnTotal), shown under the grid by TXGridTotals.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/stdctrls.h"
#include "program/engine/textutil.h"
#include "program/shell/taxedit.h"
#include "program/shell/xgridtotalsource.h"

class TXGrid;
class TXGridTotals;
class TXGridInplaceEdit;

// The kind of data of a column (item 2 of its definition).
enum TXGridKind : unsigned char { xkText, xkNumber, xkDate, xkBusinessNumber };
// The button that the cell editor of a column may show (item 12: 1 pick
// list, 2 ellipsis, any other value none).
enum TXGridButton : unsigned char { xbPickList, xbEllipsis, xbNone };

// A column record, built from the column's definition. Fields that the
// column's kind does not set are 0.
struct TXGridColumn {
  unsigned char TitleAlignment = 0;  // 0 left, 1 right, 2 centre
  unsigned char Kind = xkText;
  bool ReadOnly = false;
  unsigned char MaxLength = 0;
  std::int32_t HintId = 0;
  unsigned char LetterCase = 0;  // text: 1 upper, 2 lower, other none
  TCharSet CharSet;              // the characters typing lets through; none: any (text)
  unsigned char Decimals = 0;
  long double Highest = 0;
  long double Lowest = 0;  // equal to Highest: no range
  bool NoTotal = false;
  bool ButtonAllowed = false;  // item 6: the editor may show its button
  std::optional<std::vector<std::string>> PickList;
  std::int32_t PickListRows = 0;
  unsigned char Button = xbPickList;
  bool Protected = false;
};

// The definition of a column for which Display has no line.
extern const char* const DefaultColumnDefinition;

// The record of one column definition ("|"-separated items; items beyond
// the end count as empty, a number item that is no whole number as 0, a flag
// is true only when it is "T"), and its title. A malformed character set
// leaves the rest of the record at 0.
TXGridColumn ReadColumnDefinition(const std::string& definition, std::string* title);

using TXGridCellEvent = TEvent<void(TObject* Sender, int Col, int Row)>;
using TXGridExitCellEvent = TEvent<void(TObject* Sender, int Col, int Row, int& ACol, int& ARow, bool& EnterExitCell)>;
// The handler gets a copy of the column's pick list; what it leaves in it
// becomes the column's pick list.
using TXGriddropdownEvent = TEvent<void(TObject* Sender, int Col, int Row, TStringList& Picklist)>;

// The grid's own window messages: WParam a column, LParam a row.
constexpr UINT WM_XGRIDCHECKCELL = 0x465;  // the cell-entry steps, without moving
constexpr UINT WM_XGRIDSETCELL = 0x466;    // makes the cell the current cell
constexpr UINT WM_XGRIDENTERCELL = 0x467;  // EnterCell

// The pick list of the cell editor: a pop-up list below the editor, a
// window of its own that no form cuts. The keyboard stays with the editor,
// which hands its keys on; a click inside chooses.
class TPopupListbox : public TCustomListBox {
 public:
  explicit TPopupListbox(TComponent* owner);
  // A key or character of the editor while the list is open.
  void EditorKeyDown(WORD& key, TShiftState shift);
  void EditorKeyPress(char& key);
  const std::string& SearchText() const { return search_; }
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 protected:
  // Incremental search: the first entry that begins with what was typed.
  void KeyPress(char& key) override;

 private:
  std::string search_;
  unsigned long long last_key_ = 0;  // tick of the last character searched for
};

// The one-line editor over the current cell. In a column that allows a
// button it shows the column's button: an ellipsis (OnElippsisclicked) or a
// drop-down button that opens the pick list.
class TXGridInplaceEdit : public TInplaceEdit {
 public:
  explicit TXGridInplaceEdit(TComponent* owner);
  ~TXGridInplaceEdit() override;
  // The column's button, or none when the column allows none.
  TXGridButton ButtonKind() const;
  bool ListVisible() const;
  TPopupListbox* PickList() const { return list_; }
  // Opens the pick list; closes it, taking the selected entry when `accept`.
  void DropDown();
  void CloseUp(bool accept);
  // The pick-list keys, as the grid passes them on when they are released.
  void DropDownKeys(WORD key, TShiftState shift);
  // A drop-down button (the grid draws disabled ones in its cells).
  static void DrawDropButton(TCanvas* canvas, const RECT& r, bool pressed, bool enabled);

  UINT DialogCode() const override;
  void DoExit() override;
  void WndProc(TMessage& message) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 protected:
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyPress(char& key) override;
  void PaintWindow(TCanvas* canvas) override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TXGrid* XGrid() const;
  RECT ButtonRect() const;
  bool OverButton(int x, int y) const;
  // Removes the character message waiting for the editor.
  void SwallowChar();
  // While the list is open, a press of a mouse button anywhere else closes it.
  void Hook();
  void Unhook();
  void AppMessage(MSG& msg, bool& handled);

  TPopupListbox* list_ = nullptr;
  bool tracking_ = false;  // the mouse went down in the editor of a column with a button
  bool pressed_ = false;   // the button shows pressed
  bool hooked_ = false;
  bool in_hook_ = false;
  TMessageEvent hook_;
  TMessageEvent saved_hook_;
};

class TXGrid : public TMyStringGrid, public TXGridTotalSource {
 public:
  explicit TXGrid(TComponent* owner);
  ~TXGrid() override;

  // Published, in this order.
  bool RowAutoInc = true;  // moving past the last row adds a row
  TColor FixedFontColor = clWhite;
  // Stored; the title cells are painted on the system button face whatever it holds.
  TColor FixedColor() const { return fixed_color_; }
  void SetFixedColor(TColor color);
  int TempColCount() const { return temp_col_count_; }
  void SetTempColCount(int count);  // stored only when above 0
  unsigned char TitleLines() const { return title_lines_; }
  // Row 0 becomes as high as that many lines of the letter "W", plus 4.
  void SetTitleLines(unsigned char lines);
  TStrings* Display() const { return display_.get(); }
  void SetDisplay(TStrings* lines) { display_->Assign(lines); }
  bool ShowColHints = true;
  TXGriddropdownEvent OnPicklistDropdown;
  TXGridCellEvent OnElippsisclicked;
  TXGridCellEvent OnEnterCell;
  TXGridExitCellEvent OnExitCell;
  // The user deleted a row (Ctrl+Delete, confirmed): what a page works out
  // from the rows (totals, an offset) follows at once. (OnClick tells of a
  // move to a cell.)
  TNotifyEvent OnRowsChanged;

  // The user typed, picked from a list, pressed Backspace or Insert, or
  // deleted a row; the page binding clears it after loading the grid.
  bool Modified = false;

  // Fires OnEnterCell, strips the cell and makes it the current cell (which
  // runs the entry steps once more).
  void EnterCell(int col, int row);
  // Where the user stands in the grid: the current cell, the first row and
  // column in view, and whether the cell editor shows, with its caret and
  // selection.
  struct TPlace {
    int Col = 0;
    int Row = 1;
    int TopRow = 1;
    int LeftCol = 0;
    bool Editing = false;
    int SelStart = 0;
    int SelLength = 0;
  };
  TPlace Place() const;
  // The grid stands at the place as it stood: its cell made the current cell
  // without being entered anew (no check of the cell left, no entry steps, no
  // click), the view as it was, and the editor, where it showed, over the
  // cell's text with its caret and selection. Leaving the cell checks it.
  void StandAt(const TPlace& place);
  // The next time the grid takes the focus it stands at the place (StandAt)
  // in place of entering the first cell of its first row: a page made anew
  // puts the user back where they were. Nothing: it enters as usual.
  void EnterNextAt(const std::optional<TPlace>& place) { resume_ = place; }
  // The page is about to be left while the user may be typing into a cell
  // (a way that leaves the keyboard where it is: the navigator, a menu, the
  // main window's Save or close): the cell being typed into is tested as if
  // it were left. True when it passes, or the grid does not have the
  // keyboard; false when it fails: its message has shown, and the user
  // stays in the cell with what they typed.
  bool LetGo();
  // Read-only and out of the Tab order, and back; columns count from 0.
  void LockColumn(int col);
  void UnlockColumn(int col);
  void SetColumnProtected(int col, bool value);
  // 0 and False for a column outside the grid.
  bool ColumnProtected(int col) const;
  int ColumnKind(int col) const;
  // The record of a column; an empty record outside the grid.
  const TXGridColumn& Column(int col) const;
  bool ColumnNoTotal(int col) const;
  // Removes a row, the rows below one higher (InsertRow opens an empty one).
  void DeleteRow(int row) override;
  // The sum of a number column over the data rows, the entered-zero marker
  // when it is 0 and a cell holds a typed zero; 0 for any other column.
  long double ColumnTotal(int col) const;
  // The totals row's view of the grid (xgridtotalsource.h).
  TMyStringGrid* TotalsGrid() override { return this; }
  bool ColumnTotalled(int col) const override;
  std::string ColumnTotalText(int col) const override;
  // Empties every data row; the row count stays.
  void ClearRows();

  void DefaultHandler(TMessage& message) override;
  void DoEnter() override;
  void DoExit() override;
  void Loaded() override;
  void SetBounds(int left, int top, int width, int height) override;
  void SetVisible(bool visible) override;
  void ChangeScale(int m, int d) override;
  void MouseMove(TShiftState shift, int x, int y) override;

 protected:
  // A click on a cell that gives the grid the focus enters that cell.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  bool SelectCell(int& col, int& row) override;
  void DrawCell(int col, int row, RECT rect, TGridDrawState state) override;
  TInplaceEdit* CreateEditor() override;
  bool CanEditModify() override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyUp(WORD& key, TShiftState shift) override;
  void KeyPress(char& key) override;
  void Paint() override;
  void TopLeftChanged() override;
  void ColWidthsChanged() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  friend class TXGridInplaceEdit;
  friend void ListToGrid(TXGrid* grid, const TStrings* list);
  void BuildColumnRecords();
  void FindLastTabColumn();
  // The entry steps of a move to (col, row): test the cell being left, pass
  // over columns without a Tab stop, take the column's record, strip the cell.
  bool EnterSteps(int& col, int& row, bool testLeaving);
  // Reduces the cell to the characters of the current column's set.
  void StripCell(int col, int row);
  // The check of the cell being left; `target` is where the user goes.
  // True lets the user leave.
  bool TestCell(int col, int row, int& targetCol, int& targetRow, bool takeFocus);
  bool TestNumber(int col, int row, bool takeFocus);
  bool TestDate(int col, int row);
  void WriteNumberBack(int col, int row);
  // A refused cell keeps the user: the keyboard back in its editor.
  void HoldFocus();
  // Beeps and shows the message in an error box.
  void Refuse(const std::string& message);
  // The pick list that OnPicklistDropdown gives for the column.
  void AskPickList(TObject* sender, int col, int row);
  // A pick-list entry chosen in the cell editor.
  void ChooseEntry(const std::string& entry);
  void ElippsisClicked();
  int TextHeightW() const;
  void UpdateTotals();

  std::unique_ptr<TStringList> display_;
  TColor fixed_color_ = clBtnFace;
  int temp_col_count_ = 0;
  unsigned char title_lines_ = 1;
  std::vector<TXGridColumn> columns_;
  TXGridColumn current_;  // a copy of the record of the column entered, left or typed into
  long double number_value_ = 0;
  int last_tab_col_ = -1;
  bool skip_check_ = false;
  std::optional<TPlace> resume_;       // EnterNextAt's place, until the grid takes the focus
  std::optional<TGridCoord> clicked_;  // the cell a click that gives the grid the focus is on
  bool standing_ = false;              // StandAt moves the current cell
  int last_hint_ = -1;
};

// LetGo of the table grid within `page` that has the keyboard; true when
// none has it.
bool FocusedGridLetsGo(const TWinControl* page);

// The rows of a grid as a list: the data rows that are not blank (every
// cell empty after trimming), each as exactly ColCount texts. A list that
// does not exist yet is created (the caller owns it); otherwise it is emptied.
void GridToList(TXGrid* grid, TStringList*& list);
// The row that `row` of the grid becomes once the grid has gone through its
// list and back (GridToList, ListToGrid): one below the rows above it that
// are not blank.
int RowThroughList(const TXGrid* grid, int row);
// The list back into the grid from row 1: rows are added while the list
// holds more, cells without an entry are emptied, rows beyond the list are
// emptied but stay. No list empties every data row.
void ListToGrid(TXGrid* grid, const TStrings* list);
// Sorts the data rows by the columns listed ("1,0"): numbers and dates by
// value, texts by their capitals, empty cells last; rows whose listed cells
// are equal keep their order. A number or date cell that does not read
// counts as empty.
void SortGridRows(TXGrid* grid, const std::string& columns);

// A column of a table grid as a form resource of the program writes it.
struct TFormGridColumn {
  std::string FormClass;  // the resource's root class
  std::string Grid;       // the grid's name
  int Tag = 0;            // the grid's list field
  int ColCount = 0;       // a row's texts in the list
  int Col = 0;
  TXGridColumn Column;
};
// Every column (0 to ColCount - 1 that Display defines) of every table grid
// of the form resources registered now, read without making the forms.
std::vector<TFormGridColumn> FormGridColumns();

// A choice from a pick list keeps the entry cut to its column's length. A
// return saved while choices were kept whole holds entries longer than
// their columns: every list of the return that a grid of the program's forms
// binds has such a cell (one of its column's entries, whole) cut as a choice
// cuts it.
void CutWholePickListEntries();
