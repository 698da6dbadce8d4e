// The table grid driven as a user drives it: keys typed into the focused
// cell, cells left with Tab, the pick list opened and chosen from, rows
// added, inserted and deleted, the error boxes answered.
#include "program/shell/tests/xgrid_test.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "program/engine/fieldstore.h"

namespace xgrid_test {

namespace {

// Columns of the grid's documented examples.
const char* const kNumberColumn = "Amount|2|1|10|1502|F|F|2|F|0|99999999||-1|0|F";
const char* const kStudentColumn = "Student|2|0|1|1663|F|T|1|Y,N|||2|1|2|Y|N|";
const char* const kReadOnlyName = "Name|0|0|30|0|T|F|0|||||-1|0|";
const char* const kDateColumn = "Paid|0|2|10|0|F|F|||||-1|0|";
const char* const kMinusColumn = "Change|1|1|8|0|F|F|0|T|-999|999||-1|0|";
const char* const kTextColumn = "Note|0|0|10|0|F|F|0||||0|-1|0|";

// A column record in one line, for tables of expectations.
std::string Describe(const TXGridColumn& c) {
  std::string set;
  for (int i = 0; i < 256; ++i)
    if (c.CharSet.test(static_cast<std::size_t>(i))) set += static_cast<char>(i);
  std::string list = "-";
  if (c.PickList) {
    list.clear();
    for (const auto& e : *c.PickList) list += e + ";";
  }
  return "align " + std::to_string(c.TitleAlignment) + " kind " + std::to_string(c.Kind) + " ro " +
         std::to_string(c.ReadOnly) + " len " + std::to_string(c.MaxLength) + " hint " + std::to_string(c.HintId) +
         " case " + std::to_string(c.LetterCase) + " set '" + set + "' dec " + std::to_string(c.Decimals) + " range " +
         FloatToStr(c.Lowest) + ".." + FloatToStr(c.Highest) + " nototal " + std::to_string(c.NoTotal) + " button " +
         std::to_string(c.ButtonAllowed) + "/" + std::to_string(c.Button) + " list " + list + " rows " +
         std::to_string(c.PickListRows) + " protected " + std::to_string(c.Protected);
}

TEST(XGridColumnTest, DefinitionsBecomeColumnRecords) {
  struct Case {
    const char* definition;
    const char* title;
    const char* record;
  };
  const Case cases[] = {
      {DefaultColumnDefinition, "Title",
       "align 0 kind 0 ro 0 len 30 hint 0 case 0 set '' dec 0 range 0..0 nototal 0 button 0/2 list - rows 0 "
       "protected 0"},
      {kReadOnlyName, "Name",
       "align 0 kind 0 ro 1 len 30 hint 0 case 0 set '' dec 0 range 0..0 nototal 0 button 0/2 list - rows 0 "
       "protected 0"},
      {kNumberColumn, "Amount",
       "align 2 kind 1 ro 0 len 10 hint 1502 case 0 set '.0123456789' dec 2 range 0..99999999 nototal 0 button 0/2 "
       "list - rows 0 protected 0"},
      {kStudentColumn, "Student",
       "align 2 kind 0 ro 0 len 1 hint 1663 case 1 set 'NY' dec 0 range 0..0 nototal 0 button 1/0 list Y;N; rows 2 "
       "protected 0"},
      {kMinusColumn, "Change",
       "align 1 kind 1 ro 0 len 8 hint 0 case 0 set '-0123456789' dec 0 range -999..999 nototal 0 button 0/2 list - "
       "rows 0 protected 0"},
      // A date column takes at least 10 characters, a business number always 11.
      {"D|0|2|6", "D",
       "align 0 kind 2 ro 0 len 10 hint 0 case 0 set '/0123456789' dec 0 range 0..0 nototal 0 "
       "button 0/2 list - rows 0 protected 0"},
      {"B|0|3|4|0|F|F|3", "B",
       "align 0 kind 3 ro 0 len 11 hint 0 case 0 set '0123456789' dec 0 range 0..0 "
       "nototal 0 button 0/2 list - rows 0 protected 0"},
      // Ranges, commas as items, the ellipsis, left out of totals, protected.
      {"T|9|0|5|x|F|T|2|,,a..c,-|||0|2|0|T|T", "T",
       "align 9 kind 0 ro 0 len 5 hint 0 case 2 set ',-abc' dec 0 range 0..0 nototal 1 button 1/1 list - rows 0 "
       "protected 1"},
      // A malformed character set: the record stops there, the rest stays 0.
      {"Bad|1|0|5|7|T|T|1|ab|||3|1|1|Q|T|T", "Bad",
       "align 1 kind 0 ro 1 len 5 hint 7 case 1 set '' dec 0 range 0..0 nototal 0 button 0/0 list - rows 0 "
       "protected 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.definition);
    std::string title;
    const TXGridColumn record = ReadColumnDefinition(c.definition, &title);
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(Describe(record), c.record);
  }
  try {
    ParseCharSet("a,bc");
    ADD_FAILURE() << "a two-character item was taken";
  } catch (const EInvalidSet& e) {
    EXPECT_STREQ(e.what(), "Bad character set !");
  }
}

class XGridTest : public XGridFixture {
 protected:
  void SetUp() override {
    XGridFixture::SetUp();
    other = new TEdit(form);
    other->SetParent(form);
    other->SetBounds(8, 300, 100, 21);
    other->TabStop = true;
    form->Show();
    other->SetFocus();
  }
  TXGrid* MakeGrid(const std::vector<std::string>& display, int cols, int rows = 3) {
    grid = XGridFixture::MakeGrid(display, cols, rows);
    return grid;
  }
  // The grid takes the focus: the first editable cell of row 1 becomes current.
  void Focus() {
    grid->SetFocus();
    Application->ProcessMessages();
  }
  // Types into the current cell and leaves it with Tab.
  void TypeAndTab(const std::string& keys) {
    vcltest::Type(keys);
    vcltest::Press(VK_TAB);
  }
  TXGridInplaceEdit* Editor() const { return dynamic_cast<TXGridInplaceEdit*>(grid->InplaceEditor()); }
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const auto& r : TDialogScript::Shown("MessageDlg")) out.push_back(r.Text);
    return out;
  }

