// Salary and wages, allowances and termination payments through the main
// window's frame: the answers and their deletions, the payment summaries
// with rule V88 and the payer spreading, and the item 2 totals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/items/items.h"
#include "program/items/tests/itemwarnings.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::salary_test {

namespace {

// A payment summary row: business number, name, gross, lump sums A and B, tax withheld.
std::vector<std::string> Rows(std::initializer_list<std::vector<std::string>> rows) {
  // The result is one flat list, row after row, which is how these tests hand a table to List. A
  // blank cell must still be given as "", since leaving one out would shift the cells after it
  // into the wrong columns.
  std::vector<std::string> cells;
  for (const auto& row : rows) cells.insert(cells.end(), row.begin(), row.end());
  return cells;
}

class Salary : public PageTest {
 protected:
  Salary() : PageTest({RegisterItemPages}) {}
};

// Answering No on 501, 601 or 701 while the section holds data raises the delete warning. Either
// reply still moves on to the next section, so the rows differ in what is left in the fields, not
// in the path. Deleting sets 587 to -1 rather than emptying it, while 38 and 39 become empty.
TEST_F(Salary, AnswersAndDeletions) {
  const TFieldValue salaryData[] = {Number(587, 5), Number(38, 7105), Text(39, "Truck driver"), Number(42, 1000)};
  // Answer comes before the step that opens the dialog, because the reply has to be waiting when
  // the warning appears. Path begins with the start page and then lists the pages reached. From
  // 703, Yes returns to 702 for a further worksheet and No leaves for 801.
  const TPageCase rows[] = {
      {.Name = "501 Yes, then the documents",
       .Start = ShowIndex(501),
       .Steps = {Yes(), Next()},
       .Path = {501, 502, 503}},
      {.Name = "501 No with salary data, kept",
       .Seeds = {salaryData[0], salaryData[1], salaryData[2], salaryData[3]},
       .Start = ShowIndex(501),
       .Steps = {Answer(mrNo), No()},
       .Path = {501, 601},
       .Fields = {Number(587, 5), Number(38, 7105), Text(39, "Truck driver")},
       .Messages = {kDeleteWarning}},
      {.Name = "501 No with salary data, deleted",
       .Seeds = {salaryData[0], salaryData[1], salaryData[2], salaryData[3]},
       .Start = ShowIndex(501),
       .Steps = {Answer(mrYes), No()},
       .Path = {501, 601},
       .Fields = {Number(587, -1), Empty(38), Empty(39)},
       .Messages = {kDeleteWarning}},
      {.Name = "601 Yes", .Start = ShowIndex(601), .Steps = {Yes()}, .Path = {601, 602}},
      {.Name = "601 No with data, kept",
       .Seeds = {Number(56, 10)},
       .Start = ShowIndex(601),
       .Steps = {Answer(mrNo), No()},
       .Path = {601, 701},
       .Fields = {Number(56, 10)},
       .Messages = {kDeleteWarning}},
      {.Name = "701 Yes", .Start = ShowIndex(701), .Steps = {Yes()}, .Path = {701, 702}},
      {.Name = "701 No, deleted",
       .Seeds = {Number(548, 100), Number(63, 100)},
       .Start = ShowIndex(701),
       .Steps = {Answer(mrYes), No()},
       .Path = {701, 801},
       .Fields = {Empty(548), Empty(63)},
       .Messages = {kDeleteWarning}},
      {.Name = "703 Yes: another worksheet", .Start = ShowIndex(703), .Steps = {Yes()}, .Path = {703, 702}},
      {.Name = "703 No: on to item 8", .Start = ShowIndex(703), .Steps = {No()}, .Path = {703, 801}},
  };
  for (const TPageCase& row : rows) Run(row);
}

// The slots take three fields apiece, for business number, tax withheld and gross, starting at 40,
// so the fourth begins at 49 and the fifth at 52. With five payers the fifth slot is an ordinary
// one. With six it carries "See Attachments" and the sums of payers five and six: tax 50 + 60 =
// 110 and gross 500 + 600 = 1100.
TEST_F(Salary, PaymentSummariesSpreadIntoThePayerSlots) {
  // The amounts differ from payer to payer, so a figure that lands in the wrong slot shows up as a
  // wrong value.
  const std::vector<std::string> payer[] = {
      {"17111111101", "", "100", "", "", "10.00"}, {"24222222202", "", "200", "", "", "20.00"},
      {"31333333303", "", "300", "", "", "30.00"}, {"38444444404", "", "400", "", "", "40.00"},
      {"45555555505", "", "500", "", "", "50.00"}, {"52666666606", "", "600", "", "", "60.00"},
  };
  // In the lump sum row, A gives 300 + 200 = 500 in field 58. For B, 5% of 1019 is 50.95, and
  // field 60 expects 50, so rounding to the nearest dollar would fail here. The last row has a
  // gross without a business number, which would hold up Next. It starts on 503 so that Prev has a
  // page to return to, and it expects no message.
  const TPageCase rows[] = {
      {.Name = "six payers: the fifth slot sums the rest",
       .Seeds = {List(404, Rows({payer[0], payer[1], payer[2], payer[3], payer[4], payer[5]}))},
       .Start = ShowIndex(504),
       .Steps = {Next()},
       .Path = {504, 601},
       .Fields = {Text(40, "17111111101"), Number(41, 10), Number(42, 100), Text(49, "38444444404"),
                  Text(52, "See Attachments"), Number(53, 110), Number(54, 1100)}},
      {.Name = "five payers keep the fifth business number",
       .Seeds = {List(404, Rows({payer[0], payer[1], payer[2], payer[3], payer[4]}))},
       .Start = ShowIndex(504),
       .Steps = {Next()},
       .Path = {504, 601},
       .Fields = {Text(52, "45555555505"), Number(53, 50), Number(54, 500)}},
      {.Name = "lump sums: A summed, 5% of B cut to dollars",
       .Seeds = {List(404, Rows({{"17111111101", "", "100", "300", "1019", "10.00"},
                                 {"24222222202", "", "100", "200", "", "10.00"}}))},
       .Start = ShowIndex(504),
       .Steps = {Next()},
       .Path = {504, 601},
       .Fields = {Number(58, 500), Number(60, 50)}},
      {.Name = "a row with only tax withheld passes and is not spread",
       .Seeds = {List(404, Rows({{"", "", "", "", "", "25.00"}}))},
       .Start = ShowIndex(504),
       .Steps = {Next()},
       .Path = {504, 601},
       .Fields = {Empty(40), Empty(41)}},
      {.Name = "going back is not checked",
       .Seeds = {List(404, Rows({{"", "", "500", "", "", ""}}))},
       .Start = ShowIndex(503),
       .Steps = {Next(), Prev()},
       .Path = {503, 504, 503}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(Salary, RuleV88KeepsThePageOnTheMissingBusinessNumber) {
  // The first payer is complete and only the second lacks its number, so the check has to go past
  // a good row to find the bad one. Path stays at 504 because Next is refused.
  Run({.Name = "gross without a business number",
       .Seeds = {List(404, Rows({{"17111111101", "", "100", "", "", ""}, {"", "", "500", "", "", ""}}))},
       .Start = ShowIndex(504),
       .Steps = {Answer(mrOk), Next()},
       .Path = {504},
       .Messages = {{"MessageDlg", "Error", "V88 - ABN must be present"}}});
  // The refused page is still the current one, so its grid can be looked up after Run. The cursor
  // must stand on the cell to be filled in: column 0 is the business number, and row 2 is the
  // second payer, as the payers count from 1.
  auto* grid = vcltest::Find<TXGrid>("XGrid1", CurPage);
  EXPECT_EQ(grid->Col(), 0);
  EXPECT_EQ(grid->Row(), 2);
}

TEST_F(Salary, AllowanceTotals) {
  // The cells come in threes: a name and two amounts. The first amounts add up to 1000 + 500 =
  // 1500 in field 56, and the second to 150.50 + 20.25 = 170.75 in field 55, where the cents are
  // kept.
  Run({.Name = "two rows",
       .Seeds = {List(405, {"Employer A", "1000", "150.50", "Employer B", "500", "20.25"})},
       .Start = ShowIndex(602),
       .Steps = {Next()},
       .Path = {602, 701},
       .Fields = {Number(56, 1500), Number(55, 170.75L)}});
}

// Two termination payments on their worksheets, rolled up into item 4; the
// second is a dependant's death benefit, of which only the tax withheld and
// the excessive component count.
TEST_F(Salary, TerminationPaymentWorksheets) {
  // Both payments add to 548 (1000 + 300 = 1300) and to 549 (500 + 50 = 550). The 999 typed for
  // the death benefit stays out of 550, which remains 2000. Fields 61, 62 and 63 must show the
  // same figures as 551, 549 and 548. CheckBox711 is clicked before CheckBox712 because the second
  // box is disabled until the first is ticked.
  Run({.Name = "two worksheets",
       .Start = ShowIndex(701),
       .Steps = {Yes(), Type("TaxEdit710", "First payer"), Type("TaxEdit714", "1000"), Type("TaxEdit721", "500"),
                 Type("TaxEdit722", "2000"), Type("TaxEdit725", "3000"), Type("TaxEdit726", "1000"),
                 Type("TaxEdit727", "100"), Type("TaxEdit728", "200"), Next(), Yes(),
                 Type("TaxEdit710", "Second payer"), Click("CheckBox711"), Click("CheckBox712"),
                 Type("TaxEdit714", "300"), Type("TaxEdit721", "50"), Type("TaxEdit722", "999"), Next(), No()},
       .Path = {701, 702, 703, 702, 703, 801},
       .Fields = {Number(548, 1300), Number(549, 550), Number(550, 2000), Number(551, 500), Number(61, 500),
                  Number(62, 550), Number(63, 1300)}});
}

TEST_F(Salary, TerminationPaymentWorksheetControls) {
  // The bound is inclusive, so 6577 is the first value refused. Next is not pressed: the message
  // comes while the boxes are being filled in, once typing goes on in TaxEdit721.
  Run({.Name = "720 above its bound",
       .Start = ShowIndex(702),
       .Steps = {Answer(mrOk), Type("TaxEdit720", "6577"), Type("TaxEdit721", "1")},
       .Path = {702},
       .Messages = {{"MessageDlg", "Error", "Value must be between 0 and 6576"}}});
  EXPECT_EQ(vcltest::Find<TTaxEdit>("TaxEdit720", CurPage)->MaxVal(), 6576);
  EXPECT_NE(FrameWnd->ActionPanel, nullptr);
  EXPECT_TRUE(FrameWnd->ActionPanel->Visible());

  // The page is looked up at the time of the call, so these checks work on worksheet 702, left
  // open by Run.
  auto box = [](const char* name) { return vcltest::Find<TCheckBox>(name, CurPage); };
  // CheckBox712 depends on CheckBox711. Unticking 711 must clear 712 as well as disable it, or a
  // tick the user can no longer reach would stay behind.
  EXPECT_FALSE(box("CheckBox712")->Enabled());
  vcltest::Click(box("CheckBox711"));
  ASSERT_TRUE(box("CheckBox712")->Enabled());
  vcltest::Click(box("CheckBox712"));
  vcltest::Click(box("CheckBox711"));
  EXPECT_FALSE(box("CheckBox712")->Checked());
  EXPECT_FALSE(box("CheckBox712")->Enabled());

  // 715 and 717 exclude each other, as do 730 and 731 below: ticking the second of a pair takes
  // the tick off the first.
  vcltest::Click(box("CheckBox715"));
  vcltest::Click(box("CheckBox717"));
  EXPECT_FALSE(box("CheckBox715")->Checked());
  EXPECT_TRUE(box("CheckBox717")->Checked());
  vcltest::Click(box("CheckBox730"));
  vcltest::Click(box("CheckBox731"));
  EXPECT_FALSE(box("CheckBox730")->Checked());
  EXPECT_TRUE(box("CheckBox731")->Checked());
}

}  // namespace

}  // namespace page_test::salary_test
