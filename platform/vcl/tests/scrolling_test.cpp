// Scrolling controls and grids: the bars show when what they hold exceeds
// the view and take their room from it; arrows, track, thumb and wheel move
// the view; a control that gets the focus is scrolled into it.
#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/tests/vcl_test.h"

namespace scrolling_test {

namespace {

constexpr int kBar = 16;

LPARAM At(int x, int y) { return static_cast<LPARAM>(((y & 0xFFFF) << 16) | (x & 0xFFFF)); }

class Scrolling : public VclTest {
 protected:
  void SetUp() override {
    VclTest::SetUp();
    form = CreateNew<TForm>(Application);
    form->SetBorderStyle(bsNone);
    form->SetBounds(0, 0, 300, 200);
    box = new TScrollBox(form);
    box->SetParent(form);
    box->SetBounds(0, 0, 200, 100);
    top = new TEdit(form);
    top->SetParent(box);
    top->SetBounds(10, 10, 80, 20);
    low = new TEdit(form);
    low->SetParent(box);
    low->SetBounds(10, 260, 80, 20);
    form->Show();
  }
  TForm* form = nullptr;
  TScrollBox* box = nullptr;
  TEdit* top = nullptr;
  TEdit* low = nullptr;
};

TEST_F(Scrolling, TheBarShowsWhileTheChildrenReachBeyondTheViewAndTakesItsRoom) {
  TControlScrollBar* v = box->VertScrollBar();
  // AutoScroll: the range is the lowest child's bottom.
  EXPECT_EQ(v->Range(), 280);
  EXPECT_TRUE(v->IsScrollBarVisible());
  EXPECT_FALSE(box->HorzScrollBar()->IsScrollBarVisible());
  EXPECT_EQ(box->ClientWidth(), 200 - kBar);
  EXPECT_EQ(box->ClientHeight(), 100);
  EXPECT_EQ(v->ScrollRange(), 180);
  // A hidden child does not count; a range that is set ends AutoScroll.
  low->Hide();
  EXPECT_FALSE(v->IsScrollBarVisible());
  EXPECT_EQ(box->ClientWidth(), 200);
  low->Show();
  v->SetRange(1010);
  EXPECT_FALSE(box->AutoScroll);
  EXPECT_EQ(v->ScrollRange(), 910);
  // Both bars: each takes its room from the other's extent.
  box->HorzScrollBar()->SetRange(500);
  EXPECT_EQ(box->ClientWidth(), 200 - kBar);
  EXPECT_EQ(box->ClientHeight(), 100 - kBar);
}

TEST_F(Scrolling, ThePositionMovesTheChildrenAndBackToTheTop) {
  TControlScrollBar* v = box->VertScrollBar();
  v->SetPosition(150);
  EXPECT_EQ(v->Position(), 150);
  EXPECT_EQ(top->Top(), 10 - 150);
  EXPECT_EQ(low->Top(), 260 - 150);
  EXPECT_EQ(v->Range(), 280);  // scrolling does not change what the box holds
  v->SetPosition(1000);
  EXPECT_EQ(v->Position(), 180);
  EXPECT_EQ(low->Top(), 80);
  v->SetPosition(0);
  EXPECT_EQ(top->Top(), 10);
  EXPECT_EQ(low->Top(), 260);
  // A box that grows shows more and scrolls back as far as it must.
  v->SetPosition(180);
  box->SetHeight(250);
  EXPECT_EQ(v->Position(), 30);
  EXPECT_EQ(low->Top(), 230);
}

TEST_F(Scrolling, ArrowsTrackThumbAndWheelMoveTheView) {
  TControlScrollBar* v = box->VertScrollBar();
  const int x = 200 - kBar / 2;
  struct TCase {
    const char* name;
    int y;
    int expected;
  };
  const TCase cases[] = {
      {"down arrow", 100 - kBar / 2, 8},  // the increment
      {"down arrow again", 100 - kBar / 2, 16},
      {"up arrow", kBar / 2, 8},
      {"track below the thumb", 100 - kBar - 2, 8 + (100 - 8)},
      {"track above the thumb", kBar + 1, 8},
  };
  for (const TCase& c : cases) {
    vcltest::ClickAt(box, x, c.y);
    EXPECT_EQ(v->Position(), c.expected) << c.name;
  }
  // The thumb dragged to the end of the track, then back to its start.
  v->SetPosition(0);
  box->Perform(WM_LBUTTONDOWN, 1, At(x, kBar + 2));
  box->Perform(WM_MOUSEMOVE, 1, At(x, 100));
  EXPECT_EQ(v->Position(), 180);
  box->Perform(WM_MOUSEMOVE, 1, At(x, 0));
  box->Perform(WM_LBUTTONUP, 0, At(x, 0));
  EXPECT_EQ(v->Position(), 0);
  // The mouse no longer drags once the button is up.
  box->Perform(WM_MOUSEMOVE, 0, At(x, 100));
  EXPECT_EQ(v->Position(), 0);
  // The wheel over a child that does not scroll turns the box: a notch
  // toward the user moves three lines down.
  top->Perform(WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<unsigned short>(-WHEEL_DELTA)) << 16, 0);
  EXPECT_EQ(v->Position(), 24);
  top->Perform(WM_MOUSEWHEEL, static_cast<WPARAM>(WHEEL_DELTA) << 16, 0);
  EXPECT_EQ(v->Position(), 0);
  // A press in the client area is the children's, not the bar's.
  vcltest::ClickAt(box, 150, 90);
  EXPECT_EQ(v->Position(), 0);
}

TEST_F(Scrolling, AControlThatGetsTheFocusIsScrolledIntoView) {
  TControlScrollBar* v = box->VertScrollBar();
  low->SetFocus();
  EXPECT_EQ(v->Position(), 280 - 100);
  EXPECT_EQ(low->Top() + low->Height(), 100);
  // Tab from the last to the first brings the first back.
  vcltest::Press(VK_TAB);
  EXPECT_EQ(vcltest::Focused(), top);
  EXPECT_EQ(v->Position(), 10);
  EXPECT_EQ(top->Top(), 0);
  // Nested: the form scrolls the box into view, the box the edit.
  form->SetHeight(60);
  form->VertScrollBar()->SetRange(100);
  low->SetFocus();
  EXPECT_GE(low->Top(), 0);
  EXPECT_LE(low->Top() + low->Height(), box->ClientHeight());
  EXPECT_LT(box->Top(), 0);
  EXPECT_GE(box->Top() + low->Top(), 0);
  EXPECT_LE(box->Top() + low->Top() + low->Height(), form->ClientHeight());
}

TEST_F(Scrolling, AFormsIncrementAndMarginAreNotItsStepOrItsMargin) {
  // A page keeps markers there (99: a worksheet is open; the margin: its
  // kind): the form still scrolls by the standard line and brings a control
  // just into view.
  form->SetBounds(0, 0, 300, 200);
  TControlScrollBar* v = form->VertScrollBar();
  v->SetRange(600);
  v->SetIncrement(99);
  v->SetMargin(99);
  auto* far = new TEdit(form);
  far->SetParent(form);
  far->SetBounds(150, 400, 80, 20);
  const int x = form->ClientWidth() + kBar / 2;
  vcltest::ClickAt(form, x, form->ClientHeight() - kBar / 2);
  EXPECT_EQ(v->Position(), 8);
  form->Perform(WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<unsigned short>(-WHEEL_DELTA)) << 16, 0);
  EXPECT_EQ(v->Position(), 8 + 24);
  far->SetFocus();
  EXPECT_EQ(far->Top() + far->Height(), form->ClientHeight());
  EXPECT_EQ(v->Increment(), 99);
  EXPECT_EQ(v->Margin(), 99);
  // A scroll box steps by its own increment.
  box->VertScrollBar()->SetIncrement(20);
  vcltest::ClickAt(box, 200 - kBar / 2, 100 - kBar / 2);
  EXPECT_EQ(box->VertScrollBar()->Position(), 20);
}

