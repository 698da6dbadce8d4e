#include "program/shell/xgrid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/stringtable.h"
#include "platform/win32/win32.h"
#include "program/engine/fieldstore.h"
#include "program/engine/textutil.h"
#include "program/shell/xgridtotals.h"

const char* const DefaultColumnDefinition = "Title|0|0|30|0|F|F|||||||0|0|F|F|";

namespace {

constexpr std::size_t kLeastItems = 16;  // a definition is padded to this many items
constexpr int kDropButtonWidth = 16;     // a vertical scroll bar's width
constexpr int kMaxPickListEntries = 65535;

const char* const kNotInPickList = "Entry must match one of the picklist entries";
const char* const kBadAbn = "Invalid Australian Business Number (ABN)";
const char* const kOutOfRange = "Value must be between %g and %g";
const char* const kBadDate = "Enter date in dd/mm/yyyy format";
const char* const kNotANumber = " is an invalid numeric entry. Please re-enter amount before continuing.";
const char* const kBadNumber = "Invalid numeric entry";
const char* const kDeleteRow = "Are you sure you want to delete this row?";

std::vector<std::string> SplitItems(const std::string& text) {
  std::vector<std::string> items;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = text.find('|', start);
    items.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return items;
    start = bar + 1;
  }
}

bool Contains(const std::string& s, char c) { return s.find(c) != std::string::npos; }

// A number in fixed notation with `decimals` decimals and at most
// `maxLength` significant digits (at least 2, at most 18), as the data-entry
// edit writes its numbers: a whole part longer than that widens it, so that
// the text reads back as the same number.
std::string FixedText(long double value, int maxLength, int decimals) {
  int precision = std::clamp(maxLength, 2, 18);
  const long double magnitude = std::fabs(value);
  if (magnitude >= 1) precision = std::max(precision, std::min(18, static_cast<int>(std::log10(magnitude)) + 1));
  return FloatToStrF(value, ffFixed, precision, decimals);
}

}  // namespace

// ------------------------------------------------------------ column records

TXGridColumn ReadColumnDefinition(const std::string& definition, std::string* title) {
  std::vector<std::string> items = SplitItems(definition);
  if (items.size() < kLeastItems) items.resize(kLeastItems);
  auto item = [&items](int i) { return i >= 0 && i < static_cast<int>(items.size()) ? items[i] : std::string(); };
  auto number = [&item](int i) { return StrToIntDef(item(i), 0); };
  auto flag = [&item](int i) { return item(i) == "T"; };
  if (title != nullptr) *title = item(0);

  // The fields in record order: a malformed character set stops the filling
  // there, and the fields after it stay 0.
  TXGridColumn r;
  r.TitleAlignment = static_cast<unsigned char>(number(1));
  r.Kind = static_cast<unsigned char>(number(2));
  r.ReadOnly = flag(5);
  r.MaxLength = static_cast<unsigned char>(number(3));
  if (r.Kind == xkDate) r.MaxLength = std::max<unsigned char>(r.MaxLength, 10);
  if (r.Kind == xkBusinessNumber) r.MaxLength = 11;
  r.HintId = number(4);
  try {
    switch (r.Kind) {
      case xkText:
        r.LetterCase = static_cast<unsigned char>(number(7));
        r.CharSet = ParseCharSet(item(8));
        break;
      case xkNumber:
        r.CharSet = DigitChars();
        if (flag(8)) r.CharSet.set('-');
        r.Decimals = static_cast<unsigned char>(number(7));
        if (r.Decimals > 0) r.CharSet.set(static_cast<unsigned char>(DecimalSeparator));
        r.Highest = number(10);
        r.Lowest = number(9);
        break;
      case xkDate:
        r.CharSet = DigitChars();
        r.CharSet.set(static_cast<unsigned char>(DateSeparator));
        break;
      case xkBusinessNumber:
        r.CharSet = DigitChars();
        break;
      default:
        break;
    }
    const int count = std::clamp(number(13), 0, kMaxPickListEntries);
    r.NoTotal = flag(14 + count);
    r.ButtonAllowed = flag(6);
    if (count > 0) {
      r.PickList.emplace();
      for (int i = 0; i < count; ++i) r.PickList->push_back(item(14 + i));
    }
    r.PickListRows = number(11);
    const int button = number(12);
    r.Button = button == 1 ? xbPickList : button == 2 ? xbEllipsis : xbNone;
    r.Protected = flag(15 + count);
  } catch (const EInvalidSet&) {
    // Left as it stands: the rest of the record is 0.
  }
  return r;
}

