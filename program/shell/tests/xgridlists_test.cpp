// Grid rows as list fields, sorting, column totals and the totals row.
#include <memory>
#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/shell/tests/xgrid_test.h"
#include "program/shell/xgridtotals.h"

namespace xgridlists_test {

namespace {

// Moves data rows between a grid and a flat string list, sorts them, adds up columns and ties a
// totals row to its grid, checking the result after each step. In the list a row takes one string
// per column and follows the row before it; row 0, the titles, is left out. Each test builds its
// own grids on the form that the shared set-up makes anew, so no test relies on another. Cells are
// written by code, and Column and Items read the outcome back as plain vectors to compare.
class XGridListTest : public XGridFixture {
 protected:
  // One column per definition.
  TXGrid* MakeGrid(const std::vector<std::string>& display, int rows) {
    // The base class is named because this MakeGrid hides the one with three arguments. The title
    // row counts as a row, so 5 leaves four data rows.
    return XGridFixture::MakeGrid(display, static_cast<int>(display.size()), rows);
  }
  // Fills the data rows, row after row.
  static void Fill(TXGrid* g, const std::vector<std::vector<std::string>>& rows) {
    // Input row r goes to grid row r + 1, below the titles. Cells the input does not reach keep
    // what they held.
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t c = 0; c < rows[r].size(); ++c)
        g->SetCells(static_cast<int>(c), static_cast<int>(r) + 1, rows[r][c]);
  }
  static std::vector<std::string> Column(TXGrid* g, int col) {
    std::vector<std::string> out;
    for (int r = 1; r < g->RowCount(); ++r) out.push_back(g->Cells(col, r));
    return out;
  }
  static std::vector<std::string> Items(const TStrings* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->Count(); ++i) out.push_back(list->Strings(i));
    return out;
  }
};

// The text before the first bar becomes the title in row 0. Totals of kWhole print without
// decimals, as 1230, and those of kCents with two, as 19.75.
const char* const kText = "T|0|0|30";
const char* const kWhole = "N|0|1|8|0|F|F|0|T";
const char* const kCents = "C|0|1|10|0|F|F|2|T";
const char* const kDate = "D|0|2|10";

TEST_F(XGridListTest, BlankRowsStayOutOfTheList) {
  TXGrid* g = MakeGrid({kText, kText, kText}, 5);
  // Row 2 holds just spaces and row 4 is never filled, so both are dropped. Row 3 is kept for its
  // "f", and its empty cells are stored with it to keep the columns in step: two rows of three
  // make six strings.
  Fill(g, {{"a", "", "c"}, {" ", "  ", ""}, {"", "", "f"}});
  // A null pointer comes back as a new list, which the caller must free.
  TStringList* list = nullptr;
  GridToList(g, list);
  ASSERT_NE(list, nullptr);
  std::unique_ptr<TStringList> owned(list);
  EXPECT_EQ(Items(list), (std::vector<std::string>{"a", "", "c", "", "", "f"}));
  // An existing list is emptied first.
  list->Add("old");
  GridToList(g, list);
  EXPECT_EQ(list->Count(), 6);
}

TEST_F(XGridListTest, ListsFillTheGridFromRowOne) {
  TXGrid* g = MakeGrid({kText, kText, kText}, 3);
  TStringList list;
  for (const char* s : {"1", "2", "3", "4", "5", "6", "7"}) list.Add(s);
  // Seven strings over three columns need three data rows, four with the titles; the last row gets
  // "7" and two empty cells.
  ListToGrid(g, &list);
  ASSERT_EQ(g->RowCount(), 4) << "rows are added for the third row";
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"1", "4", "7"}));
  EXPECT_EQ(Column(g, 2), (std::vector<std::string>{"3", "6", ""}));
  EXPECT_EQ(g->Cells(0, 0), "T") << "the titles stay";
  // A shorter list empties the rows beyond it, which stay; no list empties all.
  list.Clear();
  list.Add("x");
  ListToGrid(g, &list);
  EXPECT_EQ(g->RowCount(), 4);
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"x", "", ""}));
  ListToGrid(g, nullptr);
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"", "", ""}));
  Fill(g, {{"a"}, {"b"}});
  g->ClearRows();
  EXPECT_EQ(g->RowCount(), 4);
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"", "", ""}));
}