TEST_F(Scrolling, ABorderTakenAwayRealignsAFillingChild) {
  TForm* page = CreateNew<TForm>(Application);
  page->SetBounds(0, 0, 466, 357);
  auto* fill = new TScrollBox(page);
  fill->SetParent(page);
  fill->SetAlign(alClient);
  EXPECT_EQ(fill->Width(), page->ClientWidth());
  EXPECT_LT(fill->Width(), 466);
  page->SetBorderStyle(bsNone);
  EXPECT_EQ(fill->Width(), 466);
  EXPECT_EQ(fill->Height(), 357);
}

TEST_F(Scrolling, AScaledControlScalesTheRangeItWasGivenWithItsChildren) {
  // A page scaled up as a whole (ScaleBy) and a box scaled within its
  // parent (ChangeScale): the range that was set grows with the children it
  // reaches, so that the lowest one is still brought into view.
  TForm* page = CreateNew<TForm>(Application);
  page->SetBorderStyle(bsNone);
  page->SetBounds(0, 0, 300, 200);
  page->VertScrollBar()->SetRange(600);
  auto* inner = new TScrollBox(page);
  inner->SetParent(page);
  inner->SetBounds(0, 0, 200, 100);
  inner->HorzScrollBar()->SetRange(400);
  auto* lowest = new TEdit(page);
  lowest->SetParent(page);
  lowest->SetBounds(10, 570, 80, 20);
  page->ScaleBy(2, 1);
  EXPECT_EQ(page->Height(), 400);
  EXPECT_EQ(page->VertScrollBar()->Range(), 1200);
  EXPECT_EQ(inner->HorzScrollBar()->Range(), 800);
  EXPECT_EQ(lowest->Top() + lowest->Height(), 1180);
  // An AutoScroll range follows its children as before.
  EXPECT_EQ(box->VertScrollBar()->Range(), 280);
  form->ScaleBy(3, 2);
  EXPECT_EQ(box->VertScrollBar()->Range(), 420);
}

