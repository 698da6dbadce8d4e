// The table grid at a real display (Xvfb in the test run): a click, keys and
// Alt+Down go through the X server to the grid, its cell editor and its pick
// list, as a user at the keyboard gives them.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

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
    grid->SetColCount(3);
    grid->SetRowCount(3);
    grid->SetColWidths(0, 120);
    grid->SetColWidths(1, 160);
    grid->SetColWidths(2, 80);
    TStringList display;
    display.Add("Student|2|0|1|1663|F|T|1|Y,N|||2|1|2|Y|N|");
    display.Add("Note|0|0|20|0|F|F|0||||0|-1|0|");
    display.Add("Fruit|0|0|10|0|F|T|0||||3|1|6|Apple|Apricot|Banana|Cherry|Date|Elder|");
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
  // The form shown and still; the window that shows it.
  Fl_Window* ShowForm() {
    form->Show();
    vclfltk::Pump(0);
    Fl_Window* w = vclfltk::WindowOf(form);
    EXPECT_NE(w, nullptr);
    EXPECT_TRUE(w != nullptr && PumpUntil([&] { return vclxinput::Settled(w); }));
    return w;
  }
  // The fruit cell's button clicked until its list shows in its own window.
  bool OpenFruitsByButton(Fl_Window* w) {
    const RECT cell = grid->CellRect(2, 1);
    const POINT button{grid->Left() + cell.right - 6, grid->Top() + (cell.top + cell.bottom) / 2};
    for (int clicks = 0; clicks < 3 && !ListOpen(); ++clicks) {  // the first click may only enter the cell
      vclxinput::Click(w, button.x, button.y);
      PumpUntil([&] { return ListOpen(); }, 2.0);
    }
    return ListOpen() && PumpUntil([&] { return vclfltk::PopupWindowOf(Editor()->PickList()) != nullptr; });
  }

  TForm* form = nullptr;
  TXGrid* grid = nullptr;
};

TEST_F(GridAtTheDisplay, TypingAltDownDownAndEnterChooseAnEntryAndTheKeysGoOnInTheNextColumn) {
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
  // The list shows in a window of its own just below the cell, its entry
  // marked, and the keyboard stays with the form's window.
  TPopupListbox* list = Editor()->PickList();
  ASSERT_TRUE(PumpUntil([&] { return vclfltk::PopupWindowOf(list) != nullptr; }));
  Fl_Window* popup = vclfltk::PopupWindowOf(list);
  const TXGridInplaceEdit* editor = Editor();
  EXPECT_EQ(popup->x(), w->x() + grid->Left() + editor->Left());
  EXPECT_EQ(popup->y(), w->y() + grid->Top() + editor->Top() + editor->Height());
  const RECT item = list->ItemRect(0);
  const TColor marked = ColorToRGB(clHighlight);
  const long marked_rgb = (GetRValue(marked) << 16) | (GetGValue(marked) << 8) | GetBValue(marked);
  EXPECT_TRUE(PumpUntil(
      [&] { return vclxinput::ScreenColour(popup->x() + item.left + 1, popup->y() + item.top + 1) == marked_rgb; }));
  EXPECT_TRUE(vclxinput::HasFocus(w));
  vclxinput::Press("Down");
  ASSERT_TRUE(PumpUntil([&] { return Editor()->PickList()->ItemIndex() == 1; }));
  vclxinput::Press("Return");
  ASSERT_TRUE(PumpUntil([&] { return !ListOpen() && grid->Cells(0, 1) == "N"; }));
  // The choice moves on to the next column, where the keys typed next land.
  EXPECT_TRUE(PumpUntil([&] { return grid->Col() == 1; }));
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_TRUE(grid->Modified);
  vclxinput::Type("ok");
  EXPECT_TRUE(PumpUntil([&] { return grid->Cells(1, 1) == "ok"; })) << grid->Cells(1, 1);
}

// By the mouse alone: the cell's button opens the list in its own window,
// the wheel over the list scrolls it, and a click on an entry chooses it;
// opened again, a press elsewhere on the form closes it choosing nothing.
TEST_F(GridAtTheDisplay, TheMouseScrollsAndChoosesInTheListsWindow) {
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(OpenFruitsByButton(w));
  TPopupListbox* list = Editor()->PickList();
  Fl_Window* popup = vclfltk::PopupWindowOf(list);
  ASSERT_TRUE(PumpUntil([&] { return vclxinput::Settled(popup); }));
  ASSERT_EQ(list->TopIndex(), 0);
  vclxinput::Wheel(popup, popup->w() / 2, popup->h() / 2, 1);
  ASSERT_TRUE(PumpUntil([&] { return list->TopIndex() > 0; }));
  const int shown = list->TopIndex();
  const RECT item = list->ItemRect(shown);
  vclxinput::Click(popup, (item.left + item.right) / 2, (item.top + item.bottom) / 2);
  const std::string entry = list->Items()->Strings(shown);
  ASSERT_TRUE(PumpUntil([&] { return !ListOpen() && grid->Cells(2, 1) == entry; })) << grid->Cells(2, 1);
  // From the last column on to the first of the next row.
  EXPECT_TRUE(PumpUntil([&] { return grid->Col() == 0 && grid->Row() == 2; }));

  ASSERT_TRUE(OpenFruitsByButton(w));
  vclxinput::Click(w, 200, 200);
  ASSERT_TRUE(PumpUntil([&] { return !ListOpen(); }));
  EXPECT_EQ(grid->Cells(2, 1), entry);
  EXPECT_TRUE(PumpUntil([&] { return vclfltk::PopupWindowOf(list) == nullptr; }));
}

// While another program has the keyboard, the open list's window does not
// lie over that program's windows; when the keyboard comes back, it shows
// again, the list open as it was.
TEST_F(GridAtTheDisplay, TheListsWindowGivesWayToAnotherProgram) {
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(OpenFruitsByButton(w));
  TPopupListbox* list = Editor()->PickList();
  {
    vclxinput::OtherProgramWindow other;
    ASSERT_TRUE(other.Ready());
    EXPECT_TRUE(PumpUntil([&] { return vclfltk::PopupWindowOf(list) == nullptr; }));
    EXPECT_TRUE(ListOpen());
  }
  EXPECT_TRUE(PumpUntil([&] { return vclfltk::PopupWindowOf(list) != nullptr; }));
  EXPECT_TRUE(ListOpen());
}

}  // namespace

}  // namespace xgrid_display_test

int main(int argc, char** argv) { return vclxinput::RunDisplayTests(argc, argv, "the grid's display test is", 180); }
