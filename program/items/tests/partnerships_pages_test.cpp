// Item 12 through the main window's frame: the questions and their three
// deletion lists, the partnership and trust lists shown three times with
// their own editable blocks, totals and help, the landcare rule of the trust
// deductions, and the trust schedule with its check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/engine/recalc.h"
#include "program/items/items.h"
#include "program/items/tests/itemwarnings.h"
#include "program/shell/tests/pagetest.h"
#include "program/shell/textlbl.h"
#include "program/shell/xgrid.h"

namespace page_test::partnerships_pages_test {

namespace {

// The blank at the end is part of the expected text.
const TDialogSeen kIncomplete{"MessageDlg", "Error", "All columns must be completed "};

// A partnership or trust row of 13 cells.
std::vector<std::string> Row13(const std::string& name, const std::string& pp, const std::string& npp) {
  // Cells 0 to 2 are the name and the two amounts of the first page; the ten after them belong to
  // the later pages or stay blank. Lists 894 (partnerships) and 895 (trusts) share this layout.
  return {name, pp, npp, "", "", "", "", "", "", "", "", "", ""};
}

class PartnershipPages : public PageTest {
 protected:
  PartnershipPages() : PageTest({RegisterItemPages}) {}
  // Looks on the page shown now, so a pointer kept from an earlier page must not be used after a
  // move.
  TXGrid* Grid() { return vcltest::Find<TXGrid>("XGrid1", CurPage); }
};

// Each question has a list of its own to delete, and the cases seed data on both sides of it to
// show where the list ends.
TEST_F(PartnershipPages, QuestionsAndDeletions) {
  // No at 2001 empties the whole item and leaves for 2101. No at 2002 takes the partnership fields
  // only and goes on to 2006; No at 2006 takes the trust fields only and leaves. These three ask
  // first, so the answer is queued before No. No at 2007 empties list 410 without asking, hence no
  // answer and no message there. The last case adds up columns 7, 9, 10 and 11 into 903, 905, 906
  // and 907.
  const TPageCase rows[] = {
      {.Name = "2001 Yes", .Start = ShowIndex(2001), .Steps = {Yes()}, .Path = {2001, 2002}},
      {.Name = "2001 No: the whole item, then the hub",
       .Seeds = {Number(146, 100), Number(147, 200), List(410, {"T", "Non-resident", "5", "1.00"}), Number(907, 3)},
       .Start = ShowIndex(2001),
       .Steps = {Answer(mrYes), No()},
       .Path = {2001, 2101},
       .Fields = {Empty(146), Empty(147), Empty(410), Empty(907)},
       .Messages = {kDeleteWarning}},
      {.Name = "2002 No: the partnership fields cleared, trust data kept, on to the trusts",
       .Seeds = {Number(146, 100), Number(151, 50), List(894, Row13("P", "100", "50")), Number(896, 4),
                 Number(147, 200), List(895, Row13("T", "200", ""))},
       .Start = ShowIndex(2002),
       .Steps = {Answer(mrYes), No()},
       .Path = {2002, 2006},
       .Fields = {Empty(146), Empty(151), Empty(894), Empty(896), Number(147, 200), List(895, Row13("T", "200", ""))},
       .Messages = {kDeleteWarning}},
      {.Name = "2006 No: the trust fields cleared, partnership data kept, the hub",
       .Seeds = {Number(146, 100), Number(147, 200), List(895, Row13("T", "200", "")), Number(822, 7)},
       .Start = ShowIndex(2006),
       .Steps = {Answer(mrYes), No()},
       .Path = {2006, 2101},
       .Fields = {Number(146, 100), Empty(147), Empty(895), Empty(822)},
       .Messages = {kDeleteWarning}},
      {.Name = "2007 Yes", .Start = ShowIndex(2007), .Steps = {Yes()}, .Path = {2007, 2008}},
      {.Name = "2007 No: the schedule cleared, on to the trust income",
       .Seeds = {List(410, {"T", "Non-resident", "5", "1.00"}), Number(147, 200)},
       .Start = ShowIndex(2007),
       .Steps = {No()},
       .Path = {2007, 2009},
       .Fields = {Empty(410), Number(147, 200)}},
      {.Name = "2011 Next: the hub",
       .Seeds = {List(895, {"T", "", "", "", "", "", "", "10.00", "", "20.50", "1.00", "2.00", ""})},
       .Start = ShowIndex(2011),
       .Steps = {Next()},
       .Path = {2011, 2101},
       .Fields = {Number(903, 10), Number(905, 20.5L), Number(906, 1), Number(907, 2)}},
  };
  // A case that expects a field to survive seeds it itself; nothing is carried over from the row
  // before.
  for (const TPageCase& row : rows) Run(row);
}

// A loss is a valid amount: the minus sign must get through the grid, the column total and the
// recalculation.
TEST_F(PartnershipPages, PartnershipLossGivesNegativeLabel) {
  // The third column is left blank, and its total is stored as 0 in 151 rather than left empty.
  Run({.Name = "a loss of -3000",
       .Start = ShowIndex(2003),
       .Steps = {TypeCell("XGrid1", 0, 1, "Smith & Jones"), TypeCell("XGrid1", 1, 1, "-3000"), Next()},
       .Path = {2003, 2004},
       .Fields = {Number(146, -3000), Number(151, 0)}});
  // Field 150 is worked out from the others, so it is read only after this call.
  RecalculateTotals();
  EXPECT_LT(GetFieldVal(150, false), 0);
}

// The same 13-cell row is shown three times, each page totalling its own block of columns on
// leaving.
TEST_F(PartnershipPages, ListTotals) {
  // Nearly every filled cell differs from the others, so a total taken from the wrong column
  // shows. Columns 1 and 2 go to 146 and 151, 3 to 6 to 820, 419, 821 and 420, and 7, 9, 10 and 11
  // to 896, 898, 899 and 900.
  const std::vector<std::string> partnership = {"P",    "100", "50", "10", "20", "30", "40",
                                                "5.00", "",    "6",  "7",  "8",  ""};
  // Blanks at 3 and 5 are there to show that a blank column is stored as 0: 822 and 823 are
  // expected to be 0, next to 4 in 421 and 6 in 422.
  const std::vector<std::string> trust = {"T", "-20", "300", "", "4", "", "6", "1.50", "", "2.25", "3", "4", ""};
  // The Empty expectations show that a page leaves the other pages' totals alone: 820 is untouched
  // by 2003, and 146 by 2004. The 2005 case also checks that passing through does not change the
  // list.
  const TPageCase rows[] = {
      {.Name = "2003",
       .Seeds = {List(894, partnership)},
       .Start = ShowIndex(2003),
       .Steps = {Next()},
       .Path = {2003, 2004},
       .Fields = {Number(146, 100), Number(151, 50), Empty(820)}},
      {.Name = "2004",
       .Seeds = {List(894, partnership)},
       .Start = ShowIndex(2004),
       .Steps = {Next()},
       .Path = {2004, 2005},
       .Fields = {Number(820, 10), Number(419, 20), Number(821, 30), Number(420, 40), Empty(146)}},
      {.Name = "2005",
       .Seeds = {List(894, partnership)},
       .Start = ShowIndex(2005),
       .Steps = {Next()},
       .Path = {2005, 2006},
       .Fields = {Number(896, 5), Number(898, 6), Number(899, 7), Number(900, 8), List(894, partnership)}},
      {.Name = "2009",
       .Seeds = {List(895, trust)},
       .Start = ShowIndex(2009),
       .Steps = {Next()},
       .Path = {2009, 2010},
       .Fields = {Number(147, -20), Number(152, 300)}},
      {.Name = "2010",
       .Seeds = {List(895, trust)},
       .Start = ShowIndex(2010),
       .Steps = {Next()},
       .Path = {2010, 2011},
       .Fields = {Number(421, 4), Number(422, 6), Number(822, 0), Number(823, 0)}},
  };
  for (const TPageCase& row : rows) Run(row);
}

// Two rules that erase a typed cell at once: an amount in a row without a name, and PP landcare on
// the trust page.
TEST_F(PartnershipPages, DescriptionAndLandcareRules) {
  // In the first case the 500 is gone before Next, so list 894 stays empty and the total is 0. In
  // the second the name is there, yet column 3 does not keep its 500, while 120 in column 4 of the
  // same row reaches 421. Checking the neighbour shows that the rule empties one cell and not the
  // row.
  const TPageCase rows[] = {
      {.Name = "2003: an amount before the name is erased",
       .Start = ShowIndex(2003),
       .Steps = {TypeCell("XGrid1", 1, 1, "500"), Next()},
       .Path = {2003, 2004},
       .Fields = {Empty(894), Number(146, 0)}},
      {.Name = "2010: PP landcare typed for a named trust stays empty",
       .Seeds = {List(895, Row13("Family Trust", "1000", ""))},
       .Start = ShowIndex(2010),
       .Steps = {TypeCell("XGrid1", 3, 1, "500"), TypeCell("XGrid1", 4, 1, "120"), Next()},
       .Path = {2010, 2011},
       .Fields = {Number(822, 0), Number(421, 120)}},
  };
  for (const TPageCase& row : rows) Run(row);

  // The landcare entry once more, this time without Next, so that the grid is still on screen and
  // its cell can be read.
  Run({.Name = "2010's cells",
       .Seeds = {List(895, Row13("Family Trust", "1000", ""))},
       .Start = ShowIndex(2010),
       .Steps = {TypeCell("XGrid1", 3, 1, "500")},
       .Path = {2010}});
  EXPECT_EQ(Grid()->Cells(3, 1), "");
}

// Enter and Tab wrap within each page's editable block; the help follows the
// clicked column.
TEST_F(PartnershipPages, KeyboardAndHelp) {
  struct {
    // The page and the first and last column of its editable block, counted from 0.
    int page, first, last;
    std::vector<int> sections;  // by column from `first` to `last`; 0: not clickable (read-only)
  } const pages[] = {
      {2003, 0, 2, {1, 2, 3}}, {2004, 3, 6, {1, 2, 3, 4}}, {2005, 7, 11, {1, 0, 3, 4, 5}},
      {2009, 0, 2, {1, 2, 3}}, {2010, 3, 6, {1, 2, 3, 4}}, {2011, 7, 11, {1, 0, 3, 4, 5}},
  };
  for (const auto& p : pages) {
    // Pages below 2006 show the partnerships' list, the later ones the trusts'.
    const int field = p.page < 2006 ? 894 : 895;
    // A named row gives the grid something to edit; the case stops on the page, where the keys and
    // clicks below go.
    Run({.Name = "page " + std::to_string(p.page),
         .Seeds = {List(field, Row13("A", "1", ""))},
         .Start = ShowIndex(p.page),
         .Path = {p.page}});
    TXGrid* grid = Grid();
    ASSERT_NE(grid, nullptr);
    // Row 0 is the heading, so the entries run from 1 to this one.
    const int lastRow = grid->RowCount() - 1;
    // Starts in the last cell of the block, the one place where Enter has to wrap in both
    // directions, column and row.
    vcltest::ClickCell(grid, p.last, lastRow);
    ASSERT_EQ(grid->Col(), p.last) << p.page;
    vcltest::Press(VK_RETURN, {});
    // Back to the block's first column and not to column 0: on 2004 Enter goes from column 6 to 3,
    // past the columns that belong to the page before.
    EXPECT_EQ(grid->Col(), p.first) << p.page;
    EXPECT_EQ(grid->Row(), 1) << p.page;
    // Shift+Tab from the first cell is the reverse wrap and must end where the test began.
    vcltest::Press(VK_TAB, {ssShift});
    EXPECT_EQ(grid->Col(), p.last) << p.page;
    EXPECT_EQ(grid->Row(), lastRow) << p.page;

    auto* help = vcltest::Find<TTextLbl>("HelpLbl", CurPage);
    ASSERT_NE(help, nullptr);
    for (int col = p.first; col <= p.last; ++col) {
      // Column 8 of pages 2005 and 2011 is read-only and has no help of its own to check.
      if (p.sections[col - p.first] == 0) continue;
      vcltest::ClickCell(grid, col, 1);
      // Sections are listed from the block's first column: on 2005, column 9 is entry 9 - 7 = 2,
      // which is section 3.
      EXPECT_EQ(help->CurrentSection(), p.sections[col - p.first]) << p.page << " column " << col;
    }
  }
}

// What the pages show before and after the first click in their grid.
TEST_F(PartnershipPages, FirstHelpAndStopSign) {
  Run({.Name = "2010 opens on its reminder", .Start = ShowIndex(2010), .Path = {2010}});
  // Section 5 lies beyond the sections 1 to 4 that 2010's columns select, so it can only come from
  // opening the page.
  EXPECT_EQ(vcltest::Find<TTextLbl>("HelpLbl", CurPage)->CurrentSection(), 5);

  Run({.Name = "2009's stop sign",
       .Seeds = {List(895, Row13("T", "1", ""))},
       .Start = ShowIndex(2009),
       .Path = {2009}});
  // Looked up as plain controls, since only their visibility and a click matter here.
  auto* image = vcltest::Find<TControl>("Image1", CurPage);
  auto* label = vcltest::Find<TControl>("TextLbl2", CurPage);
  ASSERT_TRUE(image != nullptr && label != nullptr);
  EXPECT_TRUE(image->Visible());
  // The stop sign and its label go with the name column: a click into column 1 hides both, and a
  // click back into column 0 shows them again.
  vcltest::ClickCell(Grid(), 1, 1);
  EXPECT_FALSE(image->Visible());
  EXPECT_FALSE(label->Visible());
  vcltest::ClickCell(Grid(), 0, 1);
  EXPECT_TRUE(image->Visible());
  EXPECT_TRUE(label->Visible());
  // Emptied first, so that the one call counted below is the one made by the click on the sign.
  HelpCalls().clear();
  vcltest::Click(image);
  ASSERT_EQ(HelpCalls().size(), 1u);
  // The help topic that the stop sign opens.
  EXPECT_EQ(HelpCalls()[0].Data, 1066);
}

// The check of the trust schedule, list 410, whose rows have four cells with the name first and
// the situation second.
TEST_F(PartnershipPages, TrustScheduleCheck) {
  // A named row must have its other cells filled before Next is let through, but Prev leaves
  // without a check, as the second case shows after a refusal. A row with only a situation counts
  // as unused and passes. In the last case the situation is missing, so the 500 typed into column
  // 2 is erased and Next refuses the row.
  const TPageCase rows[] = {
      {.Name = "a named row without its share: refused",
       .Seeds = {List(410, {"Island Trust", "Legal disability", "", ""})},
       .Start = ShowIndex(2008),
       .Steps = {Answer(mrOk), Next()},
       .Path = {2008},
       .Messages = {kIncomplete}},
      {.Name = "refused, then Prev leaves",
       .Seeds = {List(410, {"Island Trust", "Legal disability", "", ""})},
       .Start = ShowIndex(2007),
       .Steps = {Yes(), Answer(mrOk), Next(), Prev()},
       .Path = {2007, 2008, 2007},
       .Messages = {kIncomplete}},
      {.Name = "complete rows pass, rows without a name are ignored",
       .Seeds = {List(410, {"Island Trust", "Legal disability", "500", "12.50", "", "Non-resident", "", ""})},
       .Start = ShowIndex(2008),
       .Steps = {Next()},
       .Path = {2008, 2009}},
      {.Name = "a share needs the name and the situation",
       .Start = ShowIndex(2008),
       .Steps = {TypeCell("XGrid1", 0, 1, "Island Trust"), TypeCell("XGrid1", 2, 1, "500"), Answer(mrOk), Next()},
       .Path = {2008},
       .Messages = {kIncomplete}},
  };
  for (const TPageCase& row : rows) Run(row);
  // Reads the grid that the last case leaves on screen, so a case added after it would change what
  // this line checks.
  EXPECT_EQ(Grid()->Cells(2, 1), "");
}

// The whole way through the item, with a golden list of the pages.
TEST_F(PartnershipPages, WalkThroughTheItem) {
  // No at 2007 skips the schedule page 2008, which is why the path goes from 2007 to 2009. The
  // totals follow the typed columns: on 2005, 10 in column 7 becomes 896 and 12.50 in column 9
  // becomes 898; on 2011 the same columns become 903 and 905. The trust's column 1 stays blank, so
  // 147 is stored as 0 while 152 gets the 1000. Here 820 keeps the 150 typed into column 3 on
  // 2004, as the landcare rule tested above concerns the trust page.
  Run({.Name = "the walk",
       .Start = ShowIndex(2001),
       .Steps = {Yes(),
                 Yes(),  // 2001, 2002
                 TypeCell("XGrid1", 0, 1, "Smith & Jones"),
                 TypeCell("XGrid1", 1, 1, "-3000"),  // 2003
                 TypeCell("XGrid1", 2, 1, "5000"),
                 Next(),
                 TypeCell("XGrid1", 3, 1, "150"),
                 TypeCell("XGrid1", 4, 1, "200"),
                 Next(),  // 2004
                 TypeCell("XGrid1", 7, 1, "10"),
                 TypeCell("XGrid1", 9, 1, "12.50"),
                 Next(),  // 2005
                 Yes(),
                 No(),  // 2006, 2007
                 TypeCell("XGrid1", 0, 1, "Family Trust"),
                 TypeCell("XGrid1", 2, 1, "1000"),
                 Next(),  // 2009
                 TypeCell("XGrid1", 4, 1, "100"),
                 Next(),  // 2010
                 TypeCell("XGrid1", 7, 1, "1"),
                 TypeCell("XGrid1", 9, 1, "45.50"),
                 Next()},  // 2011
       .Path = {2001, 2002, 2003, 2004, 2005, 2006, 2007, 2009, 2010, 2011, 2101},
       .Fields = {Number(146, -3000), Number(151, 5000), Number(820, 150), Number(419, 200), Number(896, 10),
                  Number(898, 12.5L), Number(147, 0), Number(152, 1000), Number(421, 100), Number(903, 1),
                  Number(905, 45.5L)}});
}

}  // namespace

}  // namespace page_test::partnerships_pages_test
