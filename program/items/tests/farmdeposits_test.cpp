// Item 16, farm management deposits or withdrawals, through the main
// window's frame: the question with its test of primary production income,
// and the net amount of the table.
#include <gtest/gtest.h>

#include "program/engine/fieldstore.h"
#include "program/items/items.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::farmdeposits_test {

namespace {

// Runs the question page 2801 and the table page 2802 of the item, checking the route taken and
// the net amount in field 167. Yes opens the table only if a primary production income is present;
// otherwise it leads to the notice 2803. The table's rows are kept in list 433, and leaving the
// table works out 167 from them.
class FarmDepositPages : public PageTest {
 protected:
  FarmDepositPages() : PageTest({RegisterItemPages}) {}
};

TEST_F(FarmDepositPages, TheQuestionNeedsPrimaryProductionIncome) {
  // An entered zero in 163 opens the table, so the test is whether the field was filled in, not
  // whether its amount is above zero. Without such income, Yes itself clears 167 and 433 with no
  // question asked, whereas No first shows the warning.
  const TPageCase rows[] = {
      {.Name = "none shown: the table and the net cleared, the notice, then the next category",
       .Seeds = {Number(167, 300), List(433, {"Deposit", "", "300"})},
       .Start = ShowIndex(2801),
       .Steps = {Yes(), Next()},
       .Path = {2801, 2803, 2901},
       .Fields = {Empty(167), Empty(433)},
       .Messages = {}},
      {.Name = "a primary production income of zero entered counts as shown",
       .Seeds = {Number(163, EnteredZero)},
       .Start = ShowIndex(2801),
       .Steps = {Yes()},
       .Path = {2801, 2802}},
      {.Name = "a partnership distribution",
       .Seeds = {Number(147, 10)},
       .Start = ShowIndex(2801),
       .Steps = {Yes()},
       .Path = {2801, 2802}},
      {.Name = "No clears the item and goes on",
       .Seeds = {Number(167, 300)},
       .Start = ShowIndex(2801),
       .Steps = {Answer(mrYes), No()},
       .Path = {2801, 2901},
       .Fields = {Empty(167)},
       .Messages = {{"MessageDlg", "Warning",
                     "Data exists for this item\r\rAre you sure you want to delete it?\r\rIf you select 'Yes' all data "
                     "for this item will be lost"}}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(FarmDepositPages, TheNetIsWithdrawnLessDeposited) {
  // Column 1 takes deposits and column 2 withdrawals, so 4000 - 10000 gives -6000 and the net may
  // be negative. A row without its description is dropped on leaving, and 167 then stays empty.
  const TPageCase rows[] = {
      {.Name = "deposits above withdrawals",
       .Start = ShowIndex(2802),
       .Steps = {TypeCell("XGrid1", 0, 1, "Deposit"), TypeCell("XGrid1", 1, 1, "10000"),
                 TypeCell("XGrid1", 0, 2, "Withdrawal"), TypeCell("XGrid1", 2, 2, "4000"), Next()},
       .Path = {2802, 2901},
       .Fields = {Number(167, -6000)}},
      {.Name = "a withdrawal only",
       .Start = ShowIndex(2802),
       .Steps = {TypeCell("XGrid1", 0, 1, "Withdrawal"), TypeCell("XGrid1", 2, 1, "2500"), Next()},
       .Path = {2802, 2901},
       .Fields = {Number(167, 2500)}},
      {.Name = "an amount without a description is erased",
       .Start = ShowIndex(2802),
       .Steps = {TypeCell("XGrid1", 2, 1, "2500"), Next()},
       .Path = {2802, 2901},
       .Fields = {Empty(167)}},
  };
  for (const TPageCase& row : rows) Run(row);
}

}  // namespace

}  // namespace page_test::farmdeposits_test
