// The unapplied losses of earlier years through the main window's frame: the
// year labels, the totals that Next hands on, and the grid's keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/win32/win32.h"
#include "program/capitalgains/capitalgains.h"
#include "program/capitalgains/tests/cgt_fixture.h"
#include "program/shell/tests/pagetest.h"
#include "program/shell/xgrid.h"

namespace page_test::losses_test {

namespace {

class CgtUnappliedLosses : public cgt_test::CgtPageTest {
 protected:
  TXGrid* Grid() { return dynamic_cast<TXGrid*>(vcltest::FindByName("XGrid1", CurPage)); }
  std::vector<std::string> Years() {
    std::vector<std::string> years;
    for (int row = 1; row <= 5; ++row) years.push_back(Grid()->Cells(0, row));
    return years;
  }
};

TEST_F(CgtUnappliedLosses, YearsAndTotals) {
  Run({.Name = "totals",
       .Start = ShowIndex(2316),
       .Steps = {TypeCell("XGrid1", 1, 1, "100"), TypeCell("XGrid1", 1, 3, "250"), TypeCell("XGrid1", 2, 2, "1000")},
       .Path = {2316}});
  EXPECT_EQ(Years(), (std::vector<std::string>{"1996 or prior years", "1997", "1998", "1999", "2000"}));
  EXPECT_TRUE(frame->CGTNavigatorPanel->Visible());
  EXPECT_EQ(frame->CGTItemsListBox->ItemIndex(), 13);
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 2317);
  EXPECT_EQ(GetFieldVal(920, false), 350);
  EXPECT_EQ(GetFieldVal(921, false), 1000);

  // A year the user changed stays: the labels go only into an empty grid.
  Run({.Name = "changed year",
       .Seeds = {List(919, {"1995", "40", "", "1997", "", "5"})},
       .Start = ShowIndex(2316),
       .Steps = {Next()},
       .Path = {2316, 2317},
       .Fields = {Number(920, 40), Number(921, 5)}});
  ASSERT_EQ(Do(ShowIndex(2316)), "");
  EXPECT_EQ(Years(), (std::vector<std::string>{"1995", "1997", "", "", ""}));
}

// Enter and Tab go on from the other assets to the collectables of the next
// row, Shift+Tab back; Enter on the collectables stays; Ctrl+Delete deletes
// no row.
TEST_F(CgtUnappliedLosses, GridKeys) {
  const struct {
    const char* name;
    int col, row;
    WORD key;
    TShiftState shift;
    int toCol, toRow;
  } rows[] = {
      {"Enter on the other assets", 2, 1, VK_RETURN, {}, 1, 2},
      {"Enter on the collectables", 1, 2, VK_RETURN, {}, 1, 2},
      {"Tab on the last row's other assets", 2, 5, VK_TAB, {}, 1, 1},
      {"Tab on the collectables", 1, 3, VK_TAB, {}, 2, 3},
      {"Shift+Tab on the first row's collectables", 1, 1, VK_TAB, TShiftState{ssShift}, 2, 5},
      {"Shift+Tab on the other assets", 2, 4, VK_TAB, TShiftState{ssShift}, 1, 4},
      {"Ctrl+Delete", 1, 3, VK_DELETE, TShiftState{ssCtrl}, 1, 3},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Run({.Name = r.name, .Start = ShowIndex(2316), .Path = {2316}});
    vcltest::ClickCell(Grid(), r.col, r.row);
    vcltest::Press(r.key, r.shift);
    EXPECT_EQ(Grid()->Col(), r.toCol);
    EXPECT_EQ(Grid()->Row(), r.toRow);
    EXPECT_EQ(Grid()->RowCount(), 6);
    EXPECT_TRUE(Dialogs().empty());
  }
}

}  // namespace

}  // namespace page_test::losses_test
