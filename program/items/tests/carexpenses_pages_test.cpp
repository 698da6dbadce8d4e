// The car expense pages through the main window's frame.
#include <gtest/gtest.h>

#include "program/items/items.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::carexpenses_pages_test {

namespace {

const TDialogSeen kWarning{"MessageDlg", "Warning",
                           "Data exists for this item\r\rAre you sure you want to delete it?\r\rIf you select "
                           "'Yes' all data for this item will be lost"};

class CarExpensePages : public PageTest {
 protected:
  CarExpensePages() : PageTest({RegisterItemPages}) {}
};

TEST_F(CarExpensePages, TheQuestion) {
  Run({.Name = "show", .Start = ShowIndex(3601), .Path = {3601}});
  EXPECT_EQ(CurPage->Caption(), "D1 - Deductions - Work Related Car Expenses");

  const TPageCase rows[] = {
      {.Name = "Yes goes on to the methods", .Start = ShowIndex(3601), .Steps = {Yes()}, .Path = {3601, 3602}},
      {.Name = "No with nothing entered asks nothing",
       .Start = ShowIndex(3601),
       .Steps = {No()},
       .Path = {3601, 3701},
       .Messages = {}},
      {.Name = "No with data, No to the warning: the data stays",
       .Seeds = {Number(555, 2925), Checked(831)},
       .Start = ShowIndex(3601),
       .Steps = {Answer(mrNo), No()},
       .Path = {3601, 3701},
       .Fields = {Number(555, 2925), Checked(831)},
       .Messages = {kWarning}},
      {.Name = "No with data, Yes to the warning: the item is cleared",
       .Seeds = {Number(555, 2925), Checked(831)},
       .Start = ShowIndex(3601),
       .Steps = {Answer(mrYes), No()},
       .Path = {3601, 3701},
       .Fields = {Empty(555), Checked(831, false)},
       .Messages = {kWarning}},
  };
  for (const TPageCase& row : rows) {
    CarExpenseMethods[0] = true;
    Run(row);
    if (row.Path.back() == 3701) {
      EXPECT_FALSE(CarExpenseMethods[0]) << row.Name;
    }
  }
}

}  // namespace

}  // namespace page_test::carexpenses_pages_test
