// The string grid: the current cell and its hook, the editor, rows.
#include <cstdint>
#include <functional>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/tests/vcl_test.h"

namespace grids_test {

namespace {

class GridTest : public VclTest {
 protected:
  void SetUp() override {
    VclTest::SetUp();
    form = CreateNew<TForm>(Application);
    grid = new TStringGrid(form);
    grid->SetParent(form);
    grid->SetBounds(0, 0, 300, 150);
    grid->SetColCount(3);
    grid->SetFixedCols(0);
    grid->SetRowCount(4);
    grid->SetOptions(grid->Options() + TGridOptions{goEditing, goTabs});
  }
  TForm* form = nullptr;
  TStringGrid* grid = nullptr;
};

TEST_F(GridTest, CellsOutsideTheGridReadEmptyAndTakeNothing) {
  grid->SetCells(2, 3, "last");
  grid->SetCells(3, 0, "beyond");
  grid->SetCells(0, 4, "below");
  EXPECT_EQ(grid->Cells(2, 3), "last");
  EXPECT_EQ(grid->Cells(3, 0), "");
  EXPECT_EQ(grid->Cells(0, 4), "");
  EXPECT_EQ(grid->RowCount(), 4);
  EXPECT_THROW(grid->SetFixedRows(4), EInvalidGridOperation);
}

TEST_F(GridTest, TheHookMayRefuseOrRedirectAMove) {
  struct THookedGrid : TStringGrid {
    using TStringGrid::TStringGrid;
    bool SelectCell(int& col, int& row) override {
      if (col == 1) col = 2;  // column 1 is passed over
      return row != 3;        // row 3 may not be entered
    }
  };
  auto* g = new THookedGrid(form);
  g->SetParent(form);
  g->SetColCount(3);
  g->SetFixedCols(0);
  g->SetRowCount(4);
  form->Show();
  g->SetFocus();
  EXPECT_EQ(g->Col(), 0);
  vcltest::Press(VK_RIGHT);
  EXPECT_EQ(g->Col(), 2);
  vcltest::Press(VK_DOWN);
  vcltest::Press(VK_DOWN);
  EXPECT_EQ(g->Row(), 2);  // the move to row 3 was refused
  int clicks = 0;
  g->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
  g->SetRow(1);
  EXPECT_EQ(g->Row(), 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(GridTest, TypingStartsTheEditorAndTabsFollowTheTabStops) {
  std::vector<std::string> edits;
  grid->OnSetEditText = TSetEditEvent([&](TObject*, int c, int r, const std::string& v) {
    edits.push_back(std::to_string(c) + "," + std::to_string(r) + "=" + v);
  });
  grid->SetCells(0, 1, "old");
  form->Show();
  grid->SetFocus();
  EXPECT_EQ(vcltest::Focused(), grid);  // no editor until typing
  vcltest::Type("n");                   // replaces the whole text
  ASSERT_NE(grid->InplaceEditor(), nullptr);
  EXPECT_EQ(vcltest::Focused(), grid->InplaceEditor());
  vcltest::Type("ew");
  EXPECT_EQ(grid->Cells(0, 1), "new");
  EXPECT_EQ(edits.back(), "0,1=new");
  grid->SetTabStops(1, false);
  vcltest::Press(VK_TAB);  // column 1 has no Tab stop
  EXPECT_EQ(grid->Col(), 2);
  vcltest::Press(VK_TAB);
  EXPECT_EQ(grid->Col(), 0);
  EXPECT_EQ(grid->Row(), 2);
  vcltest::Press(VK_TAB, {ssShift});
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_EQ(grid->Row(), 1);
  // Without an editor that always shows, a move closes it; Enter opens and closes it.
  EXPECT_FALSE(grid->EditorMode());
  EXPECT_EQ(vcltest::Focused(), grid);
  vcltest::Press(VK_RETURN);
  EXPECT_TRUE(grid->EditorMode());
  EXPECT_EQ(vcltest::Focused(), grid->InplaceEditor());
  vcltest::Press(VK_RETURN);
  EXPECT_FALSE(grid->EditorMode());
  EXPECT_EQ(vcltest::Focused(), grid);
}

TEST_F(GridTest, RowsAreInsertedAndDeletedWithTheirCells) {
  for (int r = 1; r < 4; ++r) grid->SetCells(0, r, "row" + std::to_string(r));
  grid->InsertRow(2);
  EXPECT_EQ(grid->RowCount(), 5);
  EXPECT_EQ(grid->Cells(0, 2), "");
  EXPECT_EQ(grid->Cells(0, 3), "row2");
  grid->DeleteRow(1);
  EXPECT_EQ(grid->RowCount(), 4);
  EXPECT_EQ(grid->Cells(0, 1), "");
  EXPECT_EQ(grid->Cells(0, 3), "row3");
  grid->DeleteRow(3);
  grid->DeleteRow(2);
  EXPECT_THROW(grid->DeleteRow(1), EInvalidGridOperation);  // the title row stays with one data row
  EXPECT_THROW(grid->InsertRow(0), EInvalidGridOperation);
}

// Every way a cell's text can change moves the count; reading, objects and
// writes outside the grid leave it.
TEST_F(GridTest, TheCountOfCellChangesMovesOnEveryWriteOfATextAndOnlyThen) {
  TObject tag;
  const struct {
    const char* what;
    std::function<void()> act;
    bool moves;
  } cases[] = {
      {"SetCells", [&] { grid->SetCells(1, 2, "text"); }, true},
      {"SetCells with the text the cell holds", [&] { grid->SetCells(1, 2, "text"); }, true},
      {"SetCells outside", [&] { grid->SetCells(3, 1, "x"); }, false},
      {"Cells", [&] { (void)grid->Cells(1, 2); }, false},
      {"SetObjects", [&] { grid->SetObjects(1, 2, &tag); }, false},
      {"Objects", [&] { (void)grid->Objects(1, 2); }, false},
      {"MoveRow", [&] { grid->MoveRow(2, 3); }, true},
      {"InsertRow", [&] { grid->InsertRow(1); }, true},
      {"DeleteRow", [&] { grid->DeleteRow(1); }, true},
      {"SetRowCount", [&] { grid->SetRowCount(6); }, true},
      {"SetRowCount to the count it has", [&] { grid->SetRowCount(6); }, false},
      {"SetColCount", [&] { grid->SetColCount(2); }, true},
  };
  for (const auto& c : cases) {
    const std::uint64_t before = grid->CellChanges();
    c.act();
    EXPECT_EQ(grid->CellChanges() != before, c.moves) << c.what;
  }
  // The object went with its row, and stays as the rows grow.
  EXPECT_EQ(grid->Objects(1, 3), &tag);
  EXPECT_EQ(grid->Cells(1, 3), "text");
  grid->SetRowCount(8);
  EXPECT_EQ(grid->Objects(1, 3), &tag);
  EXPECT_EQ(grid->Objects(1, 7), nullptr);
}

TEST_F(GridTest, TheUsersEditMovesTheCountOfCellChanges) {
  grid->SetCells(0, 1, "old");
  form->Show();
  grid->SetFocus();
  std::uint64_t before = grid->CellChanges();
  vcltest::Type("n");  // the editor opens and the letter replaces the text
  ASSERT_NE(grid->InplaceEditor(), nullptr);
  EXPECT_EQ(grid->Cells(0, 1), "n");
  EXPECT_NE(grid->CellChanges(), before);
  before = grid->CellChanges();
  vcltest::Press(VK_BACK);
  EXPECT_EQ(grid->Cells(0, 1), "");
  EXPECT_NE(grid->CellChanges(), before);
  before = grid->CellChanges();
  vcltest::Press(VK_RETURN);  // the editor closes, the text as it was
  EXPECT_FALSE(grid->EditorMode());
  EXPECT_EQ(grid->CellChanges(), before);
}

TEST_F(GridTest, ClicksMoveTheCurrentCellAndDrawCellSeesEveryCell) {
  int drawn = 0;
  grid->OnDrawCell = TDrawCellEvent([&](TObject*, int, int, RECT, TGridDrawState) { ++drawn; });
  form->Show();
  vcltest::ClickCell(grid, 2, 3);
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_EQ(grid->Row(), 3);
  EXPECT_EQ(grid->MouseToCell(1, 1), (TGridCoord{0, 0}));
  vcltest::Render(grid);
  EXPECT_EQ(drawn, 12);
}

}  // namespace

}  // namespace grids_test