// ------------------------------------------------------------------ creation

TXGrid::TXGrid(TComponent* owner) : TMyStringGrid(owner), display_(std::make_unique<TStringList>()) {
  SetFixedCols(0);
  TGridOptions options = Options();
  options.Include(goEditing).Include(goTabs).Include(goAlwaysShowEditor).Exclude(goRangeSelect);
  SetOptions(options);
  SetRowCount(5);
  SetDefaultRowHeight(20);
  BuildColumnRecords();
}

namespace {

// The cell of a number column without decimals in which the decimal separator
// was refused: the digits typed after it are refused too, so that "523.75"
// stays 523 instead of running on to 52375. Only the cell being typed into
// can hold it; leaving the cell or Backspace ends it.
struct TRefusedSeparator {
  const TXGrid* Grid = nullptr;
  int Col = -1;
  int Row = -1;
};
TRefusedSeparator separatorRefusedCell;

bool SeparatorRefusedIn(const TXGrid* grid, int col, int row) {
  return separatorRefusedCell.Grid == grid && separatorRefusedCell.Col == col && separatorRefusedCell.Row == row;
}
void ForgetRefusedSeparator(const TXGrid* grid) {
  if (separatorRefusedCell.Grid == grid) separatorRefusedCell = {};
}

}  // namespace

TXGrid::~TXGrid() { ForgetRefusedSeparator(this); }

void TXGrid::Loaded() {
  TMyStringGrid::Loaded();
  BuildColumnRecords();
  ShowColHints = ParentShowHint();
  SetOptions(Options() - TGridOptions{goRangeSelect});
}

void TXGrid::BuildColumnRecords() {
  columns_.assign(static_cast<std::size_t>(ColCount()), TXGridColumn{});
  for (int c = 0; c < ColCount(); ++c) {
    const std::string definition = c < display_->Count() ? display_->Strings(c) : DefaultColumnDefinition;
    std::string title;
    columns_[static_cast<std::size_t>(c)] = ReadColumnDefinition(definition, &title);
    SetCells(c, 0, title);
    SetTabStops(c, !columns_[static_cast<std::size_t>(c)].ReadOnly);
  }
  FindLastTabColumn();
  current_ = Column(Col());
}

const TXGridColumn& TXGrid::Column(int col) const {
  static const TXGridColumn none;
  if (col < 0 || col >= static_cast<int>(columns_.size())) return none;
  return columns_[static_cast<std::size_t>(col)];
}

void TXGrid::FindLastTabColumn() {
  last_tab_col_ = -1;
  for (int c = 0; c < ColCount(); ++c)
    if (TabStops(c)) last_tab_col_ = c;
}

// ---------------------------------------------------------------- properties

void TXGrid::SetFixedColor(TColor color) {
  fixed_color_ = color;
  Invalidate();
}

void TXGrid::SetTempColCount(int count) {
  if (count > 0) temp_col_count_ = count;
}

int TXGrid::TextHeightW() const {
  TBitmap measure(1, 1);
  measure.Canvas()->SetFont(Font());
  return measure.Canvas()->TextHeight("W");
}

void TXGrid::SetTitleLines(unsigned char lines) {
  title_lines_ = lines;
  SetRowHeights(0, TextHeightW() * lines + 4);
  Invalidate();
}

// ------------------------------------------------------------------- columns

void TXGrid::LockColumn(int col) {
  if (col < 0 || col >= ColCount()) return;
  if (col < static_cast<int>(columns_.size())) columns_[static_cast<std::size_t>(col)].ReadOnly = true;
  SetTabStops(col, false);
  FindLastTabColumn();
}

