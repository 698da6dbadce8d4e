// The work related travel, clothing and self-education pages through the
// main window's frame: the questions and their deletion lists, the tables
// and their rounded totals, the claim type codes, and the self-education
// categories with the pages they lead to.
#include <gtest/gtest.h>

#include <string>

#include "program/engine/fieldstore.h"
#include "program/items/items.h"
#include "program/shell/colorbutton.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::workexpensepages_test {

namespace {

const TDialogSeen kWarning{"MessageDlg", "Warning",
                           "Data exists for this item\r\rAre you sure you want to delete it?\r\rIf you select "
                           "'Yes' all data for this item will be lost"};

class WorkExpensePages : public PageTest {
 protected:
  WorkExpensePages() : PageTest({RegisterItemPages}) {}
};

TEST_F(WorkExpensePages, Travel) {
  const TPageCase rows[] = {
      {.Name = "the table's rounded total",
       .Start = ShowIndex(3701),
       .Steps = {Yes(), TypeCell("XGrid1", 0, 1, "Fares"), TypeCell("XGrid1", 1, 1, "120"),
                 TypeCell("XGrid1", 0, 2, "Hotel"), TypeCell("XGrid1", 1, 2, "300"), Next()},
       .Path = {3701, 3702, 3801},
       .Fields = {Number(83, 420), List(449, {"Fares", "120", "Hotel", "300"})}},
      {.Name = "No with data, Yes to the warning",
       .Seeds = {Number(83, 50), List(449, {"Fares", "50"})},
       .Start = ShowIndex(3701),
       .Steps = {Answer(mrYes), No()},
       .Path = {3701, 3801},
       .Fields = {Empty(83), Empty(449)},
       .Messages = {kWarning}},
      {.Name = "No with data, No to the warning: kept, moving on",
       .Seeds = {Number(83, 50)},
       .Start = ShowIndex(3701),
       .Steps = {Answer(mrNo), No()},
       .Path = {3701, 3801},
       .Fields = {Number(83, 50)},
       .Messages = {kWarning}},
  };
  for (const TPageCase& row : rows) Run(row);
  Run({.Name = "caption", .Start = ShowIndex(3702), .Path = {3702}});
  EXPECT_EQ(CurPage->Caption(), "D2 - Deductions - Work Related Travel Expenses");
}

TEST_F(WorkExpensePages, Clothing) {
  const TPageCase rows[] = {
      {.Name = "untouched on a new return: S, and the total",
       .Start = ShowIndex(3801),
       .Steps = {Yes(), No(), TypeCell("XGrid1", 0, 1, "Boots"), TypeCell("XGrid1", 1, 1, "100"),
                 TypeCell("XGrid1", 0, 2, "Overalls"), TypeCell("XGrid1", 1, 2, "50"), Next()},
       .Path = {3801, 3802, 3804, 3901},
       .Fields = {Text(85, "S"), Number(84, 150)}},
      {.Name = "laundry explained first; the stored code is shown and kept",
       .Seeds = {Text(85, "N")},
       .Start = ShowIndex(3801),
       .Steps = {Yes(), Yes(), Next(), Next()},
       .Path = {3801, 3802, 3803, 3804, 3901},
       .Fields = {Text(85, "N"), Number(84, 0)}},
      {.Name = "protective clothing chosen",
       .Seeds = {Text(85, "C")},
       .Start = ShowIndex(3804),
       .Steps = {Click("ProtectiveRadio"), Next()},
       .Path = {3804, 3901},
       .Fields = {Text(85, "P")}},
      {.Name = "No clears the item",
       .Seeds = {Text(85, "C"), Number(84, 10), List(450, {"Boots", "10"})},
       .Start = ShowIndex(3801),
       .Steps = {Answer(mrYes), No()},
       .Path = {3801, 3901},
       .Fields = {Empty(84), Empty(85), Empty(450)},
       .Messages = {kWarning}},
  };
  for (const TPageCase& row : rows) Run(row);
  Run({.Name = "a code of P shows its button", .Seeds = {Text(85, "P")}, .Start = ShowIndex(3804), .Path = {3804}});
  EXPECT_TRUE(OnPage<TRadioButton>("ProtectiveRadio")->Checked());
  EXPECT_FALSE(OnPage<TRadioButton>("OccupationRadio")->Checked());
  EXPECT_EQ(CurPage->Caption(), "D3 - Deductions - Work Related Uniform or Clothing Expenses");
}

TEST_F(WorkExpensePages, SelfEducationCategories) {
  const TPageCase rows[] = {
      {.Name = "A and D: their pages, E with A, then the claim type",
       .Start = ShowIndex(3901),
       .Steps = {Yes(), Click("CategoryABtn"), Click("CategoryDBtn"), Next(), TypeCell("XGrid1", 0, 1, "Fees"),
                 TypeCell("XGrid1", 1, 1, "1000"), Next(), TypeCell("XGrid1", 0, 1, "Car"),
                 TypeCell("XGrid1", 1, 1, "100"), Next(), TypeCell("XGrid1", 0, 1, "Meals"),
                 TypeCell("XGrid1", 1, 1, "50"), Next(), Click("IncomeRadio"), Next()},
       .Path = {3901, 3902, 3903, 3906, 3907, 3908, 4001},
       .Fields = {Number(565, 1000), Number(571, 100), Number(573, 50), Number(86, 1000), Text(87, "I")}},
      {.Name = "none chosen: every table, the amount and the code cleared",
       .Seeds = {Number(565, 1000), Number(567, 5), Number(86, 750), Text(87, "K")},
       .Start = ShowIndex(3902),
       .Steps = {Next()},
       .Path = {3902, 4001},
       .Fields = {Empty(564), Empty(565), Empty(566), Empty(567), Empty(568), Empty(569), Empty(570), Empty(571),
                  Empty(572), Empty(573), Empty(86), Empty(87)}},
      // The claim type page gives its first button the focus, which checks
      // it, as a radio button focused other than by the mouse is.
      {.Name = "B only: E's page is never shown",
       .Start = ShowIndex(3902),
       .Steps = {Click("CategoryBBtn"), Next(), TypeCell("XGrid1", 0, 1, "Computer"), TypeCell("XGrid1", 1, 1, "500"),
                 Next(), Next()},
       .Path = {3902, 3904, 3908, 4001},
       .Fields = {Number(567, 500), Number(86, 500), Text(87, "K")}},
      {.Name = "a stored table counts as chosen; the others are cleared",
       .Seeds = {List(568, {"Repairs", "300"}), Number(569, 300), Number(567, 40), Text(87, "O")},
       .Start = ShowIndex(3902),
       .Steps = {Next(), Next(), Next()},
       .Path = {3902, 3905, 3908, 4001},
       .Fields = {Number(569, 300), Empty(567), Number(86, 300), Text(87, "O")}},
      {.Name = "No forgets the categories and clears the item",
       .Seeds = {List(564, {"Fees", "10"}), Number(565, 10)},
       .Start = ShowIndex(3901),
       .Steps = {Answer(mrYes), No()},
       .Path = {3901, 4001},
       .Fields = {Empty(564), Empty(565)},
       .Messages = {kWarning}},
  };
  for (const TPageCase& row : rows) Run(row);
  EXPECT_FALSE(SelfEducationCategories[0]);

  Run({.Name = "the buttons show the stored tables",
       .Seeds = {List(564, {"Fees", "10"}), List(570, {"Car", "20"})},
       .Start = ShowIndex(3902),
       .Path = {3902},
       .Fields = {Number(86, 0)}});
  const char* buttons[] = {"CategoryABtn", "CategoryBBtn", "CategoryCBtn", "CategoryDBtn"};
  for (int k = 0; k < 4; ++k) {
    auto* button = OnPage<TColorButton>(buttons[k]);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Down(), k == 0 || k == 3) << buttons[k];
    EXPECT_EQ(button->Caption(), k == 0 || k == 3 ? "Y" : "N") << buttons[k];
  }
  EXPECT_TRUE(SelfEducationCategories[4]);
  EXPECT_EQ(CurPage->Caption(), "D4 - Deductions - Work Related Self-Education Expenses");
}

}  // namespace

}  // namespace page_test::workexpensepages_test