  TEdit* other = nullptr;
  TXGrid* grid = nullptr;
};

// ------------------------------------------------------------ column definitions

TEST_F(XGridTest, ColumnsWithoutADisplayLineAreTextColumnsOfThirty) {
  MakeGrid({kReadOnlyName}, 3);
  EXPECT_EQ(grid->Cells(0, 0), "Name");
  EXPECT_EQ(grid->Cells(1, 0), "Title");
  EXPECT_EQ(grid->Cells(2, 0), "Title");
  EXPECT_EQ(grid->ColumnKind(2), xkText);
  // The read-only column has no Tab stop: the grid starts in column 1.
  EXPECT_FALSE(grid->TabStops(0));
  Focus();
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(grid->Row(), 1);
  vcltest::Type(std::string(31, 'a'));
  EXPECT_EQ(grid->Cells(1, 1), std::string(30, 'a'));
  EXPECT_EQ(TDialogScript::Beeps(), 1);
  EXPECT_TRUE(grid->Modified);
  // Moving into the read-only column passes over it.
  grid->SetCol(0);
  EXPECT_EQ(grid->Col(), 1);
  // A blank passes unfiltered (beyond the length too) and is no edit.
  grid->Modified = false;
  Editor()->SetSelStart(30);
  vcltest::Type(" ");
  EXPECT_EQ(grid->Cells(1, 1), std::string(30, 'a') + " ");
  EXPECT_FALSE(grid->Modified);
}

// ------------------------------------------------------------ numbers

TEST_F(XGridTest, NumberCellsAreCheckedAndWrittenBack) {
  struct Case {
    const char* typed;
    const char* shown;    // the cell after Tab
    const char* message;  // empty: none, the cell is left
    int beeps;
  };
  const Case cases[] = {
      {"12.125", "12.12", "", 0},  // the half goes to the even neighbour
      {"12.135", "12.14", "", 0},
      {"0", "0.00", "", 0},  // the entered-zero marker
      {"0.0005", "0.00", "", 0},
      {"1234567", "1234567.00", "", 0},
      {"-5", "5.00", "", 1},                                                     // no minus in this column
      {"1.2.3", "1.23", "", 1},                                                  // one decimal separator
      {"12345678901", "1234567890", "Value must be between 0 and 99999999", 2},  // ten digits at most
      {"100000000", "100000000", "Value must be between 0 and 99999999", 1},
      {" ", "", "", 0},          // a blank is no entry: no entered zero
      {"Alpha Pty", "", "", 8},  // a name typed in the wrong column leaves its blank alone
      {" 7 ", "7.00", "", 0},
  };
  MakeGrid({kReadOnlyName, kNumberColumn, kTextColumn}, 3);
  Focus();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    grid->SetCells(1, 1, "");
    grid->SetCol(1);
    TDialogScript::Clear();
    if (*c.message != '\0') vcltest::AnswerNextDialog(mrOk);
    TypeAndTab(c.typed);
    EXPECT_EQ(grid->Cells(1, 1), c.shown);
    EXPECT_EQ(TDialogScript::Beeps(), c.beeps);
    if (*c.message != '\0') {
      EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
      EXPECT_EQ(grid->Col(), 1) << "the user stays in the cell";
    } else {
      EXPECT_TRUE(Messages().empty());
      EXPECT_EQ(grid->Col(), 2);
    }
  }
}