void TXGrid::UnlockColumn(int col) {
  if (col < 0 || col >= ColCount()) return;
  if (col < static_cast<int>(columns_.size())) columns_[static_cast<std::size_t>(col)].ReadOnly = false;
  SetTabStops(col, true);
  FindLastTabColumn();
}

void TXGrid::SetColumnProtected(int col, bool value) {
  if (col >= 0 && col < static_cast<int>(columns_.size())) columns_[static_cast<std::size_t>(col)].Protected = value;
}

bool TXGrid::ColumnProtected(int col) const { return Column(col).Protected; }
int TXGrid::ColumnKind(int col) const { return Column(col).Kind; }
bool TXGrid::ColumnNoTotal(int col) const { return Column(col).NoTotal; }

// ---------------------------------------------------------------------- rows

void TXGrid::DeleteRow(int row) {
  TMyStringGrid::DeleteRow(row);
  UpdateTotals();
}

// ------------------------------------------------------------ entering cells

void TXGrid::EnterCell(int col, int row) {
  if (OnEnterCell) OnEnterCell(this, col, row);
  current_ = Column(col);
  StripCell(col, row);
  FocusCell(col, row, true);
}

bool TXGrid::SelectCell(int& col, int& row) {
  if (standing_) return true;
  if (!EnterSteps(col, row, !skip_check_)) return false;
  if (!SeparatorRefusedIn(this, col, row)) ForgetRefusedSeparator(this);
  return TMyStringGrid::SelectCell(col, row);
}

bool TXGrid::EnterSteps(int& col, int& row, bool testLeaving) {
  if (testLeaving) {
    current_ = Column(Col());
    int target_col = col;
    int target_row = row;
    if (!TestCell(Col(), Row(), target_col, target_row, true)) return false;
    col = target_col;
    row = target_row;
  }
  skip_check_ = false;
  if (OnEnterCell) OnEnterCell(this, col, row);
  // Columns without a Tab stop are passed over, from the last column on to
  // the first; a grid without any stops after one round.
  // (A fixed column, the rows' names, is no cell to type into either.)
  for (int n = 0; n < ColCount() && (!TabStops(col) || col < FixedCols()); ++n)
    col = col + 1 < ColCount() ? col + 1 : FixedCols();
  current_ = Column(col);
  if (OnPicklistDropdown && current_.PickList && current_.Button == xbPickList) AskPickList(this, col, row);
  StripCell(col, row);
  return true;
}

void TXGrid::StripCell(int col, int row) {
  if (current_.CharSet.none()) return;
  const std::string cell = Cells(col, row);
  const std::string stripped = FilterChars(cell, current_.CharSet);
  if (stripped != cell) SetCells(col, row, stripped);
}

void TXGrid::AskPickList(TObject* sender, int col, int row) {
  TStringList entries;
  if (const auto& list = Column(col).PickList)
    for (const auto& e : *list) entries.Add(e);
  OnPicklistDropdown(sender, col, row, entries);
  std::vector<std::string> now;
  for (int i = 0; i < entries.Count(); ++i) now.push_back(entries.Strings(i));
  if (col >= 0 && col < static_cast<int>(columns_.size())) columns_[static_cast<std::size_t>(col)].PickList = now;
  current_.PickList = std::move(now);
}

// ------------------------------------------------------------ leaving cells

void TXGrid::Refuse(const std::string& message) {
  Beep();
  MessageDlg(message, mtError, TMsgDlgButtons{mbOK}, 0);
}

