// The car expense methods' pages through the main window's frame: the choice
// of methods (3602), the four tables with their claims (3603 to 3609), the
// balancing adjustment (3610 to 3612) and the ways through them.
#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/items/carexpenses.h"
#include "program/items/items.h"
#include "program/shell/colorbutton.h"
#include "program/shell/tests/pagetest.h"
#include "program/shell/textlbl.h"
#include "program/shell/xgrid.h"

namespace page_test::carmethodpages_test {

namespace {

const TDialogSeen kCostPrice{"MessageDlg", "Information", "Cost price cannot be more than $55134"};
const TDialogSeen kOdometer{"ShowMessage", "morvane2001",
                            "Business KMs are greater than odometer difference\r"
                            "      Business KMs are being reset to zero.      \r"
                            "  Please check and enter the correct kilometres. "};
const TDialogSeen kShortDistance{"ShowMessage", "morvane2001",
                                 "The amount is $0 because the data entered shows you\r"
                                 "have or would have travelled less than 5000 business\r"
                                 "kilometres in a full year and you cannot use this method\r"
                                 "to claim a deduction for this car"};
const TDialogSeen kPercent{"MessageDlg", "Error", "Value must be between 0 and 100"};

// The steps that type one row of a table, column by column from 0.
std::vector<TPageStep> TypeRow(int row, std::initializer_list<const char*> cells) {
  std::vector<TPageStep> steps;
  int col = 0;
  for (const char* text : cells) {
    if (*text != '\0') steps.push_back(TypeCell("XGrid1", col, row, text));
    ++col;
  }
  return steps;
}

std::vector<TPageStep> Then(std::vector<TPageStep> steps, const std::vector<TPageStep>& more) {
  steps.insert(steps.end(), more.begin(), more.end());
  return steps;
}

class CarMethodPages : public PageTest {
 protected:
  CarMethodPages() : PageTest({RegisterItemPages}) {}