// An amount wider than its column is drawn whole, in smaller letters, within
// the cell's margins: the cell never shows part of it as another amount. One
// that fits keeps the grid's letters.
TEST_F(XGridTest, AnAmountWiderThanItsColumnShowsWhole) {
  MakeGrid({kReadOnlyName, kNumberColumn, kNumberColumn}, 3);
  grid->SetColWidths(1, 60);
  grid->SetColWidths(2, 200);
  grid->SetCells(1, 1, "1234567890.00");
  grid->SetCells(2, 1, "1234567890.00");
  const std::unique_ptr<TBitmap> drawn = vcltest::Render(grid);
  // The columns where the cell's letters lie, and the rows.
  auto inked = [&](int col) {
    const RECT r = grid->CellRect(col, 1);
    RECT ink{r.right, r.bottom, r.left, r.top};
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) {
        const TColor p = drawn->Canvas()->Pixel(x, y);
        if (GetRValue(p) + GetGValue(p) + GetBValue(p) >= 3 * 128) continue;
        ink = RECT{std::min(ink.left, static_cast<LONG>(x)), std::min(ink.top, static_cast<LONG>(y)),
                   std::max(ink.right, static_cast<LONG>(x + 1)), std::max(ink.bottom, static_cast<LONG>(y + 1))};
      }
    return std::pair{r, ink};
  };
  const auto [narrow, narrow_ink] = inked(1);
  const auto [wide, wide_ink] = inked(2);
  ASSERT_LT(narrow_ink.left, narrow_ink.right) << "nothing drawn";
  EXPECT_GE(narrow_ink.left, narrow.left + 3);
  EXPECT_LE(narrow_ink.right, narrow.right - 3);
  EXPECT_LT(narrow_ink.bottom - narrow_ink.top, wide_ink.bottom - wide_ink.top);
  // Wide enough, the amount ends 3 pixels before the edge in the grid's letters.
  TCanvas measure;
  measure.SetFont(grid->Font());
  EXPECT_NEAR(wide_ink.right, wide.right - 3, 1);
  EXPECT_NEAR(wide_ink.right - wide_ink.left, measure.TextWidth("1234567890.00"), 2);
}

TEST_F(XGridTest, ATextThatIsNoNumberIsEmptied) {
  MakeGrid({kMinusColumn, kTextColumn}, 2);
  Focus();
  vcltest::AnswerNextDialog(mrOk);
  TypeAndTab("5-");
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"5- is an invalid numeric entry. Please re-enter amount before continuing."});
  EXPECT_EQ(grid->Cells(0, 1), "");
  EXPECT_EQ(grid->Col(), 0);
  // The grid kept the user; a number with its minus is taken.
  TDialogScript::Clear();
  TypeAndTab("-999");
  EXPECT_EQ(grid->Cells(0, 1), "-999");
  EXPECT_EQ(TDialogScript::Beeps(), 0);
}

// In a column without decimals the digits after a refused decimal separator
// are refused too until the cell is left: 523.75 is 523, never 52375.
TEST_F(XGridTest, DigitsAfterARefusedSeparatorStayOut) {
  MakeGrid({kMinusColumn, kTextColumn}, 2);
  Focus();
  TypeAndTab("523.75");
  EXPECT_EQ(grid->Cells(0, 1), "523");
  EXPECT_EQ(TDialogScript::Beeps(), 3);
  // Backspace ends it within the cell; in the next cell digits are taken.
  TDialogScript::Clear();
  grid->SetCol(0);
  grid->SetCells(0, 1, "");
  vcltest::Type("52.");
  vcltest::Press(VK_BACK);
  vcltest::Type("4");
  EXPECT_EQ(grid->Cells(0, 1), "54");
  vcltest::Type(".");
  vcltest::Press(VK_DOWN);
  vcltest::Type("7");
  EXPECT_EQ(grid->Cells(0, 2), "7");
}

// ------------------------------------------------------------ dates

TEST_F(XGridTest, DatesAndBusinessNumbersAreWrittenInDisplayForm) {
  struct Case {
    int col;  // 0 a date, 1 a business number
    const char* typed;
    const char* shown;  // empty: refused with the message
    const char* message;
  };
  const char* const bad_date = "Enter date in dd/mm/yyyy format";
  const char* const bad_abn = "Invalid Australian Business Number (ABN)";
  const Case cases[] = {
      {0, "010700", "01/07/2000", ""}, {0, "1/7/00", "01/07/2000", ""}, {0, "31121999", "31/12/1999", ""},
      {0, "310201", "", bad_date},     {0, "1234567", "", bad_date},    {1, "53004085616", "53 004 085 616", ""},
      {1, "53004085617", "", bad_abn},
  };
  MakeGrid({kDateColumn, "ABN|0|3|11", kTextColumn}, 3);
  Focus();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    grid->SetCells(c.col, 1, "");
    grid->SetCol(c.col);
    TDialogScript::Clear();
    if (*c.message != '\0') vcltest::AnswerNextDialog(mrOk);
    TypeAndTab(c.typed);
    if (*c.message == '\0') {
      EXPECT_EQ(grid->Cells(c.col, 1), c.shown);
      EXPECT_EQ(grid->Col(), c.col + 1);
    } else {
      EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
      EXPECT_EQ(grid->Col(), c.col);
      grid->SetCells(c.col, 1, "");
    }
  }
}

// ------------------------------------------------------------ pick lists