bool TXGrid::TestCell(int col, int row, int& targetCol, int& targetRow, bool takeFocus) {
  std::string cell = Cells(col, row);
  // Blanks alone in a number cell are no entry (the blank of a name typed
  // into it, whose letters were refused): the cell is empty, not a zero.
  if (current_.Kind == xkNumber && !cell.empty() && Trim(cell).empty()) {
    SetCells(col, row, "");
    cell.clear();
  }
  if (current_.Button == xbPickList && !cell.empty() && current_.PickList) {
    const auto& entries = *current_.PickList;
    const std::size_t most = current_.MaxLength;
    // An entry as the column holds it, cut to the column's length (its code:
    // what a choice keeps), or typed beyond that length, as far as the keys
    // let it in, which is cut as a choice cuts it.
    const bool listed = std::any_of(entries.begin(), entries.end(), [&](const std::string& e) {
      return e.substr(0, most) == cell || (cell.size() > most && e.compare(0, cell.size(), cell) == 0);
    });
    if (!listed) {
      Refuse(kNotInPickList);
      return false;
    }
    if (cell.size() > most) {
      cell.resize(most);
      SetCells(col, row, cell);
    }
  }
  if (!cell.empty()) {
    switch (current_.Kind) {
      case xkBusinessNumber:
        if (!IsValidAbn(cell)) {
          Refuse(kBadAbn);
          return false;
        }
        SetCells(col, row, FormatAbn(cell));
        break;
      case xkNumber:
        if (!TestNumber(col, row, takeFocus)) return false;
        break;
      case xkDate:
        if (!TestDate(col, row)) return false;
        break;
      default:
        break;
    }
  }
  bool leave = true;
  if (OnExitCell) OnExitCell(this, col, row, targetCol, targetRow, leave);
  return leave;
}

bool TXGrid::TestNumber(int col, int row, bool takeFocus) {
  const std::string cell = Cells(col, row);
  const bool ranged = current_.Lowest != current_.Highest;
  auto in_range = [&](long double v) { return !ranged || (v >= current_.Lowest && v <= current_.Highest); };
  if (!in_range(StrToRealDef(cell, 0))) {
    Refuse(Format(kOutOfRange, {current_.Lowest, current_.Highest}));
    return false;
  }
  const std::string reduced = FilterChars(cell, current_.CharSet);
  long double value = 0;
  if (!reduced.empty() && !TextToFloat(reduced, value)) {
    Refuse(cell + kNotANumber);
    SetCells(col, row, "");
    if (takeFocus && CanFocus()) SetFocus();
    return false;
  }
  if (std::fabs(value) <= EnteredZero) value = EnteredZero;
  if (!in_range(value)) {
    Refuse(kBadNumber);
    return false;
  }
  number_value_ = value;
  WriteNumberBack(col, row);
  return true;
}

void TXGrid::WriteNumberBack(int col, int row) {
  long double v = number_value_;
  if (current_.Decimals > 0 && std::fabs(v) > EnteredZero) {
    // The whole part kept, the fraction rounded to the decimals (halves to even).
    const long double scale = std::pow(10.0L, static_cast<long double>(current_.Decimals));
    const long double whole = std::trunc(v);
    const long double rounded = whole + std::nearbyint((v - whole) * scale) / scale;
    if (std::isfinite(rounded)) v = rounded;
  }
  number_value_ = v;
  SetCells(col, row, std::fabs(v) < EnteredZero ? std::string() : FixedText(v, current_.MaxLength, current_.Decimals));
}

bool TXGrid::TestDate(int col, int row) {
  ShortDateFormat = "dd/mm/yyyy";
  std::string text = Cells(col, row);
  if (IsAllDigits(text) && (text.size() == 6 || text.size() == 8)) {
    text = text.substr(0, 2) + DateSeparator + text.substr(2, 2) + DateSeparator + text.substr(4);
    SetCells(col, row, text);
  }
  TDateTime date = 0;
  if (!TryStrToDate(text, date)) {
    Refuse(kBadDate);
    return false;
  }
  SetCells(col, row, date <= 0.01 ? std::string() : DateToStr(date));
  return true;
}

// --------------------------------------------------------------------- focus

TXGrid::TPlace TXGrid::Place() const {
  TPlace place{Col(), Row(), TopRow(), LeftCol(), false, 0, 0};
  if (const TInplaceEdit* editor = InplaceEditor(); editor != nullptr && editor->Visible()) {
    place.Editing = true;
    place.SelStart = editor->SelStart();
    place.SelLength = editor->SelLength();
  }
  return place;
}

void TXGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const TCustomForm* form = GetParentForm();
  const bool focused = form != nullptr && ContainsControl(form->FocusedControl());
  const TGridCoord cell = MouseToCell(x, y);
  if (button == mbLeft && !focused && cell.X >= FixedCols() && cell.Y >= FixedRows()) clicked_ = cell;
  TMyStringGrid::MouseDown(button, shift, x, y);
  clicked_.reset();
}

void TXGrid::StandAt(const TPlace& place) {
  if (place.Col < 0 || place.Col >= ColCount() || place.Row < 0 || place.Row >= RowCount()) return;
  // The column's record and its pick list, as its entry gave them.
  current_ = Column(place.Col);
  if (OnPicklistDropdown && current_.PickList && current_.Button == xbPickList) AskPickList(this, place.Col, place.Row);
  standing_ = true;
  try {
    MoveColRow(place.Col, place.Row, true, false);
  } catch (...) {
    standing_ = false;
    throw;
  }
  standing_ = false;
  skip_check_ = false;
  SetTopRow(std::clamp(place.TopRow, FixedRows(), std::max(FixedRows(), RowCount() - 1)));
  SetLeftCol(std::clamp(place.LeftCol, FixedCols(), std::max(FixedCols(), ColCount() - 1)));
  if (place.Editing) ShowEditor();
  TInplaceEdit* editor = InplaceEditor();
  if (!place.Editing || editor == nullptr || !editor->Visible()) return;
  // (Within the editor's text: the editor keeps a selection inside it.)
  editor->SetSelStart(place.SelStart);
  editor->SetSelLength(place.SelLength);
}

void TXGrid::DoEnter() {
  if (std::optional<TPlace> place = std::exchange(resume_, std::nullopt)) {
    TMyStringGrid::DoEnter();
    StandAt(*place);
    return;
  }
  skip_check_ = true;
  if (clicked_) {
    // A click on a cell gave the grid the focus: that cell is the one entered.
    PostMessage(Handle(), WM_XGRIDENTERCELL, static_cast<WPARAM>(clicked_->X), clicked_->Y);
  } else {
    // The first column that takes typing (a fixed column, the rows' names, is none).
    for (int c = FixedCols(); c < ColCount(); ++c) {
      if (!TabStops(c)) continue;
      PostMessage(Handle(), WM_XGRIDENTERCELL, static_cast<WPARAM>(c), 1);
      break;
    }
  }
  TMyStringGrid::DoEnter();
}

void TXGrid::DoExit() {
  // The cell is tested as it is left. A cell that fails keeps the user in
  // it with what they typed, as a move to another cell does: the focus
  // stays, and a button pressed to leave (Next by its letter or a click)
  // does nothing. Only a grid that cannot have the focus back (hidden or
  // greyed meanwhile) lets go, its refused cell emptied.
  current_ = Column(Col());
  int nowhere_col = 0;
  int nowhere_row = 0;
  if (!TestCell(Col(), Row(), nowhere_col, nowhere_row, false)) {
    if (CanFocus()) {
      HoldFocus();
      return;
    }
    SetCells(Col(), Row(), "");
  }
  ForgetRefusedSeparator(this);
  TMyStringGrid::DoExit();
}

void TXGrid::HoldFocus() {
  TInplaceEdit* editor = InplaceEditor();
  if (editor != nullptr && editor->Visible() && editor->CanFocus())
    editor->SetFocus();
  else if (CanFocus())
    SetFocus();
}

bool TXGrid::LetGo() {
  const TCustomForm* form = GetParentForm();
  if (form == nullptr || !ContainsControl(form->FocusedControl())) return true;
  current_ = Column(Col());
  int nowhere_col = 0;
  int nowhere_row = 0;
  if (TestCell(Col(), Row(), nowhere_col, nowhere_row, false)) return true;
  HoldFocus();
  return false;
}