TEST_F(Scrolling, AScrolledControlScaledShowsWhatItShowedAndReachesAllItHolds) {
  // The box scrolled half way down, then scaled with its form (ChangeScale)
  // and on its own (ScaleBy): the view shows the same part of what it holds,
  // and the bar still reaches the first child and the last.
  TControlScrollBar* v = box->VertScrollBar();
  v->SetPosition(90);
  EXPECT_EQ(low->Top(), 260 - 90);
  form->ScaleBy(2, 1);
  EXPECT_EQ(v->Position(), 180);
  EXPECT_EQ(low->Top(), 520 - 180);
  EXPECT_EQ(v->Range(), 560);
  v->SetPosition(0);
  EXPECT_EQ(top->Top(), 20);
  v->SetPosition(v->ScrollRange());
  EXPECT_EQ(low->Top() + low->Height(), box->ClientHeight());
  v->SetPosition(180);
  box->ScaleBy(1, 2);
  EXPECT_EQ(v->Position(), 90);
  EXPECT_EQ(low->Top(), 260 - 90);
  v->SetPosition(0);
  EXPECT_EQ(top->Top(), 10);
}

TEST_F(Scrolling, ThePictureShowsTheBarOverTheChildren) {
  low->SetBounds(0, 40, 200, 240);  // reaching under the bar
  low->SetColor(clRed);
  std::unique_ptr<TBitmap> picture = PaintControlImage(form);
  TCanvas* c = picture->Canvas();
  EXPECT_EQ(c->Pixel(100, 60), ColorToRGB(clRed));
  EXPECT_NE(c->Pixel(200 - kBar / 2, 60), ColorToRGB(clRed));
  EXPECT_EQ(c->Pixel(200 - 2, 50), ColorToRGB(clScrollBar));  // the track
}

