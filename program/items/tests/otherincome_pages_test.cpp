// Item 22 through the main window's frame: special professional income and
// its results, the categories of other income and the way through their
// pages, and the additional information that a lump sum in arrears needs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/stdctrls.h"
#include "program/engine/fieldstore.h"
#include "program/items/items.h"
#include "program/items/tests/itemwarnings.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::otherincome_pages_test {

namespace {

const TDialogSeen kNoSchedule1{"MessageDlg", "Error",
                               "Additional Information schedule must be completed. Click on the Additional "
                               "Information button above and enter the years involved and for each year, the amount "
                               "that accrued."};
const TDialogSeen kNoSchedule2{"MessageDlg", "Error",
                               "Additional Information schedule must be completed. Click on Addition Information "
                               "button above and enter the years involved and for each year, the amount that "
                               "accrued."};

TEST(OtherIncomeCategories, TheRouteByTheChosenBits) {
  // The page after the choice (step 4), and after each category page.
  struct {
    int chosen;
    int first;
    int after6, after7, after8, after9;
  } const rows[] = {
      {0, 5, 0, 0, 0, 0},  {1, 6, 0, 0, 0, 0},  {2, 7, 7, 0, 0, 0}, {4, 8, 8, 8, 0, 0},      {8, 9, 9, 9, 9, 0},
      {10, 7, 7, 9, 9, 0}, {15, 6, 7, 8, 9, 0}, {5, 6, 8, 8, 0, 0}, {16 + 2, 7, 7, 0, 0, 0},  // bits above the four
                                                                                              // categories are no
                                                                                              // category
  };
  for (const auto& row : rows) {
    EXPECT_EQ(otherincome::FirstCategoryStep(row.chosen), row.first) << row.chosen;
    EXPECT_EQ(otherincome::NextCategoryStep(row.chosen, 6), row.after6) << row.chosen;
    EXPECT_EQ(otherincome::NextCategoryStep(row.chosen, 7), row.after7) << row.chosen;
    EXPECT_EQ(otherincome::NextCategoryStep(row.chosen, 8), row.after8) << row.chosen;
    EXPECT_EQ(otherincome::NextCategoryStep(row.chosen, 9), row.after9) << row.chosen;
  }
}

class OtherIncomePages : public PageTest {
 protected:
  OtherIncomePages() : PageTest({RegisterItemPages}) {}
};

TEST_F(OtherIncomePages, AnswersAndDeletions) {
  const TPageCase rows[] = {
      {.Name = "3301 Yes", .Start = ShowIndex(3301), .Steps = {Yes()}, .Path = {3301, 3302}},
      {.Name = "3301 No, deleted",
       .Seeds = {Number(412, 5000), Number(413, 1000), Number(543, 4000)},
       .Start = ShowIndex(3301),
       .Steps = {Answer(mrYes), No()},
       .Path = {3301, 3303},
       .Fields = {Empty(412), Empty(413), Empty(543)},
       .Messages = {kDeleteWarning}},
      {.Name = "3303 Yes", .Start = ShowIndex(3303), .Steps = {Yes()}, .Path = {3303, 3304}},
      {.Name = "3303 No, kept: on to the hub regardless",
       .Seeds = {Number(552, 2), List(448, {"Council", "900", ""}), Number(852, 900)},
       .Start = ShowIndex(3303),
       .Steps = {Answer(mrNo), No()},
       .Path = {3303, 3401},
       .Fields = {Number(552, 2), Number(852, 900)},
       .Messages = {kDeleteWarning}},
      {.Name = "3305 No, deleted",
       .Seeds = {Number(849, 100), Number(542, 50)},
       .Start = ShowIndex(3305),
       .Steps = {Answer(mrYes), No()},
       .Path = {3305, 3401},
       .Fields = {Empty(849), Empty(542)},
       .Messages = {kDeleteWarning}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(OtherIncomePages, SpecialProfessionalIncome) {
  Run({.Name = "deductions above the income",
       .Start = ShowIndex(3302),
       .Steps = {Type("TaxEdit412", "5000"), Type("TaxEdit413", "7000"), Type("TaxEdit414", "4000")},
       .Path = {3302},
       .Fields = {Number(543, 0)}});
  EXPECT_EQ(OnPage<TLabel>("L1Lbl")->Caption(), "$0");
  EXPECT_EQ(OnPage<TLabel>("L2Lbl")->Caption(), "$2,000");

  Run({.Name = "shown with the page, Next to the other income",
       .Seeds = {Number(412, 12500), Number(413, 500)},
       .Start = ShowIndex(3302),
       .Path = {3302},
       .Fields = {Number(543, 12000)}});
  EXPECT_EQ(OnPage<TLabel>("L1Lbl")->Caption(), "$12,000");
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 3303);
}

TEST_F(OtherIncomePages, CategoriesAndTheirPages) {
  const TPageCase rows[] = {
      {.Name = "categories 2 and 8: their two pages, then the hub",
       .Seeds = {Number(552, 1), List(447, {"Arrears", "100", "10.00", ""}), Number(848, 10), Number(849, 100)},
       .Start = ShowIndex(3304),
       .Steps = {Click("Cat1Btn"), Click("Cat2Btn"), Click("Cat8Btn"), Next(), TypeCell("XGrid1", 0, 1, "Council"),
                 TypeCell("XGrid1", 1, 1, "900"), Next(), TypeCell("XGrid1", 0, 1, "Other"),
                 TypeCell("XGrid1", 1, 1, "40"), Next()},
       .Path = {3304, 3307, 3309, 3401},
       .Fields = {Number(552, 10), Empty(447), Empty(848), Empty(849), Number(852, 900), Number(542, 40)}},
      {.Name = "none chosen: asked again, Yes returns to the choice",
       .Start = ShowIndex(3304),
       .Steps = {Next(), Yes()},
       .Path = {3304, 3305, 3304},
       .Fields = {Number(552, 0)}},
      {.Name = "category 1 alone: after its page the hub",
       .Seeds = {List(926, {"1999", "100"})},
       .Start = ShowIndex(3304),
       .Steps = {Click("Cat1Btn"), Next(), TypeCell("XGrid1", 0, 1, "Arrears"), TypeCell("XGrid1", 1, 1, "100"),
                 TypeCell("XGrid1", 2, 1, "12.50"), Next()},
       .Path = {3304, 3306, 3401},
       .Fields = {Number(552, 1), Number(849, 100), Number(848, 12.5L)}},
  };
  for (const TPageCase& row : rows) Run(row);

  // The buttons show the stored choice.
  Run({.Name = "shown", .Seeds = {Number(552, 5)}, .Start = ShowIndex(3304), .Path = {3304}});
  EXPECT_EQ(OnPage<TControl>("Cat1Btn")->Caption(), "Y");
  EXPECT_EQ(OnPage<TControl>("Cat2Btn")->Caption(), "N");
  EXPECT_EQ(OnPage<TControl>("Cat4Btn")->Caption(), "Y");
  EXPECT_EQ(OnPage<TControl>("Cat8Btn")->Caption(), "N");
}

TEST_F(OtherIncomePages, LumpSumsNeedTheAdditionalInformation) {
  const TPageCase rows[] = {
      {.Name = "3306 without the schedule: refused",
       .Seeds = {Number(552, 1)},
       .Start = ShowIndex(3306),
       .Steps = {TypeCell("XGrid1", 0, 1, "Arrears"), TypeCell("XGrid1", 1, 1, "1"), Answer(mrOk), Next()},
       .Path = {3306},
       .Messages = {kNoSchedule1}},
      {.Name = "3306 refused, then Prev leaves",
       .Seeds = {Number(552, 1)},
       .Start = ShowIndex(3304),
       .Steps = {Next(), TypeCell("XGrid1", 0, 1, "Arrears"), TypeCell("XGrid1", 1, 1, "1"), Answer(mrOk), Next(),
                 Prev()},
       .Path = {3304, 3306, 3304},
       .Messages = {kNoSchedule1}},
      {.Name = "3306 with the schedule: on to the next category",
       .Seeds = {Number(552, 5), List(926, {"1999", "500"})},
       .Start = ShowIndex(3306),
       .Steps = {TypeCell("XGrid1", 0, 1, "Arrears"), TypeCell("XGrid1", 1, 1, "500"), Next()},
       .Path = {3306, 3308},
       .Fields = {Number(849, 500)}},
      {.Name = "3306 with a payment below 1: no schedule needed",
       .Seeds = {Number(552, 1)},
       .Start = ShowIndex(3306),
       .Steps = {TypeCell("XGrid1", 0, 1, "Arrears"), TypeCell("XGrid1", 2, 1, "5.00"), Next()},
       .Path = {3306, 3401},
       .Fields = {Number(848, 5)}},
      {.Name = "3308 without the schedule: refused",
       .Seeds = {Number(552, 4)},
       .Start = ShowIndex(3308),
       .Steps = {TypeCell("XGrid1", 0, 1, "Arrears"), TypeCell("XGrid1", 1, 1, "250"), Answer(mrOk), Next()},
       .Path = {3308},
       .Fields = {Number(851, 250)},
       .Messages = {kNoSchedule2}},
  };
  for (const TPageCase& row : rows) Run(row);
}

}  // namespace

}  // namespace page_test::otherincome_pages_test
