// FocusGridCell (program/shell/pagepattern.h) on the test page with a grid
// of entries, hosted by the main window's frame: the cell asked for is current
// once the grid's own entry has run, whether the grid had the focus or not.
#include <gtest/gtest.h>

#include "program/items/items.h"
#include "program/shell/dispatch.h"
#include "program/shell/pagepattern.h"
#include "program/shell/tests/pagetest.h"

void RegisterItemTestPages();

namespace page_test::pattern_gridcell_test {

namespace {

void PlaceRuleGrid() {
  RegisterPageClass(1201, [](TComponent* owner) { return CreatePageOfClass("TTestRuleGrid", owner); });
}

class FocusGridCellTest : public PageTest {
 protected:
  FocusGridCellTest() : PageTest({RegisterItemPages, RegisterItemTestPages, PlaceRuleGrid}) {}
};

TEST_F(FocusGridCellTest, TheCellStaysCurrent) {
  const struct {
    const char* name;
    bool gridFocused;
    int col, row;
  } cases[] = {
      {"from the Next button", false, 2, 3},
      {"from the Next button, column 0", false, 0, 2},
      {"within the grid", true, 3, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Run({.Name = c.name,
         .Seeds = {List(410, {"Acme", "100.00", "first", "A",  //
                              "Bolt", "200.00", "second", "B"})},
         .Start = ShowIndex(1201),
         .Path = {1201}});
    auto* grid = dynamic_cast<TXGrid*>(vcltest::FindByName("XGrid1", CurPage));
    ASSERT_NE(grid, nullptr);
    if (c.gridFocused) {
      vcltest::ClickCell(grid, 1, 1);
    } else {
      frame->BtnNext->SetFocus();
    }
    FocusGridCell(grid, c.col, c.row);
    Application->ProcessMessages();
    TWinControl* focused = vcltest::Focused();
    if (focused != nullptr && dynamic_cast<TInplaceEdit*>(focused) != nullptr) focused = focused->Parent();
    EXPECT_EQ(focused, grid);
    EXPECT_EQ(grid->Col(), c.col);
    EXPECT_EQ(grid->Row(), c.row);
  }
}

}  // namespace

}  // namespace page_test::pattern_gridcell_test