class GridScrolling : public VclTest {
 protected:
  void SetUp() override {
    VclTest::SetUp();
    form = CreateNew<TForm>(Application);
    grid = new TStringGrid(form);
    grid->SetParent(form);
    grid->SetBounds(0, 0, 300, 150);
    grid->SetColCount(10);  // 64 wide each
    grid->SetRowCount(4);
    form->Show();
  }
  TForm* form = nullptr;
  TStringGrid* grid = nullptr;
};

TEST_F(GridScrolling, BarsShowAsScrollBarsAsksWhileTheCellsDoNotFit) {
  struct TCase {
    TScrollStyle style;
    int rows;
    bool horz;
    bool vert;
  };
  const TCase cases[] = {
      {ssBoth, 4, true, false},      {ssBoth, 20, true, true},   {ssVertical, 4, false, false},
      {ssVertical, 20, false, true}, {ssNone, 20, false, false}, {ssHorizontal, 20, true, false},
  };
  for (const TCase& c : cases) {
    grid->ScrollBars = c.style;
    grid->SetRowCount(c.rows);
    EXPECT_EQ(grid->ClientHeight(), 150 - (c.horz ? kBar : 0)) << c.style << " " << c.rows;
    EXPECT_EQ(grid->ClientWidth(), 300 - (c.vert ? kBar : 0)) << c.style << " " << c.rows;
  }
}

TEST_F(GridScrolling, ArrowsThumbAndWheelMoveLeftColAndTopRow) {
  const int y = 150 - kBar / 2;
  vcltest::ClickAt(grid, 300 - kBar / 2, y);  // the right arrow
  EXPECT_EQ(grid->LeftCol(), 2);
  vcltest::ClickAt(grid, kBar / 2, y);  // the left arrow
  EXPECT_EQ(grid->LeftCol(), 1);
  // The thumb dragged to the end: the last column in view, at the right.
  grid->Perform(WM_LBUTTONDOWN, 1, At(kBar + 2, y));
  grid->Perform(WM_MOUSEMOVE, 1, At(300, y));
  grid->Perform(WM_LBUTTONUP, 0, At(300, y));
  EXPECT_EQ(grid->LeftCol(), 7);  // columns 7 to 9 and the fixed one fill what 300 shows
  const RECT last = grid->CellRect(9, 1);
  EXPECT_GT(last.right, last.left);
  EXPECT_LE(last.right, grid->ClientWidth());
  // Rows by the wheel.
  grid->SetRowCount(30);
  grid->Perform(WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<unsigned short>(-WHEEL_DELTA)) << 16, 0);
  EXPECT_EQ(grid->TopRow(), 4);
  grid->Perform(WM_MOUSEWHEEL, static_cast<WPARAM>(WHEEL_DELTA) << 16, 0);
  EXPECT_EQ(grid->TopRow(), 1);
  // A press on the bar does not move the current cell.
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(grid->Row(), 1);
}

TEST_F(GridScrolling, ACellOutOfViewIsClickedOnceTheBarsBringIt) {
  grid->SetRowCount(30);
  // Right and down by the arrows, then back left: the cell clicked is current.
  for (const auto& [col, row] : {std::pair{9, 25}, std::pair{1, 25}, std::pair{4, 1}}) {
    vcltest::ClickCell(grid, col, row);
    EXPECT_EQ(grid->Col(), col);
    EXPECT_EQ(grid->Row(), row);
    const RECT r = grid->CellRect(col, row);
    EXPECT_GT(r.right, r.left) << col << "," << row;
  }
  // Without the bar that would bring it, the cell stays out of reach.
  grid->ScrollBars = ssNone;
  EXPECT_THROW(vcltest::ClickCell(grid, 1, 28), EInvalidOperation);
}

}  // namespace

}  // namespace scrolling_test