TEST_F(XGridTest, PickListColumnTakesItsEntriesOnly) {
  MakeGrid({kStudentColumn, kTextColumn}, 2);
  Focus();
  vcltest::Type("x");
  EXPECT_EQ(grid->Cells(0, 1), "");
  EXPECT_EQ(TDialogScript::Beeps(), 1);
  vcltest::Type("y");
  EXPECT_EQ(grid->Cells(0, 1), "Y");

  // The list shows both entries (two rows), the cell's entry selected.
  vcltest::Press(VK_DOWN, TShiftState{ssAlt});
  ASSERT_TRUE(Editor()->ListVisible());
  TPopupListbox* list = Editor()->PickList();
  EXPECT_EQ(list->Items()->Count(), 2);
  // Rows as high as the font's lines (never below 11), so that no entry
  // is drawn over another.
  TCanvas measure;
  measure.SetFont(list->Font());
  EXPECT_EQ(list->ItemHeight(), std::max(11, measure.TextHeight("W")));
  EXPECT_EQ(list->Height(), 2 * list->ItemHeight() + 4);
  EXPECT_EQ(list->ItemIndex(), 0);
  // Escape closes it without a choice.
  vcltest::Press(VK_ESCAPE);
  EXPECT_FALSE(Editor()->ListVisible());
  EXPECT_EQ(grid->Cells(0, 1), "Y");
  EXPECT_EQ(grid->Col(), 0);

  // A cell that holds anything else is refused on leaving.
  grid->SetCells(0, 1, "X");
  vcltest::AnswerNextDialog(mrOk);
  vcltest::Press(VK_TAB);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Entry must match one of the picklist entries"});
  EXPECT_EQ(grid->Col(), 0);
}

// An entry of the list typed in full is taken, also when it is a character
// longer than the column (the hyphen's allowance lets it in), and cut to
// the column's length as a choice from the list cuts it; the open list
// marks the entry the cell holds.
TEST_F(XGridTest, APickListEntryTypedInFullIsTaken) {
  MakeGrid({"Cost|0|0|6|0|F|T|0||||2|1|2|1 - One|2A - Tw|", kTextColumn}, 2);
  Focus();
  TypeAndTab("2A - Tw");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(grid->Cells(0, 1), "2A - T");
  EXPECT_EQ(grid->Col(), 1);
  grid->SetCol(0);
  vcltest::Press(VK_DOWN, TShiftState{ssAlt});
  ASSERT_TRUE(Editor()->ListVisible());
  EXPECT_EQ(Editor()->PickList()->ItemIndex(), 1);
  vcltest::Press(VK_RETURN);
  EXPECT_EQ(grid->Cells(0, 1), "2A - T");
  EXPECT_EQ(grid->Col(), 1) << "a choice moves on";
  // A cell that holds the entry whole (as a choice kept it once) is taken,
  // and cut as it is left.
  grid->SetCol(0);
  grid->SetCells(0, 1, "2A - Tw");
  vcltest::Press(VK_DOWN, TShiftState{ssAlt});
  EXPECT_EQ(Editor()->PickList()->ItemIndex(), 1);
  vcltest::Press(VK_ESCAPE);
  vcltest::Press(VK_TAB);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(grid->Cells(0, 1), "2A - T");
  // What no entry begins with is still refused.
  grid->SetCol(0);
  grid->SetCells(0, 1, "");
  vcltest::AnswerNextDialog(mrOk);
  TypeAndTab("2A - Tx");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Entry must match one of the picklist entries"});
  EXPECT_EQ(grid->Col(), 0);
}

// A choice from the list moves the current cell on, as the list's Enter or
// a click in it closes the list: one column right, so that the keys typed
// next land there (passing a column that takes no typing), or from the last
// column to the first of the next row, a row added after the last one where
// moving past it adds rows.
TEST_F(XGridTest, AChoiceFromThePickListMovesOnAndTheKeysLandThere) {
  MakeGrid({kTextColumn, kStudentColumn, kReadOnlyName, kTextColumn, kStudentColumn}, 5, 2);
  Focus();
  grid->SetCol(1);
  vcltest::Type("y");
  grid->Modified = false;
  vcltest::Press(VK_DOWN, TShiftState{ssAlt});
  vcltest::Press(VK_DOWN);
  vcltest::Press(VK_RETURN);
  EXPECT_FALSE(Editor()->ListVisible());
  EXPECT_EQ(grid->Cells(1, 1), "N");
  EXPECT_TRUE(grid->Modified);
  EXPECT_EQ(grid->Col(), 3) << "the read-only column is passed";
  EXPECT_EQ(grid->Row(), 1);
  vcltest::Type("2000");
  EXPECT_EQ(grid->Cells(3, 1), "2000");
  EXPECT_TRUE(Editor()->Focused());

  // A click in the last column's list chooses, and moves to the next row,
  // which is added.
  grid->SetCol(4);
  vcltest::Press(VK_DOWN, TShiftState{ssAlt});
  TPopupListbox* list = Editor()->PickList();
  vcltest::ClickAt(list, 5, 2 + list->ItemHeight() / 2);
  EXPECT_EQ(grid->Cells(4, 1), "Y");
  EXPECT_EQ(grid->RowCount(), 3);
  EXPECT_EQ(grid->Col(), 0);
  EXPECT_EQ(grid->Row(), 2);
  vcltest::Type("next");
  EXPECT_EQ(grid->Cells(0, 2), "next");

  // Without rows added, the last row's last column keeps the user, the
  // caret after the entry; a click anywhere else closes the list.
  grid->RowAutoInc = false;
  grid->SetRow(2);
  grid->SetCol(4);
  vcltest::Press(VK_DOWN, TShiftState{ssAlt});
  vcltest::Press(VK_DOWN);
  vcltest::Press(VK_RETURN);
  EXPECT_EQ(grid->Cells(4, 2), "Y");
  EXPECT_EQ(grid->RowCount(), 3);
  EXPECT_EQ(grid->Col(), 4);
  EXPECT_EQ(Editor()->SelStart(), 1);
  EXPECT_EQ(Editor()->SelLength(), 0);
  vcltest::Press(VK_DOWN, TShiftState{ssAlt});
  ASSERT_TRUE(Editor()->ListVisible());
  vcltest::ClickAt(form, 620, 380);
  EXPECT_FALSE(Editor()->ListVisible());
  EXPECT_EQ(grid->Cells(4, 2), "Y");
  EXPECT_EQ(grid->Col(), 4);
}