  TXGrid* Grid() { return OnPage<TXGrid>("XGrid1"); }
  std::string Cell(int col, int row) { return Trim(Grid()->Cells(col, row)); }
  std::string Claim() { return OnPage<TLabel>("ClaimLbl")->Caption(); }
};

TEST_F(CarMethodPages, CentsPerKilometre) {
  const TPageCase rows[] = {
      {.Name = "7000 km at capacity 2 is cut to 5000",
       .Start = ShowIndex(3603),
       .Steps = Then(TypeRow(1, {"Holden", "7000", "O", "2"}), {Next()}),
       .Path = {3603, 3701},
       .Fields = {Number(555, 2925), List(554, {"Holden", "5000", "O", "2"}), Number(81, 2925), Text(82, "S")}},
      {.Name = "a rotary engine at capacity 1",
       .Start = ShowIndex(3603),
       .Steps = TypeRow(1, {"Mazda", "1000", "R", "1"}),
       .Path = {3603},
       .Fields = {Number(555, 489)}},
      {.Name = "an ordinary engine at capacity 1 claims the same",
       .Start = ShowIndex(3603),
       .Steps = TypeRow(1, {"Ford", "1000", "O", "1"}),
       .Path = {3603},
       .Fields = {Number(555, 489)}},
      {.Name = "three rows of 1 km: rounded after each row",
       .Start = ShowIndex(3603),
       .Steps = Then(Then(TypeRow(1, {"A", "1", "O", "1"}), TypeRow(2, {"B", "1", "O", "1"})),
                     TypeRow(3, {"C", "1", "R", "1"})),
       .Path = {3603},
       .Fields = {Number(555, 0)}},
      {.Name = "an empty engine type claims nothing",
       .Start = ShowIndex(3603),
       .Steps = TypeRow(1, {"Holden", "3000", "", "2"}),
       .Path = {3603},
       .Fields = {Number(555, 0)}},
      {.Name = "worked out when shown from the stored rows",
       .Seeds = {List(554, {"Holden", "2000", "O", "3"})},
       .Start = ShowIndex(3603),
       .Path = {3603},
       .Fields = {Number(555, 1190)}},
  };
  for (const TPageCase& row : rows) Run(row);

  Run({.Name = "an empty table", .Start = ShowIndex(3603), .Path = {3603}, .Fields = {Number(555, 0)}});
  EXPECT_EQ(Claim(), "$0");

  Run({.Name = "the capacity column takes only 1, 2 and 3",
       .Start = ShowIndex(3603),
       .Steps = Then(TypeRow(1, {"Holden", "7000", "O", "2"}), {TypeCell("XGrid1", 3, 1, "4")}),
       .Path = {3603},
       .Fields = {Number(555, 2925)}});
  ASSERT_NE(Grid(), nullptr);
  EXPECT_EQ(Cell(1, 1), "5000");
  EXPECT_EQ(Cell(3, 1), "2");
  EXPECT_EQ(Claim(), "$2,925");
  EXPECT_EQ(CurPage->Caption(), "D1 - Deductions - Work Related Car Expenses");
  EXPECT_EQ(Grid()->Cells(1, 0), "Business\rKMs");  // two title lines

  // A value typed in a row without a description goes.
  ASSERT_EQ(Do(TypeCell("XGrid1", 1, 2, "100")), "");
  EXPECT_EQ(Cell(1, 2), "");

  // The help paragraph follows the clicked column.
  auto* help = OnPage<TTextLbl>("HelpLbl");
  for (int col : {2, 0, 3, 1}) {
    ASSERT_EQ(Do(TypeCell("XGrid1", col, 1, "")), "");
    EXPECT_EQ(help->CurrentSection(), col + 1);
  }
}

TEST_F(CarMethodPages, OriginalValue) {
  const TPageCase rows[] = {
      {.Name = "73 days, 1200 km: 6000 km a year",
       .Start = ShowIndex(3605),
       .Steps = Then(TypeRow(1, {"Holden", "30000", "73", "1200"}), {Next()}),
       .Path = {3605, 3701},
       .Fields = {Number(557, 720), Number(81, 720), Text(82, "T")}},
      {.Name = "73 days, 900 km: 4500 km a year claims nothing",
       .Start = ShowIndex(3605),
       .Steps = TypeRow(1, {"Holden", "30000", "73", "900"}),
       .Path = {3605},
       .Fields = {Number(557, 0)}},
      {.Name = "400 days become 365, the km not scaled",
       .Start = ShowIndex(3605),
       .Steps = TypeRow(1, {"Holden", "30000", "400", "6000"}),
       .Path = {3605},
       .Fields = {Number(557, 3600)}},
  };
  for (const TPageCase& row : rows) Run(row);
  EXPECT_EQ(Cell(2, 1), "365");
  EXPECT_EQ(Claim(), "$3,600");

  Run({.Name = "a cost above the largest is cut to it, with one message",
       .Start = ShowIndex(3605),
       .Steps = Then({Answer(mrOk)}, TypeRow(1, {"Holden", "60000", "365", "6000"})),
       .Path = {3605},
       .Fields = {Number(557, 6616)},
       .Messages = {kCostPrice}});
  EXPECT_EQ(Cell(1, 1), "55134");
}

TEST_F(CarMethodPages, ActualExpenses) {
  const TPageCase rows[] = {
      {.Name = "no end reading claims nothing",
       .Start = ShowIndex(3607),
       .Steps = TypeRow(1, {"Holden", "8000", "3000", "1000"}),
       .Path = {3607},
       .Fields = {Number(559, 0)}},
      {.Name = "with the end reading: a third of the expenses, then the disposal question",
       .Start = ShowIndex(3607),
       .Steps = Then(TypeRow(1, {"Holden", "8000", "3000", "1000", "9000"}), {Next()}),
       .Path = {3607, 3610},
       .Fields = {Number(559, 1000), Number(81, 1000), Text(82, "O")}},
      {.Name = "too few km a year, told once in the days column",
       .Start = ShowIndex(3607),
       .Steps = Then({Answer(mrOk)}, TypeRow(1, {"Holden", "1000", "3000", "0", "9000", "365\b5"})),
       .Path = {3607},
       .Fields = {Number(559, 0)},
       .Messages = {kShortDistance}},
      {.Name = "a click on the grid tells again",
       .Start = ShowIndex(3607),
       .Steps = Then(Then({Answer(mrOk), Answer(mrOk)}, TypeRow(1, {"Holden", "1000", "3000", "0", "9000", "365"})),
                     {TypeCell("XGrid1", 5, 1, "365")}),
       .Path = {3607},
       .Fields = {Number(559, 0)},
       .Messages = {kShortDistance, kShortDistance}},
  };
  for (const TPageCase& row : rows) Run(row);

  Run({.Name = "800 business km against a 500 km odometer difference",
       .Start = ShowIndex(3607),
       .Steps =
           Then(TypeRow(1, {"Holden", "800", "3000", "1000", "1500"}), {Answer(mrOk), TypeCell("XGrid1", 0, 2, "")}),
       .Path = {3607},
       .Messages = {kOdometer}});
  EXPECT_EQ(Cell(1, 1), "0");
  EXPECT_EQ(Grid()->Col(), 1);
  EXPECT_EQ(Grid()->Row(), 1);
  EXPECT_EQ(OnPage<TTextLbl>("HelpLbl")->CurrentSection(), 2);

  // Two stored rows at fault, checked as the grid takes the focus: the first
  // is reset and becomes current; the move itself finds no second fault.
  Run({.Name = "two rows at fault, one message",
       .Seeds = {List(558, {"A", "800", "0", "1000", "1500", "", "B", "900", "0", "1000", "1500", ""})},
       .Start = ShowIndex(3606),
       .Steps = {Answer(mrOk), Next()},
       .Path = {3606, 3607},
       .Messages = {kOdometer}});
  EXPECT_EQ(Cell(1, 1), "0");
  EXPECT_EQ(Cell(1, 2), "900");
  EXPECT_EQ(Grid()->Row(), 1);
}

TEST_F(CarMethodPages, Logbook) {
  const TPageCase rows[] = {
      {.Name = "5000 at 40 per cent",
       .Start = ShowIndex(3609),
       .Steps = Then(TypeRow(1, {"Holden", "5000", "40"}), {Next()}),
       .Path = {3609, 3610},
       .Fields = {Number(561, 2000), Number(81, 2000), Text(82, "B")}},
      {.Name = "above 100 per cent: Next is refused",
       .Seeds = {List(560, {"Holden", "5000", "110"})},
       .Start = ShowIndex(3609),
       .Steps = {Answer(mrOk), Next()},
       .Path = {3609},
       .Fields = {Number(561, 5500)},
       .Messages = {kPercent}},
      {.Name = "above 100 per cent: Prev is refused too",
       .Seeds = {List(560, {"Holden", "5000", "110"})},
       .Start = ShowIndex(3608),
       .Steps = {Next(), Answer(mrOk), Prev()},
       .Path = {3608, 3609},
       .Messages = {kPercent}},
      {.Name = "a percentage with decimals is left to the grid",
       .Seeds = {List(560, {"Holden", "5000", "100.50"})},
       .Start = ShowIndex(3609),
       .Steps = {Next()},
       .Path = {3609, 3610},
       .Fields = {Number(561, 5025)}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(CarMethodPages, Summary) {
  const TPageCase rows[] = {
      {.Name = "equal claims by methods 1 and 3: the earlier method",
       .Seeds = {Checked(831), Checked(833), List(554, {"Holden", "2000", "O", "2"}),
                 List(558, {"Ford", "8000", "3510", "0", "9000", ""}), Number(562, 30)},
       .Start = ShowIndex(3602),
       .Steps = {Next(), Next(), Next(), Next()},
       .Path = {3602, 3603, 3606, 3607, 3610},
       .Fields = {Number(555, 1170), Number(559, 1170), Number(81, 2370), Text(82, "S")}},
      {.Name = "all claims 0: no code, the amount is the balancing deduction",
       .Seeds = {Checked(833), List(558, {"Ford", "100", "3000", "0", "", ""}), Number(562, 250)},
       .Start = ShowIndex(3607),
       .Steps = {Next()},
       .Path = {3607, 3610},
       .Fields = {Number(559, 0), Number(81, 250), Text(82, "")}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(CarMethodPages, MethodChoice) {
  const TPageCase rows[] = {
      {.Name = "nothing chosen: the item is cleared and D2 follows",
       .Seeds = {Checked(831), List(554, {"Holden", "2000", "O", "3"}), Number(555, 1190), Number(81, 1190),
                 Text(82, "S"), Number(562, 40), Number(563, 50)},
       .Start = ShowIndex(3602),
       .Steps = {Click("Method1Btn"), Next()},
       .Path = {3602, 3701},
       .Fields = {Empty(554), Empty(555), Empty(556), Empty(557), Empty(558), Empty(559), Empty(560), Empty(561),
                  Empty(562), Empty(563), Number(81, 0), Text(82, ""), Checked(831, false)}},
      {.Name = "methods 2 and 4",
       .Start = ShowIndex(3602),
       .Steps = {Click("Method2Btn"), Click("Method4Btn"), Next(), Next(), Next(), Next(), Next()},
       .Path = {3602, 3604, 3605, 3608, 3609, 3610},
       .Fields = {Checked(831, false), Checked(832), Checked(833, false), Checked(834)}},
      {.Name = "method 1 only leads past the disposal question",
       .Start = ShowIndex(3602),
       .Steps = {Click("Method1Btn"), Next(), Next()},
       .Path = {3602, 3603, 3701},
       .Fields = {Checked(831)}},
      {.Name = "methods from the return: 1 and 3",
       .Seeds = {Checked(831), Checked(833), Number(562, 70), List(556, {"Old", "1", "1", "1"})},
       .Start = ShowIndex(3602),
       .Steps = {Next(), Next(), Next()},
       .Path = {3602, 3603, 3606, 3607},
       .Fields = {Checked(831), Checked(833), Number(562, 70), Empty(556)}},
  };
  for (const TPageCase& row : rows) Run(row);

  Run({.Name = "the buttons show the methods chosen",
       .Seeds = {Checked(832), Checked(834)},
       .Start = ShowIndex(3602),
       .Path = {3602}});
  const char* buttons[] = {"Method1Btn", "Method2Btn", "Method3Btn", "Method4Btn"};
  for (int k = 0; k < 4; ++k) {
    auto* button = OnPage<TColorButton>(buttons[k]);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Down(), k % 2 == 1) << buttons[k];
    EXPECT_EQ(button->Caption(), k % 2 == 1 ? "Y" : "N") << buttons[k];
  }
  // A change left by a jump elsewhere stays in memory, not in the return.
  ASSERT_EQ(Do(Click("Method1Btn")), "");
  ASSERT_EQ(Do(Click("Method2Btn")), "");
  EXPECT_TRUE(CarExpenseMethods[0]);
  EXPECT_FALSE(CarExpenseMethods[1]);
  EXPECT_EQ(OnPage<TColorButton>("Method1Btn")->Caption(), "Y");
  ASSERT_EQ(Do(ShowIndex(3601)), "");
  EXPECT_FALSE(FieldChecked(831));
  EXPECT_TRUE(FieldChecked(832));
  ASSERT_EQ(Do(ShowIndex(3602)), "");
  EXPECT_TRUE(OnPage<TColorButton>("Method1Btn")->Down());
  EXPECT_TRUE(OnPage<TColorButton>("Method2Btn")->Down());  // taken over from the return again
}

TEST_F(CarMethodPages, BalancingAdjustment) {
  const TPageCase rows[] = {
      {.Name = "disposed of: No clears the adjustment",
       .Seeds = {Number(561, 900), Number(562, 100), Number(563, 200)},
       .Start = ShowIndex(3610),
       .Steps = {No()},
       .Path = {3610, 3701},
       .Fields = {Empty(562), Empty(563), Number(81, 900), Text(82, "B"), Text(204, "")}},
      {.Name = "no balancing adjustment: cleared too",
       .Seeds = {Number(562, 100), Number(563, 200)},
       .Start = ShowIndex(3610),
       .Steps = {Yes(), No()},
       .Path = {3610, 3611, 3701},
       .Fields = {Empty(562), Empty(563), Number(81, 0)}},
      {.Name = "income of 1200 goes to the other income item",
       .Seeds = {Number(555, 500)},
       .Start = ShowIndex(3610),
       .Steps = {Yes(), Yes(), Type("IncomeEdit", "1200"), Type("DeductionEdit", "300"), Next()},
       .Path = {3610, 3611, 3612, 3701},
       .Fields = {Number(563, 1200), Number(562, 300), Number(81, 800), Text(204, "Balancing Adj on sale of Car"),
                  Number(205, 1200)}},
  };
  for (const TPageCase& row : rows) Run(row);
}

}  // namespace

}  // namespace page_test::carmethodpages_test