TEST_F(XGridListTest, ColumnTotalsCarryTheEnteredZeroMarker) {
  struct Case {
    int col;
    std::vector<std::string> cells;
    long double total;
    const char* text;
  };
  // A column whose one entry is a typed zero totals EnteredZero, while 5 and -5 cancel out to a
  // plain 0.
  const Case cases[] = {
      {0, {"0", ""}, EnteredZero, "0"},
      {1, {"0.00", ""}, EnteredZero, "0.00"},
      {0, {"5", "-5"}, 0, "0"},
      {1, {"12.50", "7.25"}, 19.75L, "19.75"},
      {0, {"1,234", "abc", "-4"}, 1230, "1230"},  // reduced to the minus, digits and separator
      {1, {"1234.5", ""}, 1234.5L, "1234.50"},
      {2, {"7", "8"}, 0, "0"},  // a text column
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TXGrid* g = MakeGrid({kWhole, kCents, kText}, 4);
    for (std::size_t r = 0; r < c.cells.size(); ++r) g->SetCells(c.col, static_cast<int>(r) + 1, c.cells[r]);
    EXPECT_EQ(g->ColumnTotal(c.col), c.total);
    EXPECT_EQ(g->ColumnTotalText(c.col), c.text);
    g->Free();
  }
  // The grid has just column 0, so column 1 is out of range: its text is empty, where the text
  // column above gives "0".
  TXGrid* g = MakeGrid({kWhole}, 3);
  EXPECT_EQ(g->ColumnTotal(1), 0);
  EXPECT_EQ(g->ColumnTotalText(1), "");
}

TEST_F(XGridListTest, SortingPutsEmptyCellsLast) {
  TXGrid* g = MakeGrid({kText, kWhole, kDate}, 6);
  Fill(g,
       {{"b", "10", "01/07/2000"}, {"A", "", "02/07/2000"}, {"c", "2", ""}, {"a", "10", "not a date"}, {"", "", ""}});
  // Column 1 decides first and compares as numbers, so 2 comes before 10. The two rows with 10
  // fall back to column 0, which puts a before b.
  SortGridRows(g, "1,0");
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"c", "a", "b", "A", ""}));
  // Text that is no date ranks with the empty cells. Those rows keep the order the sort above left
  // them in, c before a, so the order of these calls matters.
  SortGridRows(g, "2");
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"b", "A", "c", "a", ""}));
  SortGridRows(g, "0");
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"A", "a", "b", "c", ""})) << "equal capitals keep their order";
}

TEST_F(XGridListTest, TheTotalsRowIsLinkedOnBothSidesAndLiesUnderItsGrid) {
  TXGrid* g = MakeGrid({kText, kCents}, 3);
  g->SetBounds(10, 20, 300, 120);
  g->SetColWidths(0, 200);
  g->SetColWidths(1, 150);  // wider together than the grid
  auto* totals = new TXGridTotals(form);
  totals->SetParent(form);
  EXPECT_EQ(totals->Width(), 100);
  EXPECT_EQ(totals->Height(), 22);
  totals->SetXGrid(g);
  EXPECT_EQ(g->Totals(), totals);
  // The row reaches one pixel past the grid on either side and starts one below it: 10 - 1 = 9, 20
  // + 120 + 1 = 141, 300 + 2 = 302.
  EXPECT_EQ(totals->BoundsRect().left, 9);
  EXPECT_EQ(totals->BoundsRect().top, 141);
  EXPECT_EQ(totals->Width(), 302);
  EXPECT_EQ(totals->Height(), g->DefaultRowHeight() + 2);
  // It follows the grid: bounds, visibility, and a repaint for a new list.
  g->SetBounds(30, 40, 200, 100);
  EXPECT_EQ(totals->Left(), 29);
  // 40 + 100 + 1 gives 141 once more, so it is Left that shows the move.
  EXPECT_EQ(totals->Top(), 141);
  form->ScaleBy(3, 2);  // the grid scales first; the row keeps under it
  EXPECT_EQ(totals->Top(), g->Top() + g->Height() + 1);
  EXPECT_EQ(totals->Width(), g->Width() + 2);
  EXPECT_EQ(totals->Height(), g->DefaultRowHeight() + 2);
  // Columns that end before the grid's right edge: the row ends with them.
  g->SetColWidths(0, 100);
  g->SetColWidths(1, 80);
  // Each column counts its width and one pixel of line, and the last 2 is the same overhang as
  // before.
  EXPECT_EQ(totals->Width(), 100 + 1 + 80 + 1 + 2);
  g->Hide();
  EXPECT_FALSE(totals->Visible());
  g->Show();
  EXPECT_TRUE(totals->Visible());
  const int requests = totals->PaintRequests();
  ListToGrid(g, nullptr);
  EXPECT_GT(totals->PaintRequests(), requests);
  // Freeing either side clears the other's link.
  totals->Free();
  EXPECT_EQ(g->Totals(), nullptr);
  totals = new TXGridTotals(form);
  totals->SetXGrid(g);
  // This totals row is owned by the form, so it outlives the grid and its link can still be read.
  g->Free();
  EXPECT_EQ(totals->XGrid(), nullptr);
}

}  // namespace

}  // namespace xgridlists_test