// The list is a window of its own over the screen, as wide as its widest
// entry: just below the cell's editor, above it where it would pass the
// screen's bottom, moved left where it would pass the screen's right edge.
TEST_F(XGridTest, ThePickListOpensBelowTheCellWithinTheScreen) {
  MakeGrid({kTextColumn,
            "Payment|0|0|1|0|F|T|0||||3|1|3|V - Voluntary agreement|S - Labour hire or other specified payments|N - "
            "Withholding where ABN not quoted|"},
           2);
  grid->SetColWidths(0, 500);
  grid->SetColWidths(1, 60);
  Focus();
  grid->SetCol(1);
  struct TCase {
    const char* Name;
    POINT Form;  // where the form stands
    bool Above;
    bool Moved;  // left of the editor
  };
  const TCase cases[] = {
      {"room below and beside", POINT{10, 10}, false, false},
      {"at the screen's bottom", POINT{10, Screen->Height - 60}, true, false},
      {"at the screen's right edge", POINT{Screen->Width - 600, 10}, false, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    form->SetBounds(c.Form.x, c.Form.y, form->Width(), form->Height());
    vcltest::Press(VK_DOWN, TShiftState{ssAlt});
    ASSERT_TRUE(Editor()->ListVisible());
    const TPopupListbox* list = Editor()->PickList();
    EXPECT_TRUE(list->Popup());
    TCanvas measure;
    measure.SetFont(list->Font());
    EXPECT_EQ(list->Width(), measure.TextWidth("S - Labour hire or other specified payments") + 10);
    const POINT at = Editor()->ClientToScreen(POINT{0, 0});
    EXPECT_EQ(list->Top(), c.Above ? at.y - list->Height() : at.y + Editor()->Height());
    EXPECT_EQ(list->Left(), c.Moved ? Screen->Width - list->Width() : at.x);
    EXPECT_LE(list->Left() + list->Width(), Screen->Width);
    vcltest::Press(VK_ESCAPE);
    EXPECT_FALSE(Editor()->ListVisible());
  }
}

TEST_F(XGridTest, PickListSearchesWhatIsTypedAndAskedForEntries) {
  MakeGrid({"Fruit|0|0|10|0|F|T|0||||4|1|4|Apple|Apricot|Banana|Cherry|", kTextColumn}, 2);
  int asked = 0;
  grid->OnPicklistDropdown = TXGriddropdownEvent([&](TObject* sender, int col, int row, TStringList& entries) {
    ++asked;
    EXPECT_EQ(col, 0);
    EXPECT_EQ(row, 1);
    if (sender == Editor()) entries.Add("Date");  // the list shows what the handler gives
  });
  Focus();
  EXPECT_EQ(asked, 1) << "entering the cell asks with the grid as sender";
  vcltest::Press(VK_DOWN, TShiftState{ssAlt});
  EXPECT_EQ(asked, 2);
  TPopupListbox* list = Editor()->PickList();
  ASSERT_EQ(list->Items()->Count(), 5);
  EXPECT_EQ(list->ItemIndex(), -1) << "an empty cell's list marks no entry";
  // Enter then chooses nothing.
  vcltest::Press(VK_RETURN);
  EXPECT_FALSE(Editor()->ListVisible());
  EXPECT_EQ(grid->Cells(0, 1), "");
  vcltest::Press(VK_DOWN, TShiftState{ssAlt});
  EXPECT_EQ(asked, 3);
  ASSERT_EQ(list->ItemIndex(), -1);
  vcltest::Type("ap");
  EXPECT_EQ(list->ItemIndex(), 0);
  vcltest::Type("r");
  EXPECT_EQ(list->ItemIndex(), 1);
  win32clock::Advance(2001);
  vcltest::Type("b");
  EXPECT_EQ(list->SearchText(), "b");
  EXPECT_EQ(list->ItemIndex(), 2);
  vcltest::Press(VK_BACK);
  EXPECT_EQ(list->SearchText(), "");
  vcltest::Press(VK_UP, TShiftState{ssAlt});
  EXPECT_EQ(grid->Cells(0, 1), "Banana");
  EXPECT_EQ(grid->Col(), 1) << "a choice moves on";
}

TEST_F(XGridTest, EllipsisButtonAndCtrlEnterAskForTheCell) {
  MakeGrid({"Who|0|0|20|0|F|T|0||||0|2|0|", kTextColumn}, 2);
  std::vector<std::string> clicks;
  grid->OnElippsisclicked = TXGridCellEvent(
      [&](TObject*, int col, int row) { clicks.push_back(std::to_string(col) + "," + std::to_string(row)); });
  Focus();
  vcltest::Type("ab");
  vcltest::Press(VK_RETURN, TShiftState{ssCtrl});
  EXPECT_EQ(grid->Cells(0, 1), "ab");
  TXGridInplaceEdit* editor = Editor();
  vcltest::ClickAt(editor, 4, editor->Height() / 2);  // in the text: nothing
  vcltest::ClickAt(editor, editor->Width() - 6, editor->Height() / 2);
  EXPECT_EQ(clicks, (std::vector<std::string>{"0,1", "0,1"}));
}

// ------------------------------------------------------------ rows

TEST_F(XGridTest, CtrlDeleteAsksAndDeletesOnlyWithTwoDataRowsAndTellsThePage) {
  MakeGrid({kTextColumn}, 1, 2);
  Focus();
  vcltest::Type("one");
  vcltest::Press(VK_DELETE, TShiftState{ssCtrl});
  EXPECT_TRUE(TDialogScript::Transcript().empty()) << "one data row: nothing";
  EXPECT_EQ(grid->RowCount(), 2);
  EXPECT_EQ(grid->Cells(0, 1), "one");

  grid->SetRowCount(3);
  grid->SetCells(0, 2, "two");
  // The page hears of a deletion as soon as the row is gone: what the
  // current cell holds then, and the rows; it is no click.
  std::vector<std::string> heard;
  grid->OnRowsChanged = TNotifyEvent(
      [&](TObject*) { heard.push_back(grid->Cells(0, grid->Row()) + " of " + std::to_string(grid->RowCount() - 1)); });
  int clicks = 0;
  grid->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
  vcltest::AnswerNextDialog(mrCancel);
  vcltest::Press(VK_DELETE, TShiftState{ssCtrl});
  EXPECT_EQ(grid->RowCount(), 3);
  EXPECT_EQ(heard, std::vector<std::string>{}) << "nothing deleted";
  grid->Modified = false;
  vcltest::AnswerNextDialog(mrOk);
  vcltest::Press(VK_DELETE, TShiftState{ssCtrl});
  EXPECT_EQ(heard, std::vector<std::string>{"two of 1"});
  EXPECT_EQ(clicks, 0);
  const auto asked = TDialogScript::Shown("MessageDlg");
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].Text, "Are you sure you want to delete this row?");
  EXPECT_EQ(asked[1].Buttons, (std::vector<std::string>{"OK", "Cancel"}));
  EXPECT_EQ(grid->RowCount(), 2);
  EXPECT_EQ(grid->Cells(0, 1), "two");
  EXPECT_TRUE(grid->Modified);
}

