// Items D6 to D11, D13 and L1 through the main window's frame: the questions
// with their gates and deletion lists, the tables and where their totals go
// (on Next, or only when the page is destroyed), the views of the item 7 and
// item 19 pension rows with their refusals and keyboard, the D8 schedule
// memo, and the D13 leave check, which also runs going back.
#include <gtest/gtest.h>

#include <string>

#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/items/items.h"
#include "program/shell/tests/pagetest.h"
#include "program/shell/xgrid.h"

namespace page_test::otherdeductions_pages_test {

namespace {

const TDialogSeen kWarning{"MessageDlg", "Warning",
                           "Data exists for this item\r\rAre you sure you want to delete it?\r\rIf you select "
                           "'Yes' all data for this item will be lost"};
const TDialogSeen kAboveReceived{"MessageDlg", "Information",
                                 "Deductible amount cannot be greater than the amount received"};
const TDialogSeen kAboveNet{"MessageDlg", "Information",
                            "Deductible amount cannot be greater than the amount received less deductions"};
const TDialogSeen kNoDescription{"MessageDlg", "Error", "Description of claim for other deductions required"};
const TDialogSeen kNoAmount{"MessageDlg", "Error", "Amount of other deductions required"};

// An item 7 row: description, received, tax withheld, deductible amount and
// the six cells of the tax offset item.
std::vector<std::string> PensionRow(const std::string& name, const std::string& received,
                                    const std::string& deductible) {
  return {name, received, "100.00", deductible, "N", "7", "8", "01/07/2000", "9", "10"};
}
std::vector<std::string> Rows(std::initializer_list<std::vector<std::string>> rows) {
  std::vector<std::string> cells;
  for (const auto& row : rows) cells.insert(cells.end(), row.begin(), row.end());
  return cells;
}

class OtherDeductionPages : public PageTest {
 protected:
  OtherDeductionPages() : PageTest({RegisterItemPages}) {}