bool FocusedGridLetsGo(const TWinControl* page) {
  const TCustomForm* form = page != nullptr ? page->GetParentForm() : nullptr;
  if (form == nullptr) return true;
  for (TWinControl* c = form->FocusedControl(); c != nullptr && page->ContainsControl(c); c = c->Parent())
    if (auto* grid = dynamic_cast<TXGrid*>(c)) return grid->LetGo();
  return true;
}

void TXGrid::DefaultHandler(TMessage& message) {
  const int col = static_cast<int>(message.WParam);
  const int row = static_cast<int>(message.LParam);
  const bool inside = col >= 0 && col < ColCount() && row >= 0 && row < RowCount();
  switch (message.Msg) {
    case WM_XGRIDENTERCELL:
      if (!inside) return;
      // Entering the current cell leaves none: nothing is tested.
      if (col == Col() && row == Row()) skip_check_ = true;
      EnterCell(col, row);
      return;
      return;
    case WM_XGRIDSETCELL:
      if (inside) FocusCell(col, row, true);
      return;
    case WM_XGRIDCHECKCELL: {
      int c = col;
      int r = row;
      EnterSteps(c, r, !skip_check_);
      return;
    }
    default:
      TMyStringGrid::DefaultHandler(message);
  }
}

// ---------------------------------------------------------------------- keys

bool TXGrid::CanEditModify() {
  const TXGridColumn& c = Column(Col());
  return !c.ReadOnly && !c.Protected;
}

void TXGrid::KeyPress(char& key) {
  current_ = Column(Col());
  const unsigned char c = static_cast<unsigned char>(key);
  if (c == 0) return;
  if (current_.ReadOnly || current_.Protected) {
    key = 0;
    return;
  }
  if (c == VK_BACK) ForgetRefusedSeparator(this);
  if (c > 32) {
    const std::string text = Cells(Col(), Row());
    int allowance = 0;
    if (current_.Kind == xkNumber && Contains(text, DecimalSeparator)) ++allowance;
    if (Contains(text, '-')) ++allowance;
    const bool selected = InplaceEditor() != nullptr && InplaceEditor()->SelLength() > 0;
    bool take = static_cast<int>(text.size()) < current_.MaxLength + allowance || selected;
    switch (current_.Kind) {
      case xkNumber:
        take = take && current_.CharSet.test(c) && !((key == '-' || key == DecimalSeparator) && Contains(text, key));
        if (current_.Decimals == 0 && key == DecimalSeparator && !take)
          separatorRefusedCell = {this, Col(), Row()};
        else if (c >= '0' && c <= '9' && SeparatorRefusedIn(this, Col(), Row()))
          take = false;
        break;
      case xkDate:
        take = take && current_.CharSet.test(c);
        break;
      default: {
        if (current_.LetterCase == 1) key = AnsiUpperCase(std::string(1, key))[0];
        if (current_.LetterCase == 2) key = AnsiLowerCase(std::string(1, key))[0];
        const unsigned char cased = static_cast<unsigned char>(key);
        take = take && (current_.CharSet.none() || current_.CharSet.test(cased));
        break;
      }
    }
    if (!take) {
      Beep();
      key = 0;
      return;
    }
    Modified = true;
  }
  TMyStringGrid::KeyPress(key);
}

void TXGrid::KeyDown(WORD& key, TShiftState shift) {
  TWinControl::KeyDown(key, shift);  // the page's handler first
  if (key == 0) return;
  const bool last_row = Row() == RowCount() - 1;
  const bool tab_out = key == VK_TAB && !shift.Contains(ssShift) && Col() == last_tab_col_;
  const bool down_out = key == VK_DOWN && !shift.Contains(ssAlt);
  if (RowAutoInc && last_row && (tab_out || down_out)) SetRowCount(RowCount() + 1);
  if (key == VK_BACK || key == VK_INSERT) Modified = true;
  const bool alt_arrow = (key == VK_UP || key == VK_DOWN) && shift.Contains(ssAlt);
  const bool ctrl_delete = key == VK_DELETE && shift.Contains(ssCtrl);
  if (alt_arrow || ctrl_delete) return;
  MoveByKey(key, shift);
}