TEST_F(XGridTest, CtrlInsertOpensAnEmptyRowAtTheCurrentRow) {
  MakeGrid({kTextColumn}, 1, 4);
  for (int r = 1; r <= 3; ++r) grid->SetCells(0, r, "row " + std::to_string(r));
  Focus();
  PostMessage(grid->Handle(), WM_XGRIDSETCELL, 0, 2);
  Application->ProcessMessages();
  ASSERT_EQ(grid->Row(), 2);
  vcltest::Press(VK_INSERT, TShiftState{ssCtrl});
  ASSERT_EQ(grid->RowCount(), 5);
  EXPECT_EQ(grid->Cells(0, 1), "row 1");
  EXPECT_EQ(grid->Cells(0, 2), "");
  EXPECT_EQ(grid->Cells(0, 3), "row 2");
  EXPECT_EQ(grid->Cells(0, 4), "row 3");
}

TEST_F(XGridTest, MovingPastTheLastRowAddsARowOnlyWithRowAutoInc) {
  for (const bool autoInc : {true, false}) {
    SCOPED_TRACE(autoInc ? "RowAutoInc" : "no RowAutoInc");
    MakeGrid({kTextColumn, kTextColumn, kReadOnlyName}, 3, 2);
    grid->RowAutoInc = autoInc;
    Focus();
    grid->SetCol(1);
    vcltest::Press(VK_TAB);  // from the last editable column of the last row
    EXPECT_EQ(grid->RowCount(), autoInc ? 3 : 2);
    EXPECT_EQ(grid->Row(), autoInc ? 2 : 1);
    EXPECT_EQ(grid->Col(), 0);
    grid->SetRow(grid->RowCount() - 1);
    vcltest::Press(VK_DOWN);
    EXPECT_EQ(grid->RowCount(), autoInc ? 4 : 2);
    EXPECT_EQ(grid->Row(), grid->RowCount() - 1);
    other->SetFocus();
    grid->Free();
  }
}

