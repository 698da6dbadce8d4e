// The table grid at a real display (Xvfb in the test run): a click, keys and
// Alt+Down go through the X server to the grid, its cell editor and its pick
// list, as a user at the keyboard gives them.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/vcl/fltk/fltk_mirror.h"
#include "platform/vcl/fltk/testing/xinput.h"
#include "platform/vcl/vcl.h"
#include "program/shell/components.h"
#include "program/shell/xgrid.h"

namespace xgrid_display_test {

namespace {

using vclxinput::PumpUntil;

class GridAtTheDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->Reset();
    RegisterShellComponentClasses();
    ASSERT_TRUE(vclfltk::Install());
    form = CreateNew<TForm>(Application);
    form->SetCaption("Grid test");
    form->SetBounds(40, 40, 420, 240);
    grid = new TXGrid(form);
    grid->SetParent(form);
    grid->SetBounds(10, 10, 380, 140);
    grid->SetColCount(2);
    grid->SetRowCount(3);
    grid->SetColWidths(0, 120);
    grid->SetColWidths(1, 200);
    TStringList display;
    display.Add("Student|2|0|1|1663|F|T|1|Y,N|||2|1|2|Y|N|");
    display.Add("Note|0|0|20|0|F|F|0||||0|-1|0|");
    grid->SetDisplay(&display);
    grid->Loaded();
  }
  void TearDown() override {
    vclfltk::Uninstall();
    Application->Reset();
  }
  // The window's point at the middle of a cell.
  POINT CellPoint(int col, int row) const {
    const RECT r = grid->CellRect(col, row);
    return POINT{grid->Left() + (r.left + r.right) / 2, grid->Top() + (r.top + r.bottom) / 2};
  }
  TXGridInplaceEdit* Editor() const { return dynamic_cast<TXGridInplaceEdit*>(grid->InplaceEditor()); }
  bool ListOpen() const { return Editor() != nullptr && Editor()->ListVisible(); }

  TForm* form = nullptr;
  TXGrid* grid = nullptr;
};

TEST_F(GridAtTheDisplay, TypingAltDownDownAndEnterChooseAnEntryAndTabMovesRight) {
  form->Show();
  vclfltk::Pump(0);
  Fl_Window* w = vclfltk::WindowOf(form);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return vclxinput::Settled(w); }));

  // A click below the grid makes the window active; the grid gets the
  // keyboard, its first cell current. (A click in the editor of a pick-list
  // column would open the list.)
  // A window manager may hold the click back while keys pass: its press,
  // arriving later, would close the list.
  int released = 0;
  form->OnMouseUp = TMouseEvent([&](TObject*, TMouseButton, TShiftState, int, int) { ++released; });
  vclxinput::Click(w, 200, 200);
  ASSERT_TRUE(PumpUntil([&] { return form->Active() && released == 1; }));
  auto in_grid = [&] { return grid->ContainsControl(form->FocusedControl()); };
  if (!in_grid()) grid->SetFocus();  // the window's activation may have given it already
  ASSERT_TRUE(PumpUntil([&] { return in_grid() && grid->Col() == 0 && grid->Row() == 1; }));
  vclxinput::Type("y");
  ASSERT_TRUE(PumpUntil([&] { return grid->Cells(0, 1) == "Y"; })) << grid->Cells(0, 1);

  vclxinput::Press("Down", false, true);
  ASSERT_TRUE(PumpUntil([&] { return ListOpen(); }));
  EXPECT_EQ(Editor()->PickList()->ItemIndex(), 0);
  // The window shows the list below the cell, its entry marked.
  TPopupListbox* list = Editor()->PickList();
  const std::string png = ::testing::TempDir() + "xgrid_list_" + std::to_string(getpid()) + ".png";
  ASSERT_TRUE(vclfltk::ScreenshotForm(form, png));
  TBitmap shot;
  shot.LoadFromFile(png);
  std::remove(png.c_str());
  const RECT item = list->ItemRect(0);
  EXPECT_EQ(ColorToRGB(shot.Canvas()->Pixel(list->Left() + item.left + 1, list->Top() + item.top + 1)),
            ColorToRGB(clHighlight));
  vclxinput::Press("Down");
  ASSERT_TRUE(PumpUntil([&] { return Editor()->PickList()->ItemIndex() == 1; }));
  vclxinput::Press("Return");
  ASSERT_TRUE(PumpUntil([&] { return !ListOpen() && grid->Cells(0, 1) == "N"; }));
  // The caret stays in the chosen cell; Tab goes on to the next column.
  EXPECT_EQ(grid->Col(), 0);
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_TRUE(grid->Modified);
  vclxinput::Press("Tab");
  ASSERT_TRUE(PumpUntil([&] { return grid->Col() == 1; }));
  EXPECT_EQ(grid->Row(), 1);

  // The note column types as well.
  vclxinput::Type("ok");
  EXPECT_TRUE(PumpUntil([&] { return grid->Cells(1, 1) == "ok"; })) << grid->Cells(1, 1);
}

}  // namespace

}  // namespace xgrid_display_test

int main(int argc, char** argv) { return vclxinput::RunDisplayTests(argc, argv, "the grid's display test is", 180); }