void TXGrid::KeyUp(WORD& key, TShiftState shift) {
  TWinControl::KeyUp(key, shift);  // the page's handler first
  if (key == 0) return;
  if (shift.Contains(ssCtrl) && key == VK_INSERT) {
    InsertRow(Row());
  } else if (shift.Contains(ssCtrl) && key == VK_DELETE && RowCount() > 2) {
    Beep();
    if (MessageDlg(kDeleteRow, mtConfirmation, mbOKCancel, 0) == mrOk) {
      DeleteRow(Row());
      Modified = true;
      if (OnRowsChanged) OnRowsChanged(this);
    }
  }
  const TXGridColumn& column = Column(Col());
  if (column.ButtonAllowed)
    if (auto* editor = dynamic_cast<TXGridInplaceEdit*>(InplaceEditor())) editor->DropDownKeys(key, shift);
  if (Column(Col()).Kind == xkNumber && Totals() != nullptr) Totals()->RewriteColumnTotal(Col());
}

TInplaceEdit* TXGrid::CreateEditor() { return new TXGridInplaceEdit(this); }

// ---------------------------------------------------------------- pick lists

void TXGrid::ChooseEntry(const std::string& entry) {
  if (!CanEditModify()) return;
  // The entry cut to the column's length: the code that the column holds
  // ("LVP", "V"), which the pages compare and the lodgment file writes.
  const std::string text = entry.substr(0, Column(Col()).MaxLength);
  SetCells(Col(), Row(), text);
  Modified = true;
  // Then on to the next cell, so that the keys typed next land there: one
  // column right, passing the columns that take no typing as Tab does, or
  // from the last column to the first of the next row, a row added after
  // the last one where moving past it adds rows. In the last row of a
  // table of fixed rows the user stays, the caret after the entry.
  for (int col = Col() + 1; col < ColCount(); ++col)
    if (TabStops(col)) {
      FocusCell(col, Row(), true);
      return;
    }
  int first = FixedCols();
  while (first < ColCount() && !TabStops(first)) ++first;
  if (first < ColCount() && (Row() + 1 < RowCount() || RowAutoInc)) {
    if (Row() + 1 >= RowCount()) SetRowCount(RowCount() + 1);
    FocusCell(first, Row() + 1, true);
    return;
  }
  if (TInplaceEdit* editor = InplaceEditor(); editor != nullptr && editor->Visible()) {
    editor->SetSelStart(static_cast<int>(text.size()));
    editor->SetSelLength(0);
  }
}

void TXGrid::ElippsisClicked() {
  if (OnElippsisclicked) OnElippsisclicked(this, Col(), Row());
}

// --------------------------------------------------------------------- hints

void TXGrid::MouseMove(TShiftState shift, int x, int y) {
  TMyStringGrid::MouseMove(shift, x, y);
  if (!ShowColHints) return;
  if (y >= RowHeights(0) + GridLineWidth()) {
    SetShowHint(false);
    return;
  }
  SetShowHint(true);
  // Columns from the leftmost one shown, each its width and a grid line, from x = 1.
  int left = 1;
  for (int c = LeftCol(); c < ColCount(); ++c) {
    const int right = left + ColWidths(c) + GridLineWidth();
    if (x < right) {
      const int id = Column(c).HintId;
      if (id != last_hint_) {
        last_hint_ = id;
        Hint = LoadStr(id);
        Application->CancelHint();
      }
      return;
    }
    left = right;
  }
}

// ------------------------------------------------------------------ painting

void TXGrid::Paint() {
  UpdateTotals();
  TMyStringGrid::Paint();
}

