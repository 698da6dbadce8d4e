// The private health insurance rebate (item T4): the offset of a policy row
// and the total as plain functions, and the pages through the main window's
// frame: the questions (5801, 5802), the policies (5803) with their rules and
// checks, and the names of funds not listed (5804).
#include "program/items/healthrebate.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/items/items.h"
#include "program/items/tests/itemwarnings.h"
#include "program/shell/tests/pagetest.h"
#include "program/shell/xgrid.h"

namespace page_test::healthrebate_test {

namespace {

using health_rebate::kColumns;
using health_rebate::kEndCol;
using health_rebate::kFundCol;
using health_rebate::kGrossCol;
using health_rebate::kMedicareCol;
using health_rebate::kMembershipCol;
using health_rebate::kOffsetCol;
using health_rebate::kOldSchemeCol;
using health_rebate::kOtherFundCol;
using health_rebate::kRebateOffset;
using health_rebate::kReductionCol;
using health_rebate::kShareCol;
using health_rebate::kStartCol;
using health_rebate::kStatementCol;
using health_rebate::kTypeCol;
using health_rebate::PolicyRebateTotal;
using health_rebate::StorePolicyRebate;
using health_rebate::TPolicyRow;
using health_rebate::WorkOutPolicyRow;

// Tests the rebate at two levels. The plain functions are called directly: one works out a policy
// row in place, one adds up the offset cells and one stores the total. The page tests then seed
// fields, open a page by its number, replay clicks, keys and dialog answers, and compare the path
// taken, the stored fields and the messages shown. Policies are stored in list 813 as one flat run
// of cells, thirteen to a row, so both levels use the same column constants. An answer to a dialog
// has to come before the step that opens it.
const char* const kFullYearStart = "01/07/2000";
// Both ends count, so these dates span 365 days and a full-year policy gets its whole ceiling,
// with no cut for part of a year.
const char* const kFullYearEnd = "30/06/2001";

// A row of the grid: the dates, the type of cover, the fund ID, G, gross,
// Medicare rebate, reduction, old-scheme amount and share.
TPolicyRow Policy(const char* start, const char* end, const char* type, const char* fund, const char* g,
                  const char* gross, const char* medicare, const char* reduction, const char* oldScheme,
                  const char* share) {
  TPolicyRow row;
  row[kStartCol] = start;
  row[kEndCol] = end;
  row[kTypeCol] = type;
  row[kFundCol] = fund;
  row[kMembershipCol] = "A123";
  row[kStatementCol] = g;
  row[kGrossCol] = gross;
  row[kMedicareCol] = medicare;
  row[kReductionCol] = reduction;
  row[kOldSchemeCol] = oldScheme;
  row[kShareCol] = share;
  // The old value differs from the expected offsets, so a case that expects a blank cell proves
  // that the calculation erases a stale offset and doesn't just leave the cell alone.
  row[kOffsetCol] = "  999.99";  // whatever was there before
  return row;
}

// The offset is the larger of two amounts, each less the Medicare rebate and multiplied by the
// share. One starts from G, or from 30% of the gross premium when G is blank; the other from the
// old-scheme amount, which for type H may not exceed 350 for a full year. The ceiling follows the
// days covered: 01/07/2000 to 11/09/2000 is 73 days, so 350 x 73 / 365 = 70. A single day gives
// 0.96 as the offset, though the old-scheme cell shows the ceiling rounded to 1.
TEST(HealthRebate, RowOffset) {
  const struct {
    const char* name;
    TPolicyRow row;
    // Eight characters wide with two decimals, padded on the left. A result of zero or less is
    // expected as an empty cell, not as 0.00.
    const char* offset;
    const char* end;        // the end date cell afterwards
    // Rewritten only where the ceiling cuts the amount, then right-aligned in eight characters
    // without decimals; an amount within its ceiling keeps the text as typed, such as "80".
    const char* oldScheme;  // the old-scheme cell afterwards
    // The return value: true when the fund ID is OTH, with spaces around it ignored. The row
    // without an end date expects false although its fund is OTH, because such a row isn't worked
    // out at all.
    bool otherFund;
  } cases[] = {
      {"G 300, share 100", Policy(kFullYearStart, kFullYearEnd, "H", "HCF", "300", "", "", "", "", "100"), "  300.00",
       kFullYearEnd, "", false},
      {"G 300, share 50", Policy(kFullYearStart, kFullYearEnd, "H", "HCF", "300", "", "", "", "", "50"), "  150.00",
       kFullYearEnd, "", false},
      {"G less the reduction and the Medicare rebate",
       Policy(kFullYearStart, kFullYearEnd, "H", "HCF", "300", "", "40", "60", "", "100"), "  200.00", kFullYearEnd, "",
       false},
      {"G prevails over the gross premium",
       Policy(kFullYearStart, kFullYearEnd, "H", "HCF", "100", "1000", "", "", "", "100"), "  100.00", kFullYearEnd, "",
       false},
      {"no G: 30% of gross 1000 less Medicare rebate 100",
       Policy(kFullYearStart, kFullYearEnd, "C", "MBF", "", "1000", "100", "", "", "100"), "  200.00", kFullYearEnd, "",
       false},
      {"rebates above the amount: no offset",
       Policy(kFullYearStart, kFullYearEnd, "C", "MBF", "", "1000", "200", "200", "", "100"), "", kFullYearEnd, "",
       false},
      {"no share: no offset", Policy(kFullYearStart, kFullYearEnd, "H", "HCF", "300", "", "", "", "", ""), "",
       kFullYearEnd, "", false},
      {"old scheme 400 of type H for the full year is cut to 350",
       Policy(kFullYearStart, kFullYearEnd, "H", "HCF", "", "", "", "", "400", "100"), "  350.00", kFullYearEnd,
       "     350", false},
      {"old scheme within its ceiling stays",
       Policy(kFullYearStart, kFullYearEnd, "A", "HCF", "", "", "", "", "80", "100"), "   80.00", kFullYearEnd, "80",
       false},
      {"the larger of the two offsets wins",
       Policy(kFullYearStart, kFullYearEnd, "C", "HCF", "200", "", "", "", "450", "50"), "  225.00", kFullYearEnd,
       "450", false},
      {"old scheme less the Medicare rebate",
       Policy(kFullYearStart, kFullYearEnd, "C", "HCF", "", "", "50", "", "300", "100"), "  250.00", kFullYearEnd,
       "300", false},
      {"73 days: ceiling 70", Policy(kFullYearStart, "11/09/2000", "H", "HCF", "", "", "", "", "400", "100"),
       "   70.00", "11/09/2000", "      70", false},
      {"a start before the year counts from 01/07/2000",
       Policy("15/05/2000", "11/09/2000", "H", "HCF", "", "", "", "", "400", "100"), "   70.00", "11/09/2000",
       "      70", false},
      {"an end before the start becomes the start",
       Policy("01/09/2000", "01/08/2000", "H", "HCF", "", "", "", "", "365", "100"), "    0.96", "01/09/2000",
       "       1", false},
      {"an unknown type of cover has no ceiling",
       Policy(kFullYearStart, kFullYearEnd, "X", "HCF", "", "", "", "", "400", "100"), "", kFullYearEnd, "       0",
       false},
      {"a row without an end date earns nothing", Policy(kFullYearStart, "", "H", "OTH", "300", "", "", "", "", "100"),
       "", "", "", false},
      {"a fund not listed", Policy(kFullYearStart, kFullYearEnd, "H", " OTH ", "300", "", "", "", "", "100"),
       "  300.00", kFullYearEnd, "", true},
  };
  for (const auto& c : cases) {
    // The function changes the row it is given, so it works on a copy and the case keeps the
    // original start date for the last comparison.
    TPolicyRow row = c.row;
    EXPECT_EQ(WorkOutPolicyRow(row), c.otherFund) << c.name;
    EXPECT_EQ(row[kOffsetCol], c.offset) << c.name;
    EXPECT_EQ(row[kEndCol], c.end) << c.name;
    EXPECT_EQ(row[kOldSchemeCol], c.oldScheme) << c.name;
    // A start before the tax year is moved to 01/07/2000 for counting the days, but that adjusted
    // date must not be written back. The end date is different: it is overwritten when it lies
    // before the start.
    EXPECT_EQ(row[kStartCol], c.row[kStartCol]) << c.name << ": the start date keeps its text";
  }
}

// Cents are added first and the sum is rounded afterwards: 100.50 + 200.50 gives 301. A sum of
// 200.50 gives 200 while 100.75 gives 101, so the total is neither cut off nor rounded half up.
// Blank cells and text that isn't a number count as zero.
TEST(HealthRebate, TotalAndItsField) {
  const struct {
    std::vector<std::string> cells;
    long double total;
  } cases[] = {
      {{"  100.50", "  200.50"}, 301},
      {{"  100.25", "  100.25"}, 200},
      {{"  100.75", "", "n/a"}, 101},
      {{"", ""}, 0},
  };
  // The first cell labels a failure, so a case needs at least one cell.
  for (const auto& c : cases) EXPECT_EQ(PolicyRebateTotal(c.cells), c.total) << c.cells.front();

  NewFieldStore();
  StorePolicyRebate(301);
  EXPECT_EQ(GetFieldVal(kRebateOffset, false), 301);
  // Storing zero after 301 shows that a zero total empties the field: it neither leaves the old
  // amount there nor stores a 0.
  StorePolicyRebate(0);
  EXPECT_TRUE(FieldEmpty(kRebateOffset));
  FreeFieldStore();
}

class HealthRebatePages : public PageTest {
 protected:
  HealthRebatePages() : PageTest({RegisterItemPages}) {}

