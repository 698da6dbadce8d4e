// Items 8 to 11 through the main window's frame: attributed personal
// services income and its complete-row check, the reportable fringe benefits
// threshold question, the interest totals (dollars cut, cents kept) and the
// dividend totals with their tax file number range and column help.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/items/items.h"
#include "program/items/tests/itemwarnings.h"
#include "program/shell/tests/pagetest.h"
#include "program/shell/textlbl.h"

namespace page_test::items8to11_pages_test {

namespace {

const TDialogSeen kIncomplete{"MessageDlg", "Error", "All columns must be completed"};
const TDialogSeen kBelowThreshold{
    "MessageDlg", "Information",
    "Please check the amounts you have entered as reportable. Grossed-up taxable values of fringe benefits less than "
    "$1943 from a particular employer are not required to be reported. If the amounts entered are correct press Yes "
    "to continue or else press No to make a correction"};

class Items8To11 : public PageTest {
 protected:
  Items8To11() : PageTest({RegisterItemPages}) {}
};

TEST_F(Items8To11, AnswersAndDeletions) {
  const TPageCase rows[] = {
      {.Name = "801 Yes", .Start = ShowIndex(801), .Steps = {Yes()}, .Path = {801, 802}},
      {.Name = "801 No, deleted",
       .Seeds = {Number(386, 500), Number(385, 50)},
       .Start = ShowIndex(801),
       .Steps = {Answer(mrYes), No()},
       .Path = {801, 901},
       .Fields = {Empty(386), Empty(385)},
       .Messages = {kDeleteWarning}},
      {.Name = "901 Yes", .Start = ShowIndex(901), .Steps = {Yes()}, .Path = {901, 902}},
      {.Name = "901 No, kept: on to the hub regardless",
       .Seeds = {Number(126, 2500)},
       .Start = ShowIndex(901),
       .Steps = {Answer(mrNo), No()},
       .Path = {901, 1001},
       .Fields = {Number(126, 2500)},
       .Messages = {kDeleteWarning}},
      {.Name = "1501 Yes", .Start = ShowIndex(1501), .Steps = {Yes()}, .Path = {1501, 1502}},
      {.Name = "1501 No, deleted",
       .Seeds = {Number(73, 150), Number(74, 14.75L), List(409, {"Bank", "150", "14.75"})},
       .Start = ShowIndex(1501),
       .Steps = {Answer(mrYes), No()},
       .Path = {1501, 1601},
       .Fields = {Empty(73), Empty(74), Empty(409)},
       .Messages = {kDeleteWarning}},
      {.Name = "1501 No without data asks nothing", .Start = ShowIndex(1501), .Steps = {No()}, .Path = {1501, 1601}},
      {.Name = "1601 Yes", .Start = ShowIndex(1601), .Steps = {Yes()}, .Path = {1601, 1602}},
      {.Name = "1601 No, deleted",
       .Seeds = {Number(75, 1), Number(76, 2), Number(77, 3), Number(78, 4)},
       .Start = ShowIndex(1601),
       .Steps = {Answer(mrYes), No()},
       .Path = {1601, 1701},
       .Fields = {Empty(75), Empty(76), Empty(77), Empty(78)},
       .Messages = {kDeleteWarning}},
  };
  for (const TPageCase& row : rows) Run(row);

  Run({.Name = "1501's stop sign", .Start = ShowIndex(1501), .Path = {1501}});
  HelpCalls().clear();
  vcltest::Click(vcltest::Find<TControl>("TextLbl2", CurPage));
  ASSERT_EQ(HelpCalls().size(), 1u);
  EXPECT_EQ(HelpCalls()[0].Data, 932);
}

TEST_F(Items8To11, AttributedIncomeNeedsCompleteRows) {
  const TPageCase rows[] = {
      {.Name = "business number and name without amounts: refused",
       .Start = ShowIndex(802),
       .Steps = {TypeCell("XGrid1", 0, 1, "53004085616"), TypeCell("XGrid1", 1, 1, "Smith Consulting Pty Ltd"),
                 Answer(mrOk), Next()},
       .Path = {802},
       .Messages = {kIncomplete}},
      {.Name = "refused, then Prev leaves",
       .Start = ShowIndex(801),
       .Steps = {Yes(), TypeCell("XGrid1", 0, 1, "53004085616"), TypeCell("XGrid1", 1, 1, "Smith Consulting"),
                 Answer(mrOk), Next(), Prev()},
       .Path = {801, 802, 801},
       .Messages = {kIncomplete}},
      {.Name = "complete rows: the totals, then item 9",
       .Seeds = {List(
           102, {"53004085616", "Smith Consulting", "40000", "12000.50", "51824753556", "Jones Trust", "5000", "0"})},
       .Start = ShowIndex(802),
       .Steps = {Next()},
       .Path = {802, 901},
       .Fields = {Number(386, 45000), Number(385, 12000.5L)}},
      {.Name = "a row without a business number is skipped",
       .Start = ShowIndex(802),
       .Steps = {TypeCell("XGrid1", 1, 1, "No number"), Next()},
       .Path = {802, 901},
       .Fields = {Empty(386)}},
      {.Name = "a text in 102 is made a list",
       .Seeds = {Text(102, "old text")},
       .Start = ShowIndex(802),
       .Steps = {Next()},
       .Path = {802, 901}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(Items8To11, FringeBenefitsThresholdQuestion) {
  const TPageCase rows[] = {
      {.Name = "one employer of 1942, Yes: the hub",
       .Seeds = {List(403, {"Employer A", "1942"})},
       .Start = ShowIndex(902),
       .Steps = {Answer(mrYes), Next()},
       .Path = {902, 1001},
       .Fields = {Number(126, 1942)},
       .Messages = {kBelowThreshold}},
      {.Name = "one employer of 1942, No: the page stays",
       .Seeds = {List(403, {"Employer A", "1942"})},
       .Start = ShowIndex(902),
       .Steps = {Answer(mrNo), Next()},
       .Path = {902},
       .Messages = {kBelowThreshold}},
      {.Name = "1000 and 943 make 1943: no question",
       .Seeds = {List(403, {"Employer A", "1000", "Employer B", "943"})},
       .Start = ShowIndex(902),
       .Steps = {Next()},
       .Path = {902, 1001},
       .Fields = {Number(126, 1943)}},
      {.Name = "an entered zero alone: no question",
       .Seeds = {List(403, {"Employer A", "0"})},
       .Start = ShowIndex(902),
       .Steps = {Next()},
       .Path = {902, 1001},
       .Fields = {Number(126, EnteredZero)}},
      {.Name = "an empty grid: no question", .Start = ShowIndex(902), .Steps = {Next()}, .Path = {902, 1001}},
      {.Name = "going back is not asked",
       .Seeds = {List(403, {"Employer A", "500"})},
       .Start = ShowIndex(901),
       .Steps = {Yes(), Prev()},
       .Path = {901, 902, 901}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(Items8To11, InterestTotals) {
  const TPageCase rows[] = {
      {.Name = "tax file number amounts keep their cents",
       .Start = ShowIndex(1502),
       .Steps = {TypeCell("XGrid1", 0, 1, "Bank A"), TypeCell("XGrid1", 2, 1, "10.55"),
                 TypeCell("XGrid1", 0, 2, "Bank B"), TypeCell("XGrid1", 2, 2, "4.20"), Next()},
       .Path = {1502, 1601},
       .Fields = {Number(74, 14.75L)}},
      {.Name = "gross interest is cut to dollars",
       .Seeds = {List(409, {"Bank A", "100.75", "", "Bank B", "50", ""})},
       .Start = ShowIndex(1502),
       .Steps = {Next()},
       .Path = {1502, 1601},
       .Fields = {Number(73, 150)}},
      {.Name = "every column needs the description",
       .Start = ShowIndex(1502),
       .Steps = {TypeCell("XGrid1", 1, 1, "300"), Next()},
       .Path = {1502, 1601},
       .Fields = {Empty(409), Number(73, 0)}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(Items8To11, DividendTotalsAndTheTaxFileNumberRange) {
  Run({.Name = "the four totals",
       .Seeds = {List(508, {"Company A", "100", "200", "85", "10.50", "Trust B", "50", "", "", "0.25"})},
       .Start = ShowIndex(1602),
       .Steps = {Next()},
       .Path = {1602, 1701},
       .Fields = {Number(75, 150), Number(76, 200), Number(77, 85), Number(78, 10.75L)}});
  Run({.Name = "10000000 in the tax file number column",
       .Start = ShowIndex(1602),
       .Steps = {TypeCell("XGrid1", 0, 1, "Company A"), Answer(mrOk), TypeCell("XGrid1", 4, 1, "10000000"),
                 TypeCell("XGrid1", 0, 2, "")},
       .Path = {1602},
       .Messages = {{"Beep", "", ""}, {"MessageDlg", "Error", "Value must be between 0 and 9999999"}}});

  Run({.Name = "the grid and its help", .Start = ShowIndex(1602), .Path = {1602}});
  auto* grid = vcltest::Find<TXGrid>("XGrid1", CurPage);
  auto* help = vcltest::Find<TTextLbl>("HelpLbl", CurPage);
  ASSERT_NE(grid, nullptr);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(grid->RowCount(), 9);
  EXPECT_EQ(help->CurrentSection(), 1);
  for (int col = 0; col < 5; ++col) {
    vcltest::ClickCell(grid, col, 1);
    EXPECT_EQ(help->CurrentSection(), col + 1) << "column " << col;
  }
}

}  // namespace

}  // namespace page_test::items8to11_pages_test