void FitNumberFont(TCanvas* canvas, const std::string& text, int width) {
  const int wide = canvas->TextWidth(text);
  if (wide <= width || width <= 0) return;
  TFont* font = canvas->Font();
  const int sign = font->Height() < 0 ? -1 : 1;
  // From the size the width gives down, a pixel at a time: letters do not
  // narrow in proportion to their height.
  for (int size = std::abs(font->Height()) * width / wide; size > 1; --size) {
    font->SetHeight(sign * size);
    if (canvas->TextWidth(text) <= width) return;
  }
  font->SetHeight(sign);
}

void TXGrid::DrawCell(int col, int row, RECT rect, TGridDrawState state) {
  TCanvas* c = Canvas();
  const TXGridColumn& column = Column(col);
  if (row == 0) {
    // The titles lie on the button face, whatever FixedColor holds.
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(rect);
    c->Font()->SetColor(FixedFontColor);
    c->Brush()->SetStyle(bsClear);
    UINT align = DT_LEFT;
    if (column.TitleAlignment == 1) align = DT_RIGHT;
    if (column.TitleAlignment == 2) align = DT_CENTER;
    RECT r{rect.left + 4, rect.top + 2, rect.right - 4, rect.bottom - 2};
    c->DrawText(Cells(col, row), r, align | DT_WORDBREAK | DT_NOPREFIX);
  } else {
    // The cell lies filled with the brush of its state; the text is centred
    // in height, a number ends 3 pixels before the right edge, whole, in
    // smaller letters where the column is too narrow for it.
    const std::string text = Cells(col, row);
    const bool number = column.Kind == xkNumber;
    RECT r{rect.left + 3, rect.top, number ? rect.right - 3 : rect.right, rect.bottom};
    const UINT format = (number ? DT_RIGHT | DT_SINGLELINE : DT_LEFT | DT_WORDBREAK) | DT_NOPREFIX;
    const int font_height = c->Font()->Height();
    if (number) FitNumberFont(c, text, static_cast<int>(r.right - r.left));
    RECT measure = r;
    const int height = text.empty() ? 0 : c->DrawText(text, measure, format | DT_CALCRECT);
    r.top += (static_cast<int>(rect.bottom - rect.top) - height) / 2;
    c->Brush()->SetStyle(bsClear);
    c->DrawText(text, r, format);
    c->Font()->SetHeight(font_height);
    if (column.ButtonAllowed) {
      const RECT button{rect.right - kDropButtonWidth, rect.top, rect.right, rect.bottom};
      TXGridInplaceEdit::DrawDropButton(c, button, false, false);
    }
  }
  TCustomGrid::DrawCell(col, row, rect, state);
}

// ------------------------------------------------------------ the totals row

void TXGrid::UpdateTotals() {
  if (Totals() == nullptr) return;
  Totals()->Place();
  Totals()->Invalidate();
}

void TXGrid::SetBounds(int left, int top, int width, int height) {
  TMyStringGrid::SetBounds(left, top, width, height);
  UpdateTotals();
}

void TXGrid::SetVisible(bool visible) {
  TMyStringGrid::SetVisible(visible);
  if (Totals() != nullptr) Totals()->SetVisible(visible);
}

void TXGrid::TopLeftChanged() {
  TMyStringGrid::TopLeftChanged();
  UpdateTotals();
}

void TXGrid::ColWidthsChanged() { UpdateTotals(); }

void TXGrid::Notification(TComponent* component, TOperation operation) {
  TMyStringGrid::Notification(component, operation);
  if (operation == opRemove && component == Totals()) ForgetTotals();
}

// ------------------------------------------------------------------- scaling

void TXGrid::ChangeScale(int m, int d) {
  if (m == d) return;
  const int w_height = TextHeightW();
  for (int c = 0; c < ColCount(); ++c)
    if (ColWidths(c) != -1) SetColWidths(c, MulDiv(ColWidths(c), m, d));
  SetDefaultRowHeight(MulDiv(DefaultRowHeight(), m, d));
  SetBounds(Left(), MulDiv(Top(), m, d), MulDiv(Width(), m, d), MulDiv(Height(), m, d));
  Font()->SetSize(MulDiv(Font()->Size(), m, d));
  SetRowHeights(0, (m * w_height / d + 4) * title_lines_);
}