  // Looks the grid up on the current page at each call, because the policies page and the fund
  // names page both call theirs XGrid1. A page with that grid must be open.
  TXGrid* Grid() { return vcltest::Find<TXGrid>("XGrid1", CurPage); }
  // The expected record of a plain message box, whose caption is the application's title.
  static TDialogSeen Shown(const std::string& text) { return {"ShowMessage", Application->Title, text}; }
};

// A policy row typed from its first column, Tab from cell to cell.
TPageStep TypeRow(int row, std::initializer_list<const char*> cells) {
  std::string keys;
  // A Tab goes before each cell except the first. The test for that is whether any keys have been
  // gathered yet, so the first cell must not be empty; later empty cells still give their Tab and
  // so move past a column.
  for (const char* cell : cells) keys += std::string(keys.empty() ? "" : "\t") + cell;
  return TypeCell("XGrid1", kStartCol, row, keys);
}

// A stored row: thirteen cells.
std::vector<std::string> StoredRow(std::vector<std::string> first, const std::string& otherFund = "") {
  // Pads a short row with empty cells, so callers can stop at the last cell they care about. Rows
  // joined in list 813 need this full length, or the cells of the next policy would shift into the
  // wrong columns.
  first.resize(kColumns);
  first[kOtherFundCol] = otherFund;
  return first;
}

// Covers where the two questions lead and what happens to stored data when the answer makes the
// policies unnecessary. The warning appears only in the cases that have stored data: Yes to it
// empties 106, 813 and 962, No keeps them, and in both cases the path still goes on to 5901.
TEST_F(HealthRebatePages, Questions) {
  // Includes the offset already worked out, so the same list can serve as the seed and as the
  // expected contents when the data is kept.
  const std::vector<std::string> policy =
      StoredRow({kFullYearStart, kFullYearEnd, "H", "HCF", "A1", "300", "", "", "", "", "100", "  300.00"});
  const TPageCase rows[] = {
      {.Name = "Yes to the premium leads to the entitlement question",
       .Start = ShowIndex(5801),
       .Steps = {Yes(), No()},
       .Path = {5801, 5802, 5803}},
      {.Name = "No to the premium with nothing stored asks nothing",
       .Start = ShowIndex(5801),
       .Steps = {No()},
       .Path = {5801, 5901}},
      {.Name = "No to the premium, Yes to the warning: the item is cleared",
       .Seeds = {Number(106, 300), List(813, policy), Checked(962)},
       .Start = ShowIndex(5801),
       .Steps = {Answer(mrYes), No()},
       .Path = {5801, 5901},
       .Fields = {Empty(106), Empty(813), Empty(962)},
       .Messages = {kDeleteWarning}},
      {.Name = "full entitlement received, the data kept: on to the other offsets all the same",
       .Seeds = {Number(106, 300), List(813, policy)},
       .Start = ShowIndex(5802),
       .Steps = {Answer(mrNo), Yes()},
       .Path = {5802, 5901},
       .Fields = {Number(106, 300), List(813, policy)},
       .Messages = {kDeleteWarning}},
  };
  for (const TPageCase& row : rows) Run(row);
}

// The first run seeds a policy without an offset and types nothing, so the 350 in field 106 can
// only come from opening the page. It is the old-scheme 400 cut to the full-year ceiling for type
// H.
TEST_F(HealthRebatePages, PoliciesWorkOutTheOffset) {
  Run({.Name = "the stored policies are worked out as the page opens",
       .Seeds = {List(813, StoredRow({kFullYearStart, kFullYearEnd, "H", "HCF", "A1", "", "", "", "", "400", "100"}))},
       .Start = ShowIndex(5803),
       .Path = {5803},
       .Fields = {Number(106, 350)}});
  // One heading row and six policy rows; the first policy is in row 1.
  EXPECT_EQ(Grid()->RowCount(), 7);
  EXPECT_EQ(Grid()->Cells(kOldSchemeCol, 1), "     350");
  EXPECT_EQ(Grid()->Cells(kOffsetCol, 1), "  350.00");
  EXPECT_EQ(vcltest::Find<TLabel>("TotalLbl", CurPage)->Caption(), "$350");
  EXPECT_EQ(CurPage->Caption(), "T4 - Tax Offsets - 30% Private Health Insurance Rebate");

  // The first policy is 300 x 50% = 150, the second 1000 x 30% - 100 = 200. The first row is typed
  // with fewer cells than it has columns: the Tab after 300 lands beyond the gross premium and the
  // next one beyond the reduction, so 50 reaches the share. The empty cell after it crosses the
  // offset column. The second row has no G, so its cells match the columns one to one. Small
  // letters are stored as capitals.
  Run({.Name = "two typed policies: 150 and 200",
       .Start = ShowIndex(5803),
       // Tab into the gross premium and the reduction of a row with G passes
       // over them, with a message each; Tab from the offset column goes on to
       // the next row.
       .Steps = {Answer(mrOk), Answer(mrOk),
                 TypeRow(1, {kFullYearStart, kFullYearEnd, "h", "hcf", "a1", "300", "",     "",    "50", "",
                             kFullYearStart, kFullYearEnd, "C", "MBF", "",   "",    "1000", "100", "",   "",
                             "100"}),
                 Next()},
       .Path = {5803, 5901},
       .Fields = {Number(106, 350), Empty(962), Text(910, "HCF"), Text(911, "A1"), Text(913, "MBF"),
                  List(813,
                       {kFullYearStart, kFullYearEnd, "H", "HCF",          "A1",         "300", "",    "", "", "",
                        "50",           "  150.00",   "",  kFullYearStart, kFullYearEnd, "C",   "MBF", "", "", "1000",
                        "100",          "",           "",  "100",          "  200.00",   ""})},
       .Messages = {Shown("As you have entered an amount shown at G, gross premium is not required."),
                    Shown("As you have entered an amount shown at G, premium reduction amount is not required.")}});
}

// Four runs on the policies page, each followed by a look at the grid itself, since cells that
// were refused, erased or corrected can't be told from the path alone.
TEST_F(HealthRebatePages, PolicyRules) {
  // Nothing is typed into a row before its dates.
  Run({.Name = "a row without dates",
       .Start = ShowIndex(5803),
       .Steps = {TypeCell("XGrid1", 2, 1, "H")},
       .Path = {5803}});
  EXPECT_EQ(Grid()->Cells(kTypeCol, 1), "");

  // G prevails: a gross premium typed in a row with G does not stay (the
  // keys go on to the Medicare rebate), and G typed over a gross premium and
  // a reduction erases them.
  Run({.Name = "gross premium typed in a row with G",
       .Seeds = {List(813, StoredRow({kFullYearStart, kFullYearEnd, "H", "HCF", "", "", "800", "", "50", "", "100"}))},
       .Start = ShowIndex(5803),
       .Steps = {Answer(mrOk), TypeRow(2, {kFullYearStart, kFullYearEnd, "H", "HCF", "", "300", "500"})},
       .Path = {5803},
       .Messages = {Shown("As you have entered an amount shown at G, gross premium is not required.")}});
  EXPECT_EQ(Grid()->Cells(kStatementCol, 2), "300");
  EXPECT_EQ(Grid()->Cells(kGrossCol, 2), "");
  EXPECT_EQ(Grid()->Cells(kMedicareCol, 2), "500");
  // Typing along row 2 may have scrolled the grid sideways; this brings the first columns back
  // into view before the next cell is clicked.
  Grid()->SetLeftCol(0);
  // One digit is enough: the seeded 800 and 50 go as soon as G holds something. The step is
  // asserted, because the checks below mean nothing if it fails.
  ASSERT_EQ(Do(TypeCell("XGrid1", kStatementCol, 1, "3")), "");
  EXPECT_EQ(Grid()->Cells(kGrossCol, 1), "");
  EXPECT_EQ(Grid()->Cells(kReductionCol, 1), "");

  // Clicking the gross premium or the reduction of a row with G says why
  // they are not needed, empties them and moves on.
  Run({.Name = "clicking gross and reduction with G",
       .Seeds = {List(813,
                      StoredRow({kFullYearStart, kFullYearEnd, "H", "HCF", "A1", "300", "90", "", "", "", "100"}))},
       .Start = ShowIndex(5803),
       .Steps = {Answer(mrOk), TypeCell("XGrid1", kGrossCol, 1, "")},
       .Path = {5803},
       .Messages = {Shown("As you have entered an amount shown at G, gross premium is not required.")}});
  EXPECT_EQ(Grid()->Cells(kGrossCol, 1), "");
  // The cursor doesn't rest on the gross premium but moves one column on, the same way Tab passes
  // over it.
  EXPECT_EQ(Grid()->Col(), kMedicareCol);
  // Scrolls right so that the reduction column can be clicked.
  Grid()->SetLeftCol(kGrossCol);
  ASSERT_EQ(Do(Answer(mrOk)), "");
  ASSERT_EQ(Do(TypeCell("XGrid1", kReductionCol, 1, "")), "");
  EXPECT_EQ(Grid()->Col(), kOldSchemeCol);
  // Compares only the latest dialog, as the message about the gross premium came earlier in this
  // scenario.
  EXPECT_EQ(Dialogs().back(),
            Shown("As you have entered an amount shown at G, premium reduction amount is not required."));

  // A click on a row whose end is before its start sets the end to the
  // start; the help box follows the clicked column.
  Run({.Name = "end before start",
       .Seeds = {List(813, StoredRow({"01/09/2000", "30/09/2000", "H", "HCF", "A1", "300", "", "", "", "", "100"}))},
       .Start = ShowIndex(5803),
       .Steps = {TypeCell("XGrid1", kEndCol, 1, "\b\b\b\b\b\b\b\b\b\b01/08/2000"), Answer(mrOk),
                 TypeCell("XGrid1", kTypeCol, 1, "")},
       .Path = {5803},
       .Fields = {Number(106, 300)},
       .Messages = {
           {"MessageDlg", "Error", "End Date entered is before Start Date, please correct before proceeding"}}});
  // The ten backspaces removed 30/09/2000 and 01/08/2000 was typed in its place. That is before
  // the start, so the next click on the row reports it and copies the start date here. The offset
  // stays 300, because an amount at G doesn't depend on the number of days.
  EXPECT_EQ(Grid()->Cells(kEndCol, 1), "01/09/2000");
  // Help sections are numbered from one and columns from zero, hence the one added.
  EXPECT_EQ(vcltest::Find<TTextLbl>("HelpLbl", CurPage)->CurrentSection(), kTypeCol + 1);
}

// Enter and Tab both move one cell to the right. From the offset column they go to the start date
// of the next row, passing over the fund name column, and from row 6, the last, back to row 1. The
// rows are empty here, so these moves don't depend on dates having been entered.
TEST_F(HealthRebatePages, Keyboard) {
  Run({.Name = "the policies page", .Start = ShowIndex(5803), .Path = {5803}});
  const struct {
    int col, row;
    WORD key;
    int toCol, toRow;
  } cases[] = {
      {kStartCol, 1, VK_RETURN, kEndCol, 1},
      {kShareCol, 2, VK_TAB, kOffsetCol, 2},
      {kOffsetCol, 3, VK_RETURN, kStartCol, 4},
      {kOffsetCol, 6, VK_TAB, kStartCol, 1},
  };
  for (const auto& c : cases) {
    // The key press goes to the control that has the focus, so the grid takes it first; row and
    // column are then set afresh, and no case depends on where the one before ended.
    Grid()->SetFocus();
    Grid()->SetRow(c.row);
    Grid()->SetCol(c.col);
    vcltest::Press(c.key);
    EXPECT_EQ(Grid()->Col(), c.toCol) << c.col << "," << c.row;
    EXPECT_EQ(Grid()->Row(), c.toRow) << c.col << "," << c.row;
  }
}

// Next is refused while a row has an unlisted fund ID or lacks a share, and the path then ends at
// 5803; Prev leaves with the same unlisted ID and no message. The row for NIB stops at G, so no
// Tab enters the gross premium and the message about the share is the only one. With OTH, 962 is
// ticked and 5804 comes next. There the first Next is refused for want of a name, which is why
// 5804 appears once in the path although Next is pressed twice.
TEST_F(HealthRebatePages, LeaveCheckAndOtherFunds) {
  const TPageCase rows[] = {
      {.Name = "a fund ID not listed stays",
       .Start = ShowIndex(5803),
       .Steps = {TypeRow(1, {kFullYearStart, kFullYearEnd, "H", "ZZZ", "", "", "", "", "", "", "100"}), Answer(mrOk),
                 Next()},
       .Path = {5803},
       .Messages = {Shown("ZZZ is an incorrect Health Fund Identification code.\r"
                          "Please check details of the Health Fund Id and enter the correct code")}},
      {.Name = "a listed fund without a share stays",
       .Start = ShowIndex(5803),
       .Steps = {TypeRow(1, {kFullYearStart, kFullYearEnd, "H", "NIB", "", "300"}), Answer(mrOk), Next()},
       .Path = {5803},
       .Messages = {Shown("You must enter your share %. Valid values are between 1 and 100")}},
      {.Name = "going back checks nothing",
       .Start = ShowIndex(5802),
       .Steps = {No(), TypeRow(1, {kFullYearStart, kFullYearEnd, "H", "ZZZ"}), Prev()},
       .Path = {5802, 5803, 5802}},
      {.Name = "OTH leads to the fund names, which want a name before leaving",
       .Start = ShowIndex(5803),
       .Steps = {TypeRow(1, {kFullYearStart, kFullYearEnd, "H", "OTH", "", "", "1000", "", "", "", "100"}), Next(),
                 Answer(mrOk), Next(), TypeCell("XGrid1", kOtherFundCol, 1, "Small Fund"), Next()},
       .Path = {5803, 5804, 5901},
       .Fields = {Checked(962), Number(106, 300), Text(910, "OTH"),
                  List(813, {kFullYearStart, kFullYearEnd, "H", "OTH", "", "", "1000", "", "", "", "100", "  300.00",
                             "Small Fund"})},
       .Messages = {Shown("Please enter the Name of the private health fund insurance fund\r"
                          "in the Other Fund Details column in the table.")}},
  };
  for (const TPageCase& row : rows) Run(row);
}

// The seeded list is also the expected one: "Junk" typed beside the listed fund HCF must be gone
// at the end, while "Fund X" beside OTH must survive the clicks.
TEST_F(HealthRebatePages, OtherFundsPage) {
  std::vector<std::string> policies =
      StoredRow({kFullYearStart, kFullYearEnd, "H", "OTH", "A1", "300", "", "", "", "", "100", "  300.00"}, "Fund X");
  // Appends the second policy cell by cell, since the list is flat and has no marks between rows.
  // Its name cell stays empty because the fund is a listed one.
  for (const std::string& cell :
       StoredRow({kFullYearStart, kFullYearEnd, "C", "HCF", "B2", "200", "", "", "", "", "100", "  200.00"}))
    policies.push_back(cell);
  Run({.Name = "a name typed in the row of a listed fund goes at the next click",
       .Seeds = {List(813, policies), Checked(962)},
       .Start = ShowIndex(5804),
       .Steps = {TypeCell("XGrid1", kOtherFundCol, 2, "Junk"), TypeCell("XGrid1", kOtherFundCol, 1, ""),
                 TypeCell("XGrid1", kOtherFundCol, 2, ""), Next()},
       .Path = {5804, 5901},
       .Fields = {List(813, policies)}});
}

// Here the grid is sized to the stored policies, unlike the fixed seven rows of the policies page.
// The seed gives four cells and a fund name; the padding makes it one whole row.
TEST_F(HealthRebatePages, OtherFundsGridSize) {
  Run({.Name = "a grid of one policy",
       .Seeds = {List(813, StoredRow({kFullYearStart, kFullYearEnd, "H", "OTH"}, "Fund X"))},
       .Start = ShowIndex(5804),
       .Path = {5804}});
  // The heading and the one policy.
  EXPECT_EQ(Grid()->RowCount(), 2);
  EXPECT_EQ(Grid()->Width(), 428);
  // Rows x 20 + 26, and the room of the horizontal scroll bar that its
  // columns need: the policy's row shows whole above the bar.
  EXPECT_EQ(Grid()->ClientHeight(), 2 * 20 + 26);
  // 66 for the rows and the margin plus 16 for the scroll bar makes 82. Without the extra 16 the
  // bar would take its room from the client area and could cover the policy.
  EXPECT_EQ(Grid()->Height(), 2 * 20 + 26 + 16);
  EXPECT_LE(Grid()->CellRect(0, 1).bottom, Grid()->ClientHeight());
  // Only the fund name can be reached with Tab on this page; the other columns are passed over.
  for (int col = 0; col < kColumns; ++col) EXPECT_EQ(Grid()->TabStops(col), col == kOtherFundCol) << col;
}

}  // namespace

}  // namespace page_test::healthrebate_test
