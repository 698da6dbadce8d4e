// Item T3: the annuity and pension offset of one row of list 408 without a
// page, and the pages of the item through the main window's frame: the
// contributions and their income limit, the annuity question with its
// clearing, and the table of pensions with its clicks and keys.
#include "program/items/annuityoffset.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "program/engine/fieldstore.h"
#include "program/items/items.h"
#include "program/items/tests/itemwarnings.h"
#include "program/shell/tests/pagetest.h"
#include "program/shell/textlbl.h"
#include "program/shell/xgrid.h"

namespace page_test::annuityoffset_test {

namespace {

// A row of list 408 from its description and its own cells 3 to 9.
std::vector<std::string> AnnuityRow(const std::string& description, const std::string& upp,
                                    const std::string& disability, const std::string& eligible,
                                    const std::string& proportion, const std::string& started,
                                    const std::string& afterFiftyFive, const std::string& offset = "") {
  // Ten cells, in grid column order. Cells 1 and 2 are the same in all cases here, and cell 9, the
  // offset, starts empty unless a case needs an old value to be kept, replaced or emptied.
  return {description, "9000", "", upp, disability, eligible, proportion, started, afterFiftyFive, offset};
}

// Each test gets a field store of its own, so a date of birth or a list set by one can't reach
// another.
class AnnuityRowOffset : public ::testing::Test {
 protected:
  void SetUp() override { NewFieldStore(); }
  void TearDown() override { FreeFieldStore(); }
};

TEST_F(AnnuityRowOffset, Table) {
  const struct {
    const char* name;
    const char* born;
    std::vector<std::string> row;
    // No value means that the cell is to be left as it is, while an empty text means that it is to
    // be emptied. The two must stay apart, as the last cases with an old offset show.
    std::optional<std::string> cell9;
  } rows[] = {
      {"death or disability: (10000 - 2000) * 1 * 15%", "01/01/1960",
       AnnuityRow("Fund", "2000", "Y", "10000", "1", "", ""), " 1200.00"},
      {"the answer read in upper case", "01/01/1960", AnnuityRow("Fund", "2000", "y", "10000", "0.5", "", ""),
       "  600.00"},
      {"aged 60 at 30/06/2000: negative becomes 0", "15/05/1940", AnnuityRow("Fund", "5600", "N", "5000", "1", "", ""),
       "    0.00"},
      {"aged 55 at 30/06/2000: the whole formula", "30/06/1945", AnnuityRow("Fund", "1000", "", "5000", "1", "", ""),
       "  600.00"},
      {"aged 40, no disability: 0", "01/01/1960", AnnuityRow("Fund", "0", "N", "10000", "1", "", "", "  999.00"),
       "    0.00"},
      {"turned 55 in the year, started before the birthday: the part after it", "15/03/1946",
       AnnuityRow("Fund", "1000", "N", "", "1", "01/07/2000", "3000"), "  405.91"},
      {"turned 55 in the year, started on the birthday: the whole formula", "15/03/1946",
       AnnuityRow("Fund", "1000", "N", "4000", "1", "15/03/2001", "3000"), "  450.00"},
      {"turned 55 in the year, no date started: the cell is kept", "15/03/1946",
       AnnuityRow("Fund", "1000", "N", "4000", "1", "", "3000", "  123.45"), std::nullopt},
      {"turned 55 in the year, the empty date: the cell is kept", "01/07/1945",
       AnnuityRow("Fund", "1000", "N", "4000", "1", "  /  /    ", "3000"), std::nullopt},
      {"no description: the cell emptied", "01/01/1940", AnnuityRow("", "0", "Y", "10000", "1", "", "", "  100.00"),
       ""},
      {"cells that are not numbers count 0", "01/01/1940", AnnuityRow("Fund", "abc", "Y", "2000", "1", "", ""),
       "  300.00"},
  };
  // The births of 30/06/1945 and 01/07/1945 stand on either side of a boundary: the first is 55 on
  // the last day before the income year, the second turns 55 on its first day. The part-year
  // result of 405.91 equals (3000 - 1000 * 107 / 364) * 15%, with 107 days from the birthday on
  // 15/03/2001 to 30/06/2001 and 364 from 01/07/2000 to the same day.
  for (const auto& r : rows) {
    // The store is shared by all the rows of the table, so the date of birth is written again
    // before each one.
    SetFieldStr(27, r.born, false);
    // The leading blanks count in the comparison: an amount is expected padded to eight
    // characters, such as two blanks before 600.00.
    EXPECT_EQ(annuity::RowOffsetText(r.row), r.cell9) << r.name;
  }
}

// One row with a description and one without, to show that only the first is touched. It keeps
// cells 0 to 3 and loses 4 to 9; the second keeps even its old offset.
TEST_F(AnnuityRowOffset, EmptyingTheCellsOfDescribedRows) {
  auto* list = new TStringList;
  for (const auto& row : {AnnuityRow("Fund", "1000", "Y", "5000", "1", "01/07/2000", "300", "  600.00"),
                          AnnuityRow("", "1000", "N", "5000", "1", "", "", "  1.00")})
    for (const std::string& cell : row) list->Add(cell);
  SetFieldLst(408, list);
  annuity::EmptyAnnuityCells();
  std::vector<std::string> cells;
  // The cells are read through the pointer handed to the store, so the test can pass only if the
  // emptying works on this very list.
  for (int i = 0; i < list->Count(); ++i) cells.push_back(list->Strings(i));
  EXPECT_EQ(cells, (std::vector<std::string>{"Fund", "9000", "", "1000", "",  "",     "",  "", "", "",  //
                                             "",     "9000", "", "1000", "N", "5000", "1", "", "", "  1.00"}));
}

TDialogSeen Message(const std::string& text) { return {"ShowMessage", "morvane2001", text}; }

// The cells of list 408 as a seed.
TFieldValue Pensions(std::initializer_list<std::vector<std::string>> rows) {
  std::vector<std::string> items;
  // The rows are laid end to end, ten cells each, so cell c of row r, counted from 0, is item r *
  // 10 + c of the list.
  for (const auto& row : rows) items.insert(items.end(), row.begin(), row.end());
  return List(408, items);
}

class AnnuityPages : public PageTest {
 protected:
  AnnuityPages() : PageTest({RegisterItemPages}) {}
  // Looks the grid up on the current page at each call, so fetch it again after every Run rather
  // than keep the pointer from an earlier page. Null when the page has no such grid, which the
  // tests check before they use it.
  TXGrid* Grid() { return dynamic_cast<TXGrid*>(vcltest::FindByName("XGrid1", CurPage)); }
};

// An Answer step stands before the click that opens the dialog, because the dialog waits for its
// reply within that click. The two 5701 cases with contributions take the same path whatever the
// reply; only field 460 tells them apart. Incomes of 31000 and 31001 show that the limit itself
// still qualifies. The last case jumps to 5705 halfway, so one run covers both pages.
TEST_F(AnnuityPages, Contributions) {
  const TPageCase rows[] = {
      {.Name = "5701 Yes", .Start = ShowIndex(5701), .Steps = {Yes()}, .Path = {5701, 5702}},
      {.Name = "5701 No with contributions, kept: on to the annuity regardless",
       .Seeds = {Number(460, 500)},
       .Start = ShowIndex(5701),
       .Steps = {Answer(mrNo), No()},
       .Path = {5701, 5706},
       .Fields = {Number(460, 500)},
       .Messages = {kDeleteWarning}},
      {.Name = "5701 No with contributions, deleted",
       .Seeds = {Number(460, 500)},
       .Start = ShowIndex(5701),
       .Steps = {Answer(mrYes), No()},
       .Path = {5701, 5706},
       .Fields = {Empty(460), Number(484, 0)},
       .Messages = {kDeleteWarning}},
      {.Name = "5702 the amount, then the income limit",
       .Start = ShowIndex(5702),
       .Steps = {Type("TaxEdit1", "800"), Next()},
       .Path = {5702, 5703},
       .Fields = {Number(460, 800)}},
      {.Name = "5703 income of exactly 31000: the offset",
       .Seeds = {Number(73, 31000)},
       .Start = ShowIndex(5703),
       .Steps = {Next()},
       .Path = {5703, 5704}},
      {.Name = "5703 income of 31001: not eligible",
       .Seeds = {Number(73, 31001)},
       .Start = ShowIndex(5703),
       .Steps = {Next()},
       .Path = {5703, 5705}},
      {.Name = "5704 and 5705 go on to the annuity",
       .Start = ShowIndex(5704),
       .Steps = {Next(), ShowIndex(5705), Next()},
       .Path = {5704, 5706, 5705, 5706}},
  };
  for (const TPageCase& row : rows) Run(row);
}

// Field 71 decides where Yes leads: 5707 with item 7 income, 5708 without. The delete question is
// expected only where field 499 holds an offset, so the No case, which seeds none, empties the
// cells silently.
TEST_F(AnnuityPages, AnnuityQuestion) {
  const auto described = AnnuityRow("Fund", "1000", "Y", "5000", "1", "", "", "  600.00");
  // What remains of the described row after emptying: cells 0 to 3, with the rest blank.
  const std::vector<std::string> emptied = {"Fund", "9000", "", "1000", "", "", "", "", "", ""};
  // The two cases with a delete question both end with 499 empty, so the list is what tells them
  // apart: a refusal must leave its cells as seeded.
  const TPageCase rows[] = {
      {.Name = "Yes with item 7 income: the table",
       .Seeds = {Number(71, 9000), Pensions({described})},
       .Start = ShowIndex(5706),
       .Steps = {Yes()},
       .Path = {5706, 5707}},
      {.Name = "Yes without item 7 income, the offset deleted: its cells emptied",
       .Seeds = {Number(499, 600), Pensions({described})},
       .Start = ShowIndex(5706),
       .Steps = {Answer(mrYes), Yes()},
       .Path = {5706, 5708},
       .Fields = {Empty(499), List(408, emptied)},
       .Messages = {kDeleteWarning}},
      {.Name = "Yes without item 7 income, the offset kept: the cells too (5708 clears the offset)",
       .Seeds = {Number(499, 600), Pensions({described})},
       .Start = ShowIndex(5706),
       .Steps = {Answer(mrNo), Yes()},
       .Path = {5706, 5708},
       .Fields = {Empty(499), Pensions({described})},
       .Messages = {kDeleteWarning}},
      {.Name = "No with nothing stored: the cells emptied without a question, on to item T4",
       .Seeds = {Number(71, 9000), Pensions({described})},
       .Start = ShowIndex(5706),
       .Steps = {No()},
       .Path = {5706, 5801},
       .Fields = {List(408, emptied)}},
      {.Name = "5708 goes on to item T4", .Start = ShowIndex(5708), .Steps = {Next()}, .Path = {5708, 5801}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(AnnuityPages, TableTotal) {
  // A taxpayer who turned 55 in the year, with no dates started: the rows
  // keep their offsets, and 499 is their total rounded half to even.
  const TPageCase rows[] = {
      {.Name = "100.50 and 200.50 make 301",
       .Seeds = {Text(27, "15/03/1946"), Pensions({AnnuityRow("A", "0", "N", "", "1", "", "", "  100.50"),
                                                   AnnuityRow("B", "0", "N", "", "1", "", "", "  200.50")})},
       .Start = ShowIndex(5707),
       .Steps = {Next()},
       .Path = {5707, 5801},
       .Fields = {Number(499, 301)}},
      {.Name = "100.25 and 200.25 make 300",
       .Seeds = {Text(27, "15/03/1946"), Pensions({AnnuityRow("A", "0", "N", "", "1", "", "", "  100.25"),
                                                   AnnuityRow("B", "0", "N", "", "1", "", "", "  200.25")})},
       .Start = ShowIndex(5707),
       .Steps = {Next()},
       .Path = {5707, 5801},
       .Fields = {Number(499, 300)}},
      {.Name = "worked out when shown and stored with the list",
       .Seeds = {Text(27, "01/01/1960"), Pensions({AnnuityRow("A", "2000", "Y", "10000", "1", "", "")})},
       .Start = ShowIndex(5707),
       .Steps = {Next()},
       .Path = {5707, 5801},
       .Fields = {Number(499, 1200), Pensions({AnnuityRow("A", "2000", "Y", "10000", "1", "", "", " 1200.00")})}},
  };
  for (const TPageCase& row : rows) Run(row);
  // No steps, so the page stays open and its grid can be looked at after the run.
  Run({.Name = "three rows in the list: three rows in the grid",
       .Seeds = {Pensions({AnnuityRow("A", "0", "", "", "", "", ""), AnnuityRow("B", "0", "", "", "", "", ""),
                           AnnuityRow("C", "0", "", "", "", "", "")})},
       .Start = ShowIndex(5707),
       .Path = {5707}});
  ASSERT_NE(Grid(), nullptr);
  // The heading row counts too: three pensions and one heading make 4.
  EXPECT_EQ(Grid()->RowCount(), 4);
}

// Each case opens the table with one filled row, clicks one cell and looks at everything the click
// may change: messages, cells 7 and 8, the help section and the total. The date started and the
// amount after 55 survive together only when the taxpayer turned 55 in the year and the pension
// began before the birthday. When it began later, the date stays and the amount goes.
TEST_F(AnnuityPages, Clicks) {
  // Compared with the page's message character by character, so a change of wording there needs
  // the same change here.
  const std::string kUnderFiftyFive =
      "As you were aged less than 55 and this is not a death or disabilty pension you cannot claim a tax offset.";
  const std::string kDeathOrDisability =
      "As you received a death or diability pension or annuity no further information, other than rebatable "
      "proportion is required.";
  const struct {
    const char* name;
    const char* born;
    std::vector<std::string> row;
    int col;
    std::vector<TDialogSeen> messages;
    std::string started, afterFiftyFive;  // cells 7 and 8 after the click
    int section;                          // of the help box
    // Where the full formula applies, the eligible 5000 with nothing in cell 3 gives 5000 * 15% =
    // 750. The part-year cases give 405.91, which reads as 406 once rounded.
    long double offset;                   // 499
  } rows[] = {
      {"aged 40: the proportion's message, the date and the amount emptied",
       "01/01/1960",
       AnnuityRow("A", "0", "N", "5000", "1", "01/07/2000", "300"),
       6,
       {Message(kUnderFiftyFive)},
       "",
       "",
       3,
       0},
      {"aged 40, another column: no message, emptied all the same",
       "01/01/1960",
       AnnuityRow("A", "0", "N", "5000", "1", "01/07/2000", "300"),
       5,
       {},
       "",
       "",
       2,
       0},
      {"a death or disability pension: its message, emptied",
       "01/01/1960",
       AnnuityRow("A", "0", "Y", "5000", "1", "01/07/2000", "300"),
       6,
       {Message(kDeathOrDisability)},
       "",
       "",
       3,
       750},
      {"aged 55 before the year: emptied, the other proportion help",
       "01/01/1940",
       AnnuityRow("A", "0", "N", "5000", "1", "01/07/2000", "300"),
       6,
       {},
       "",
       "",
       4,
       750},
      {"turned 55, started after the birthday: the amount after 55 emptied",
       "15/03/1946",
       AnnuityRow("A", "0", "N", "5000", "1", "01/04/2001", "300"),
       8,
       {},
       "01/04/2001",
       "",
       6,
       750},
      {"turned 55, started before the birthday: both kept",
       "15/03/1946",
       AnnuityRow("A", "1000", "N", "", "1", "01/07/2000", "3000"),
       8,
       {},
       "01/07/2000",
       "3000",
       6,
       406},
      {"turned 55, the date started: kept, its help",
       "15/03/1946",
       AnnuityRow("A", "1000", "N", "", "1", "01/07/2000", "3000"),
       7,
       {},
       "01/07/2000",
       "3000",
       5,
       406},
  };
  for (const auto& r : rows) {
    Run({.Name = r.name, .Seeds = {Text(27, r.born), Pensions({r.row})}, .Start = ShowIndex(5707), .Path = {5707}});
    TXGrid* grid = Grid();
    ASSERT_NE(grid, nullptr);
    // Scrolls the grid to start at column 4, which brings the columns clicked here, 5 to 8,
    // towards the left edge and into view.
    grid->SetLeftCol(4);
    // One reply for each expected message, set up before the click because the box opens during
    // it. A case without messages sets up none.
    for (std::size_t i = 0; i < r.messages.size(); ++i) vcltest::AnswerNextDialog(mrOk);
    vcltest::ClickCell(grid, r.col, 1);
    // The whole list is compared, so a message too many fails as surely as a missing one, and the
    // cases with an empty list prove silence.
    EXPECT_EQ(Dialogs(), r.messages) << r.name;
    EXPECT_EQ(grid->Cells(7, 1), r.started) << r.name;
    EXPECT_EQ(grid->Cells(8, 1), r.afterFiftyFive) << r.name;
    EXPECT_EQ(dynamic_cast<TTextLbl*>(vcltest::FindByName("YellowBoxLbl", CurPage))->CurrentSection(), r.section)
        << r.name;
    // Read while the page is still open: the total must already be right after the click, without
    // waiting for Next.
    EXPECT_EQ(GetFieldRounded(499), r.offset) << r.name;
  }
}

// The keys follow the cells that the taxpayer has to fill in. Someone who turned 55 in the year,
// with no death or disability pension, goes from column 6 to 7 to 8 and then to column 4 of the
// next row; for the others shown, column 6 leads straight to the next row. Enter and Tab are both
// tried, and the last two cases expect the cell to stay where it is.
TEST_F(AnnuityPages, Keys) {
  const struct {
    const char* name;
    const char* born;
    const char* disability;
    int col;
    WORD key;
    int toCol, toRow;
  } rows[] = {
      {"turned 55: Enter from the proportion to the date started", "15/03/1946", "N", 6, VK_RETURN, 7, 1},
      {"turned 55: Tab from the date started to the amount after 55", "15/03/1946", "N", 7, VK_TAB, 8, 1},
      {"turned 55: Enter from the amount after 55 to the next row", "15/03/1946", "N", 8, VK_RETURN, 4, 2},
      {"turned 55, a disability pension: from the proportion to the next row", "15/03/1946", "Y", 6, VK_RETURN, 4, 2},
      {"aged 40: Tab from the proportion to the next row", "01/01/1960", "N", 6, VK_TAB, 4, 2},
      {"aged 40: Enter in the date started does nothing", "01/01/1960", "N", 7, VK_RETURN, 7, 1},
      {"Enter in the eligible amount does nothing", "01/01/1960", "N", 5, VK_RETURN, 5, 1},
  };
  for (const auto& r : rows) {
    // The second pension gives the move to the next row a row to land on; with one alone, row 2
    // would not be there.
    Run({.Name = r.name,
         .Seeds = {Text(27, r.born), Pensions({AnnuityRow("A", "0", r.disability, "", "1", "", ""),
                                               AnnuityRow("B", "0", "", "", "", "", "")})},
         .Start = ShowIndex(5707),
         .Path = {5707}});
    TXGrid* grid = Grid();
    ASSERT_NE(grid, nullptr);
    grid->SetLeftCol(4);
    // A click in the proportion speaks unless the taxpayer turned 55 and the
    // pension is not a death or disability one.
    const bool turned55 = std::string(r.born) == "15/03/1946";
    if (r.col == 6 && !(turned55 && std::string(r.disability) == "N")) vcltest::AnswerNextDialog(mrOk);
    vcltest::ClickCell(grid, r.col, 1);
    // Makes sure that the click reached the cell. Otherwise the position after the key would say
    // nothing about the key, so the test stops here.
    ASSERT_EQ(grid->Col(), r.col) << r.name;
    vcltest::Press(r.key, TShiftState());
    // Column and row are both checked, since a move to the next row changes the two together, for
    // example from column 8 of row 1 to column 4 of row 2.
    EXPECT_EQ(grid->Col(), r.toCol) << r.name;
    EXPECT_EQ(grid->Row(), r.toRow) << r.name;
  }
}

}  // namespace

}  // namespace page_test::annuityoffset_test