  TXGrid* Grid() { return dynamic_cast<TXGrid*>(vcltest::FindByName("XGrid1", CurPage)); }
};

TEST_F(OtherDeductionPages, QuestionsNoAndPlainPages) {
  const TPageCase rows[] = {
      {.Name = "D7 Yes", .Start = ShowIndex(4301), .Steps = {Yes()}, .Path = {4301, 4302}},
      {.Name = "D9 Yes", .Start = ShowIndex(4501), .Steps = {Yes()}, .Path = {4501, 4502}},
      {.Name = "D10 Yes", .Start = ShowIndex(4601), .Steps = {Yes()}, .Path = {4601, 4602}},
      {.Name = "D13 Yes", .Start = ShowIndex(4901), .Steps = {Yes()}, .Path = {4901, 4902}},
      {.Name = "L1 Yes", .Start = ShowIndex(5001), .Steps = {Yes()}, .Path = {5001, 5002}},
      {.Name = "D6 No without data asks nothing", .Start = ShowIndex(4201), .Steps = {No()}, .Path = {4201, 4301}},
      {.Name = "D6 No, Yes to the warning",
       .Seeds = {Number(89, 150), List(830, {"Fees", "150"})},
       .Start = ShowIndex(4201),
       .Steps = {Answer(mrYes), No()},
       .Path = {4201, 4301},
       .Fields = {Empty(89), Empty(830)},
       .Messages = {kWarning}},
      {.Name = "D6 No, No to the warning: kept, still on",
       .Seeds = {Number(89, 150), List(830, {"Fees", "150"})},
       .Start = ShowIndex(4201),
       .Steps = {Answer(mrNo), No()},
       .Path = {4201, 4301},
       .Fields = {Number(89, 150), List(830, {"Fees", "150"})},
       .Messages = {kWarning}},
      {.Name = "D7 No",
       .Seeds = {Number(90, 20), List(459, {"Charity", "20"})},
       .Start = ShowIndex(4301),
       .Steps = {Answer(mrYes), No()},
       .Path = {4301, 4401},
       .Fields = {Empty(90), Empty(459)},
       .Messages = {kWarning}},
      {.Name = "D9 No",
       .Seeds = {Number(93, 20), List(461, {"Agent", "20"})},
       .Start = ShowIndex(4501),
       .Steps = {Answer(mrYes), No()},
       .Path = {4501, 4601},
       .Fields = {Empty(93), Empty(461)},
       .Messages = {kWarning}},
      {.Name = "D10 No",
       .Seeds = {Number(210, 20), List(510, {"Film", "20"})},
       .Start = ShowIndex(4601),
       .Steps = {Answer(mrYes), No()},
       .Path = {4601, 4701},
       .Fields = {Empty(210), Empty(510)},
       .Messages = {kWarning}},
      {.Name = "D11 No clears the amount only",
       .Seeds = {Number(211, 300), List(442, {"Foreign", "5000", "1000", "50.00", "300"})},
       .Start = ShowIndex(4701),
       .Steps = {Answer(mrYes), No()},
       .Path = {4701, 4801},
       .Fields = {Empty(211), List(442, {"Foreign", "5000", "1000", "50.00", "300"})},
       .Messages = {kWarning}},
      {.Name = "D13 No",
       .Seeds = {List(462, {"Union fees", "50"}), Text(215, "Union fees"), Number(216, 10), Number(217, 50)},
       .Start = ShowIndex(4901),
       .Steps = {Answer(mrYes), No()},
       .Path = {4901, 5001},
       .Fields = {Empty(462), Empty(215), Empty(216), Empty(217)},
       .Messages = {kWarning}},
      {.Name = "L1 No leads to the offsets hub",
       .Seeds = {Number(208, 5), Number(209, 6), List(516, {"Loss", "5", "6"})},
       .Start = ShowIndex(5001),
       .Steps = {Answer(mrYes), No()},
       .Path = {5001, 5101},
       .Fields = {Empty(208), Empty(209), Empty(516)},
       .Messages = {kWarning}},
      {.Name = "D9, D10 and L1 tables: plain Next",
       .Start = ShowIndex(4502),
       .Steps = {Next(), ShowIndex(4602), Next(), ShowIndex(5002), Next()},
       .Path = {4502, 4601, 4602, 4701, 5002, 5101}},
      {.Name = "the two explanations: Next to the next item",
       .Start = ShowIndex(4404),
       .Steps = {Next(), ShowIndex(4703), Next()},
       .Path = {4404, 4501, 4703, 4801}},
  };
  for (const TPageCase& row : rows) Run(row);
}

// The category from the deductions hub to the tax offsets hub, every item
// answered No, then every item answered Yes on a new return (where D6 asks
// about the nil income, and D8 and D11 explain that there is no income).
TEST_F(OtherDeductionPages, CategoryWalks) {
  Run({.Name = "all No",
       .Start = ShowIndex(4101),
       .Steps = {Next(), No(), No(), No(), No(), No(), No(), No(), No(), No()},
       .Path = {4101, 4201, 4301, 4401, 4501, 4601, 4701, 4801, 4901, 5001, 5101}});
  Run({.Name = "all Yes",
       .Start = ShowIndex(4201),
       .Steps = {Yes(), No(), Yes(), Next(), Yes(), Next(), Yes(), Next(), Yes(), Next(), Yes(), Next(), No(), Yes(),
                 Next(), Yes(), Next()},
       .Path = {4201, 4202, 4301, 4302, 4401, 4404, 4501, 4502, 4601, 4602, 4701, 4703, 4801, 4901, 4902, 5001, 5002,
                5101}});
}

TEST_F(OtherDeductionPages, InterestAndDividends) {
  const TPageCase rows[] = {
      {.Name = "no income: zeros inserted, the table's rounded total",
       .Start = ShowIndex(4201),
       .Steps = {Yes(), Yes(), TypeCell("XGrid1", 0, 1, "Account fees"), TypeCell("XGrid1", 1, 1, "100"),
                 TypeCell("XGrid1", 0, 2, "Borrowing"), TypeCell("XGrid1", 1, 2, "50"), Next()},
       .Path = {4201, 4202, 4203, 4301},
       .Fields = {Number(73, EnteredZero), Number(75, EnteredZero), Empty(76), Number(89, 150),
                  List(830, {"Account fees", "100", "Borrowing", "50"})}},
      {.Name = "the zeros count as no income on a later visit",
       .Seeds = {Number(73, EnteredZero), Number(75, EnteredZero)},
       .Start = ShowIndex(4201),
       .Steps = {Yes(), Yes()},
       .Path = {4201, 4202, 4203},
       .Fields = {Number(73, EnteredZero), Number(75, EnteredZero)}},
      {.Name = "a cent of income: asked on 4201, but no zeros written on 4202",
       .Seeds = {Number(76, 0.011L)},
       .Start = ShowIndex(4201),
       .Steps = {Yes(), Yes()},
       .Path = {4201, 4202, 4203},
       .Fields = {Empty(73), Empty(75), Number(76, 0.011L)}},
      {.Name = "interest shown: straight to the table",
       .Seeds = {Number(73, 500)},
       .Start = ShowIndex(4201),
       .Steps = {Yes()},
       .Path = {4201, 4203}},
      {.Name = "4202 No clears the table and the amount without asking",
       .Seeds = {Number(89, 150), List(830, {"Fees", "150"})},
       .Start = ShowIndex(4202),
       .Steps = {No()},
       .Path = {4202, 4301},
       .Fields = {Empty(89), Empty(830), Empty(73), Empty(75)}},
      {.Name = "a half rounds to the even dollar",
       .Seeds = {List(830, {"Fees", "100.5"})},
       .Start = ShowIndex(4203),
       .Steps = {Next()},
       .Path = {4203, 4301},
       .Fields = {Number(89, 100)}},
      {.Name = "an amount without a description is erased",
       .Start = ShowIndex(4203),
       .Steps = {TypeCell("XGrid1", 1, 1, "70"), Next()},
       .Path = {4203, 4301},
       .Fields = {Empty(89), Empty(830)}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(OtherDeductionPages, GiftsTotalOnNext) {
  Run({.Name = "gifts",
       .Start = ShowIndex(4301),
       .Steps = {Yes(), TypeCell("XGrid1", 0, 1, "Red Cross"), TypeCell("XGrid1", 1, 1, "25"),
                 TypeCell("XGrid1", 0, 2, "Museum"), TypeCell("XGrid1", 1, 2, "40"), Next()},
       .Path = {4301, 4302, 4401},
       .Fields = {Number(90, 65), List(459, {"Red Cross", "25", "Museum", "40"})}});
}

TEST_F(OtherDeductionPages, AustralianPensionGate) {
  const TPageCase rows[] = {
      {.Name = "no item 7 income: amount and schedule cleared, explained",
       .Seeds = {Number(92, 300), List(541, {"note"})},
       .Start = ShowIndex(4401),
       .Steps = {Yes(), Next()},
       .Path = {4401, 4404, 4501},
       .Fields = {Empty(92), Empty(541)}},
      {.Name = "item 7 income: the rows",
       .Seeds = {Number(71, 5000), Number(92, 300)},
       .Start = ShowIndex(4401),
       .Steps = {Yes()},
       .Path = {4401, 4402},
       .Fields = {Number(92, 300)}},
      {.Name = "No, the deletion refused: amount, schedule and deductible amounts stay",
       .Seeds = {Number(92, 1200), List(541, {"note"}), List(408, PensionRow("Fund", "5000", "1200"))},
       .Start = ShowIndex(4401),
       .Steps = {Answer(mrNo), No()},
       .Path = {4401, 4501},
       .Fields = {Number(92, 1200), List(541, {"note"}), List(408, PensionRow("Fund", "5000", "1200"))},
       .Messages = {kWarning}},
      {.Name = "No, the deletion agreed: deductible amounts of described rows emptied",
       .Seeds = {Number(92, 1200), List(541, {"note"}),
                 List(408, Rows({PensionRow("Fund", "5000", "1200"), PensionRow("", "", "900")}))},
       .Start = ShowIndex(4401),
       .Steps = {Answer(mrYes), No()},
       .Path = {4401, 4501},
       .Fields = {Empty(92), Empty(541), List(408, Rows({PensionRow("Fund", "5000", ""), PensionRow("", "", "900")}))},
       .Messages = {kWarning}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(OtherDeductionPages, AustralianPensionRows) {
  Run({.Name = "above the amount received: refused, then a right amount",
       .Seeds = {Number(71, 5000), List(408, PensionRow("Fund", "5000", ""))},
       .Start = ShowIndex(4401),
       .Steps = {Yes(), Answer(mrOk), TypeCell("XGrid1", 3, 1, "6000")},
       .Path = {4401, 4402},
       .Messages = {kAboveReceived}});
  ASSERT_NE(Grid(), nullptr);
  EXPECT_EQ(Grid()->Cells(3, 1), "");
  for (const TPageStep& step : {TypeCell("XGrid1", 3, 1, "1200"), Next()}) EXPECT_EQ(Do(step), "");
  EXPECT_EQ(Shown(), 4501);
  EXPECT_EQ(GetFieldVal(92, false), 1200);
  EXPECT_EQ(StringListItem(GetFieldLst(408), 3), "1200");
  // Everything else of the row is item 7's and the tax offset's, kept.
  EXPECT_EQ(StringListItem(GetFieldLst(408), 7), "01/07/2000");

  Run({.Name = "a row without a description takes no deductible amount",
       .Seeds = {Number(71, 5000)},
       .Start = ShowIndex(4402),
       .Steps = {TypeCell("XGrid1", 3, 1, "500"), Next()},
       .Path = {4402, 4501},
       .Fields = {Empty(92), Empty(408)}});

  Run({.Name = "three rows: one grid row each, the cursor kept in the deductible column",
       .Seeds = {List(408, Rows({PensionRow("A", "500", ""), PensionRow("B", "500", ""), PensionRow("C", "500", "")}))},
       .Start = ShowIndex(4402),
       .Path = {4402}});
  ASSERT_NE(Grid(), nullptr);
  EXPECT_EQ(Grid()->RowCount(), 4);
  const struct {
    const char* Name;
    int Row;
    WORD Key;
    TShiftState Shift;
    int ToRow;
  } keys[] = {
      {"Enter: next row", 1, VK_RETURN, {}, 2},
      {"Tab from the last row: row 1", 3, VK_TAB, {}, 1},
      {"Shift+Tab: row before", 2, VK_TAB, TShiftState{ssShift}, 1},
      {"Shift+Tab from row 1: the last row", 1, VK_TAB, TShiftState{ssShift}, 3},
  };
  for (const auto& key : keys) {
    EXPECT_EQ(Do(TypeCell("XGrid1", 3, key.Row, "")), "") << key.Name;
    vcltest::Press(key.Key, key.Shift);
    EXPECT_EQ(Grid()->Row(), key.ToRow) << key.Name;
    EXPECT_EQ(Grid()->Col(), 3) << key.Name;
  }
  EXPECT_TRUE(Dialogs().empty());
}

TEST_F(OtherDeductionPages, AustralianPensionSchedule) {
  Run({.Name = "the button, two lines typed",
       .Seeds = {Number(71, 5000), List(408, PensionRow("Fund", "5000", ""))},
       .Start = ShowIndex(4402),
       .Steps = {Click("SpeedButton2"), Type("Memo1", "1. Fund\r2. 1990"), Next()},
       .Path = {4402, 4403, 4501},
       .Fields = {List(541, {"1. Fund", "2. 1990"})}});
  const TPageCase rows[] = {
      {.Name = "a visit without typing leaves the lines",
       .Seeds = {List(541, {"kept", "as is"})},
       .Start = ShowIndex(4403),
       .Steps = {Next()},
       .Path = {4403, 4501},
       .Fields = {List(541, {"kept", "as is"})}},
      {.Name = "a field that is no list is left alone when nothing is typed",
       .Seeds = {Text(541, "a text")},
       .Start = ShowIndex(4403),
       .Steps = {Next()},
       .Path = {4403, 4501},
       .Fields = {Text(541, "a text")}},
      {.Name = "a field that is no list becomes one when typed into",
       .Seeds = {Text(541, "a text")},
       .Start = ShowIndex(4403),
       .Steps = {Type("Memo1", "new"), Next()},
       .Path = {4403, 4501},
       .Fields = {List(541, {"new"})}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(OtherDeductionPages, ForeignPensionRows) {
  Run({.Name = "no item 19 income: amount cleared, explained",
       .Seeds = {Number(211, 300)},
       .Start = ShowIndex(4701),
       .Steps = {Yes(), Next()},
       .Path = {4701, 4703, 4801},
       .Fields = {Empty(211)}});
  Run({.Name = "above received less deductions: refused, then a right price",
       .Seeds = {Number(189, 5000), List(442, {"Foreign", "5000", "1000", "50.00", ""})},
       .Start = ShowIndex(4701),
       .Steps = {Yes(), Answer(mrOk), TypeCell("XGrid1", 4, 1, "4500")},
       .Path = {4701, 4702},
       .Messages = {kAboveNet}});
  ASSERT_NE(Grid(), nullptr);
  EXPECT_EQ(Grid()->Cells(4, 1), "");
  for (const TPageStep& step : {TypeCell("XGrid1", 4, 1, "3000"), Next()}) EXPECT_EQ(Do(step), "");
  EXPECT_EQ(Shown(), 4801);
  EXPECT_EQ(GetFieldVal(211, false), 3000);
  EXPECT_EQ(StringListItem(GetFieldLst(442), 4), "3000");

  Run({.Name = "two rows: Enter from the last row's price goes to row 1",
       .Seeds = {List(442, {"A", "500", "", "", "", "B", "500", "", "", ""})},
       .Start = ShowIndex(4702),
       .Steps = {TypeCell("XGrid1", 4, 2, "400\r")},
       .Path = {4702}});
  ASSERT_NE(Grid(), nullptr);
  EXPECT_EQ(Grid()->RowCount(), 3);
  EXPECT_EQ(Grid()->Row(), 1);
  EXPECT_EQ(Grid()->Col(), 4);
}

TEST_F(OtherDeductionPages, ManagingTaxAffairsTotalWhenDestroyed) {
  Run({.Name = "typed, still shown",
       .Start = ShowIndex(4501),
       .Steps = {Yes(), TypeCell("XGrid1", 0, 1, "Tax agent"), TypeCell("XGrid1", 1, 1, "100"),
                 TypeCell("XGrid1", 0, 2, "Interest charge"), TypeCell("XGrid1", 1, 2, "20")},
       .Path = {4501, 4502},
       .Fields = {Empty(93)}});
  EXPECT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 4601);
  EXPECT_EQ(GetFieldVal(93, false), 120);
  EXPECT_EQ(StringListCount(GetFieldLst(461)), 4);
}

TEST_F(OtherDeductionPages, TotalsOnDestroy) {
  const TPageCase rows[] = {
      {.Name = "D9 rounded",
       .Seeds = {List(461, {"Agent", "100.5", "Books", "1"})},
       .Start = ShowIndex(4502),
       .Steps = {Next()},
       .Path = {4502, 4601},
       .Fields = {Number(93, 102)}},
      {.Name = "D10 not rounded",
       .Seeds = {List(510, {"Film", "100.5"})},
       .Start = ShowIndex(4602),
       .Steps = {Next()},
       .Path = {4602, 4701},
       .Fields = {Number(210, 100.5L)}},
      {.Name = "L1: a negative primary production total gives 0",
       .Seeds = {List(516, {"Farm", "-500", "300", "Shop", "200", "50"})},
       .Start = ShowIndex(5002),
       .Steps = {Next()},
       .Path = {5002, 5101},
       .Fields = {Number(208, 0), Number(209, 350)}},
      {.Name = "L1: typed",
       .Start = ShowIndex(5002),
       .Steps = {TypeCell("XGrid1", 0, 1, "1999 loss"), TypeCell("XGrid1", 1, 1, "800"), TypeCell("XGrid1", 2, 1, "70"),
                 Next()},
       .Path = {5002, 5101},
       .Fields = {Number(208, 800), Number(209, 70)}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(OtherDeductionPages, OtherDeductions) {
  const TPageCase rows[] = {
      {.Name = "two rows: See Attachments and their total; election expenses",
       .Start = ShowIndex(4902),
       .Steps = {TypeCell("XGrid1", 0, 1, "Union fees"), TypeCell("XGrid1", 1, 1, "150"),
                 TypeCell("XGrid1", 0, 2, "Election costs"), TypeCell("XGrid1", 1, 2, "250"),
                 Type("ElectionEdit", "250"), Next()},
       .Path = {4902, 5001},
       .Fields = {Text(215, "See Attachments"), Number(217, 400), Number(216, 250),
                  List(462, {"Union fees", "150", "Election costs", "250"})}},
      {.Name = "one row: its description",
       .Seeds = {List(462, {"Union fees", "150"})},
       .Start = ShowIndex(4902),
       .Steps = {Next()},
       .Path = {4902, 5001},
       .Fields = {Text(215, "Union fees"), Number(217, 150)}},
      {.Name = "no row: description and amount emptied",
       .Seeds = {Text(215, "Old"), Number(217, 90)},
       .Start = ShowIndex(4902),
       .Steps = {Next()},
       .Path = {4902, 5001},
       .Fields = {Empty(215), Empty(217)}},
      {.Name = "an amount typed before its description is dropped",
       .Start = ShowIndex(4902),
       .Steps = {TypeCell("XGrid1", 1, 1, "500"), Next()},
       .Path = {4902, 5001},
       .Fields = {Empty(217), Empty(462)}},
      {.Name = "Prev with only an amount: refused, also going back",
       .Seeds = {List(462, {"", "500"})},
       .Start = ShowIndex(4901),
       .Steps = {Yes(), Answer(mrOk), Prev()},
       .Path = {4901, 4902},
       .Messages = {kNoDescription}},
      {.Name = "a description without its amount, second row",
       .Seeds = {List(462, {"Union fees", "150", "Subscriptions", ""})},
       .Start = ShowIndex(4902),
       .Steps = {Answer(mrOk), Next()},
       .Path = {4902},
       .Messages = {kNoAmount}},
  };
  for (const TPageCase& row : rows) Run(row);
  // The last row: the cursor is on the missing amount.
  ASSERT_NE(Grid(), nullptr);
  EXPECT_EQ(Grid()->Col(), 1);
  EXPECT_EQ(Grid()->Row(), 2);
}

}  // namespace

}  // namespace page_test::otherdeductions_pages_test