// Tab moves between the cells and never leaves the grid; Ctrl+Tab and
// Ctrl+Shift+Tab leave it for the next and the previous control, from any
// cell, and add no row.
TEST_F(XGridTest, CtrlTabLeavesTheGridAndAddsNoRow) {
  MakeGrid({kTextColumn, kTextColumn}, 2, 2);
  auto* after = new TEdit(form);
  after->SetParent(form);
  after->SetBounds(120, 300, 100, 21);
  after->TabStop = true;
  Focus();
  grid->SetCol(1);  // the last cell of the last row: Tab would add a row
  vcltest::Press(VK_TAB, TShiftState{ssCtrl});
  EXPECT_TRUE(after->Focused());
  EXPECT_EQ(grid->RowCount(), 2);
  vcltest::Press(VK_TAB, TShiftState{ssShift});
  ASSERT_TRUE(grid->ContainsControl(form->FocusedControl()) || grid->Focused());
  Application->ProcessMessages();
  vcltest::Press(VK_TAB);
  EXPECT_TRUE(grid->ContainsControl(form->FocusedControl())) << "Tab left the grid";
  EXPECT_EQ(grid->Col(), 1);
  vcltest::Press(VK_TAB, TShiftState{ssCtrl, ssShift});
  EXPECT_TRUE(other->Focused());
  EXPECT_EQ(grid->RowCount(), 2);
}

// ------------------------------------------------------------ lock and protect

TEST_F(XGridTest, UnlockRestoresTypingInALockedColumnButNotInAProtectedOne) {
  MakeGrid({kTextColumn, kTextColumn, kTextColumn}, 3);
  grid->LockColumn(1);
  EXPECT_FALSE(grid->TabStops(1));
  Focus();
  grid->SetCol(1);
  EXPECT_EQ(grid->Col(), 2) << "a locked column is passed over";
  grid->UnlockColumn(1);
  grid->SetCol(1);
  EXPECT_EQ(grid->Col(), 1);
  vcltest::Type("ok");
  EXPECT_EQ(grid->Cells(1, 1), "ok");

  grid->SetColumnProtected(2, true);
  EXPECT_TRUE(grid->ColumnProtected(2));
  grid->UnlockColumn(2);
  grid->SetCol(2);
  vcltest::Type("no");
  vcltest::Press(VK_DELETE);
  EXPECT_EQ(grid->Cells(2, 1), "");
  EXPECT_EQ(TDialogScript::Beeps(), 0);
  EXPECT_FALSE(grid->ColumnProtected(7));
  EXPECT_EQ(grid->ColumnKind(-1), 0);
}

TEST_F(XGridTest, AGridWithoutTabStopsEntersACellAfterOneRound) {
  MakeGrid({kReadOnlyName, kReadOnlyName}, 2);
  Focus();
  grid->SetCol(1);
  EXPECT_EQ(grid->Col(), 1);
  PostMessage(grid->Handle(), WM_XGRIDCHECKCELL, 0, 1);
  Application->ProcessMessages();
  EXPECT_EQ(grid->Col(), 1);
}

// ------------------------------------------------------------ events and focus

// Entered from another control, the grid shows where the keys go: by the
// keys, its first cell that takes typing (past the fixed columns a page
// gives it for the rows' names), the editor over it; by a click, the cell
// clicked, which the keys typed next fill.
TEST_F(XGridTest, AGridEnteredFromAnotherControlEntersACellThatTakesTyping) {
  MakeGrid({kTextColumn, kTextColumn, kTextColumn, kTextColumn}, 4);
  grid->SetFixedCols(2);
  Focus();
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_EQ(grid->Row(), 1);
  ASSERT_NE(Editor(), nullptr);
  EXPECT_TRUE(Editor()->Visible());
  EXPECT_TRUE(Editor()->Focused());
  other->SetFocus();
  vcltest::Press(VK_TAB, TShiftState{ssShift});  // back from the edit after the grid
  Application->ProcessMessages();
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_TRUE(Editor()->Focused());

  other->SetFocus();
  vcltest::ClickCell(grid, 3, 2);
  Application->ProcessMessages();
  EXPECT_EQ(grid->Col(), 3);
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_TRUE(Editor()->Focused());
  vcltest::Type("abc");
  EXPECT_EQ(grid->Cells(3, 2), "abc");
  EXPECT_EQ(grid->Cells(2, 1), "");
}

TEST_F(XGridTest, TheExitHandlerDecidesAndMayRedirect) {
  MakeGrid({kTextColumn, kTextColumn, kTextColumn}, 3);
  std::vector<std::string> entered;
  grid->OnEnterCell = TXGridCellEvent(
      [&](TObject*, int col, int row) { entered.push_back(std::to_string(col) + "," + std::to_string(row)); });
  bool allow = false;
  grid->OnExitCell = TXGridExitCellEvent([&](TObject*, int, int, int& acol, int&, bool& leave) {
    leave = allow;
    acol = 2;
  });
  Focus();
  EXPECT_EQ(entered, (std::vector<std::string>{"0,1", "0,1"})) << "EnterCell, then the entry steps";
  vcltest::Press(VK_TAB);
  EXPECT_EQ(grid->Col(), 0);
  allow = true;
  vcltest::Press(VK_TAB);
  EXPECT_EQ(grid->Col(), 2);
  // Leaving the grid tests the cell; a cell that fails keeps the user in it
  // with what they typed, as a move to another cell does.
  vcltest::Type("kept");
  allow = false;
  other->SetFocus();
  EXPECT_EQ(grid->Cells(2, 1), "kept");
  EXPECT_FALSE(other->Focused());
  EXPECT_TRUE(Editor()->Focused());
  EXPECT_EQ(Editor()->Text(), "kept");
  // A grid that cannot have the keyboard back lets go: its refused cell is emptied.
  grid->SetEnabled(false);
  EXPECT_EQ(grid->Cells(2, 1), "");
  EXPECT_FALSE(grid->ContainsControl(form->FocusedControl()));
  grid->SetEnabled(true);
  allow = true;
  other->SetFocus();
  EXPECT_TRUE(other->Focused());
}

// A refused cell and a button pressed to leave (by a click, or by its
// letter, which takes the focus first): the refusal shows, the button does
// nothing and the user stays in the cell with what they typed. A way to
// leave that leaves the keyboard where it is (a menu, the navigator) asks
// the grid first, as LetGo; without the keyboard the grid has nothing to say.
TEST_F(XGridTest, ARefusedCellKeepsTheUserWhenAButtonIsPressed) {
  MakeGrid({kTextColumn, kNumberColumn}, 2);
  auto* button = new TButton(form);
  button->SetParent(form);
  button->SetBounds(120, 300, 75, 25);
  button->SetCaption("&Next");
  int pressed = 0;
  button->OnClick = TNotifyEvent([&](TObject*) { ++pressed; });
  EXPECT_TRUE(grid->LetGo()) << "the grid has no keyboard";
  Focus();
  grid->SetCol(1);
  vcltest::Type("123456789");
  const struct {
    const char* way;
    std::function<void()> press;
  } ways[] = {
      {"a click", [&] { vcltest::Click(button); }},
      {"its letter", [&] { vcltest::Press('N', TShiftState{ssAlt}); }},
      {"LetGo", [&] { EXPECT_FALSE(grid->LetGo()); }},
      {"FocusedGridLetsGo", [&] { EXPECT_FALSE(FocusedGridLetsGo(form)); }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    TDialogScript::Clear();
    vcltest::AnswerNextDialog(mrOk);
    w.press();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Value must be between 0 and 99999999"});
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->Cells(1, 1), "123456789");
    EXPECT_TRUE(Editor()->Focused());
    EXPECT_EQ(Editor()->Text(), "123456789");
  }
  // Put right, the cell lets the user go, written back as leaving it writes it.
  vcltest::Press(VK_BACK);
  EXPECT_TRUE(grid->LetGo());
  EXPECT_EQ(grid->Cells(1, 1), "12345678.00");
  vcltest::Press('N', TShiftState{ssAlt});
  EXPECT_EQ(pressed, 1);
  // The button's action moved no focus: the keyboard is back in the cell.
  EXPECT_TRUE(Editor()->Focused());
}

TEST_F(XGridTest, ColumnHintsComeFromTheStringTable) {
  RegisterStringResource(1502, "Enter the amount received.");
  MakeGrid({kTextColumn, kNumberColumn}, 2);
  grid->ShowColHints = true;
  const int over_col1 = 1 + grid->ColWidths(0) + grid->GridLineWidth() + 5;
  vcltest::MoveMouse(grid, over_col1, 5);
  EXPECT_TRUE(grid->ShowHint());
  EXPECT_EQ(grid->Hint, "Enter the amount received.");
  vcltest::MoveMouse(grid, 5, 5);
  EXPECT_EQ(grid->Hint, "") << "an id without a string";
  vcltest::MoveMouse(grid, 5, grid->RowHeights(0) + 10);
  EXPECT_FALSE(grid->ShowHint());
}

TEST_F(XGridTest, ScalingAndTitleLines) {
  MakeGrid({kTextColumn, kTextColumn, kTextColumn}, 3);
  grid->SetColWidths(0, 64);
  grid->SetColWidths(1, -1);
  grid->SetColWidths(2, 101);
  grid->SetBounds(8, 10, 300, 120);
  grid->Font()->SetSize(10);
  TBitmap measure(1, 1);
  measure.Canvas()->SetFont(grid->Font());
  const int w_height = measure.Canvas()->TextHeight("W");
  grid->SetTitleLines(2);
  EXPECT_EQ(grid->RowHeights(0), w_height * 2 + 4);
  grid->ChangeScale(3, 2);
  EXPECT_EQ(grid->ColWidths(0), 96);
  EXPECT_EQ(grid->ColWidths(1), -1);
  EXPECT_EQ(grid->ColWidths(2), 152);
  EXPECT_EQ(grid->RowHeights(1), 30);
  EXPECT_EQ(grid->Left(), 8);
  EXPECT_EQ(grid->Top(), 15);
  EXPECT_EQ(grid->Width(), 450);
  EXPECT_EQ(grid->Height(), 180);
  EXPECT_EQ(grid->Font()->Size(), 15);
  EXPECT_EQ(grid->RowHeights(0), (3 * w_height / 2 + 4) * 2);
}

}  // namespace

}  // namespace xgrid_test
