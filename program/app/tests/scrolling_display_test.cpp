// Everything a page holds can be reached at a real display: the rental
// property schedule (page 1703) holds more than its page shows, and a user
// reaches its last expense, V, by the wheel, by dragging the scroll bar and
// by Tab, and types into it; its Depreciation button, below the view, opens
// the depreciation worksheet; and a property's gross rent without deductions,
// which the validation lists as V91B, is cleared from that line by an expense
// entered below the view. The choice table (page 2318) is wider than its
// page, and its Net gain column is reached by the grid's horizontal bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "program/app/tests/atthedisplay.h"
#include "program/capitalgains/capitalgains.h"
#include "program/engine/fieldstore.h"
#include "program/familybenefit/familybenefit.h"
#include "program/items/items.h"
#include "program/shell/pages/pages.h"
#include "program/shell/taxedit.h"
#include "program/shell/xgrid.h"
#include "program/validation/pages/pages.h"

namespace atthedisplay::scrolling_display_test {

namespace {

constexpr int kBar = 16;  // the scroll bars' thickness

class ScrollingAtTheDisplay : public ProgramFixture {
 protected:
  // The program with every page library, on a new return, named.
  void SetUp() override {
    ProgramFixture::SetUp();
    StartTheProgram({RegisterWelcomePages, RegisterValidationPages, RegisterItemPages, RegisterFamilyBenefitPages,
                     RegisterCapitalGainsPages});
    if (!HasFatalFailure()) NameANewReturn("smith");
  }

  // As a validation message's jump leads there.
  static void Jump(int pageIndex) {
    CurSection = pageIndex / 100;
    CurStep = pageIndex % 100;
    PostMessage(FrameWnd->Handle(), WM_SHOWPAGE, 0, 0);
    ASSERT_TRUE(PumpUntil([pageIndex] { return Shown() == pageIndex; })) << "shown " << Shown();
  }
};

// The control lies wholly within the scroll box's view.
bool InView(const TControl* control, const TScrollBox* box) {
  int top = 0;
  const TControl* c = control;
  for (; c != nullptr && c != box; c = c->Parent()) top += c->Top();
  return c == box && top >= 0 && top + control->Height() <= box->ClientHeight();
}

// A point of the scroll box in its window.
Fl_Window* PointOf(TScrollBox* box, int x, int y, int* wx, int* wy) {
  Fl_Window* w = WindowOf(box, wx, wy);
  *wx += x - box->Width() / 2;
  *wy += y - box->Height() / 2;
  return w;
}

// Turns the wheel at (x, y) of w a notch at a time, at most 60, until the
// control shows in the box; whether it shows.
bool WheelUntilInView(Fl_Window* w, int x, int y, const TControl* control, const TScrollBox* box) {
  for (int i = 0; i < 60 && !InView(control, box); ++i) {
    vclxinput::Wheel(w, x, y, 1);
    vclxinput::Settle();
  }
  return InView(control, box);
}

TEST_F(ScrollingAtTheDisplay, TheRentalScheduleIsReachedByWheelBarAndTab) {
  Jump(1703);
  auto* box = OnPage<TScrollBox>("ScrollBox1");
  auto* edV = OnPage<TTaxEdit>("edV");
  ASSERT_NE(box, nullptr);
  ASSERT_NE(edV, nullptr);
  TControlScrollBar* bar = box->VertScrollBar();
  // The box fills its page and shows a bar; V lies below the view.
  EXPECT_EQ(box->Width(), CurPage->ClientWidth());
  EXPECT_EQ(box->Height(), CurPage->ClientHeight());
  ASSERT_TRUE(bar->IsScrollBarVisible());
  EXPECT_EQ(bar->Position(), 0);
  EXPECT_FALSE(InView(edV, box));

  // The wheel over the box, a notch at a time, until V shows.
  int x = 0;
  int y = 0;
  Fl_Window* w = PointOf(box, box->ClientWidth() / 2, box->ClientHeight() / 2, &x, &y);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(WheelUntilInView(w, x, y, edV, box)) << "position " << bar->Position();
  TypeInto(edV, "123");
  EXPECT_EQ(edV->Text(), "123");

  // Back up by the wheel; then the thumb dragged to the end of its track.
  vclxinput::Wheel(w, x, y, -80);
  ASSERT_TRUE(PumpUntil([bar] { return bar->Position() == 0; })) << "position " << bar->Position();
  int fx = 0;
  int fy = 0;
  PointOf(box, box->ClientWidth() + kBar / 2, kBar + 3, &fx, &fy);
  int tx = 0;
  int ty = 0;
  PointOf(box, box->ClientWidth() + kBar / 2, box->ClientHeight() - 1, &tx, &ty);
  vclxinput::Drag(w, fx, fy, tx, ty);
  ASSERT_TRUE(PumpUntil([bar] { return bar->Position() == bar->ScrollRange(); }))
      << "position " << bar->Position() << " of " << bar->ScrollRange();
  EXPECT_TRUE(InView(edV, box));

  // Back to the top by a click on the track above the thumb; Tab from the
  // first field of the page to V.
  for (int i = 0; i < 20 && bar->Position() > 0; ++i) {
    int px = 0;
    int py = 0;
    PointOf(box, box->ClientWidth() + kBar / 2, kBar + 1, &px, &py);
    vclxinput::Click(w, px, py);
    vclxinput::Settle();
  }
  ASSERT_EQ(bar->Position(), 0);
  auto* first = OnPage<TTaxEdit>("edAddress1");
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(InView(first, box));
  TypeInto(first, "12 High St");  // a property named: its depreciation can be opened
  for (int i = 0; i < 60 && Shown() == 1703 && !edV->Focused(); ++i) {
    vclxinput::Press("Tab");
    vclxinput::Settle();
    TWinControl* focused = Screen->ActiveControl();
    if (focused != nullptr && box->ContainsControl(focused)) {
      EXPECT_TRUE(InView(focused, box)) << focused->Name() << " has the focus out of view";
    }
  }
  ASSERT_TRUE(edV->Focused());
  EXPECT_TRUE(InView(edV, box));
  vclxinput::Press("End");
  vclxinput::Type("4");
  vclxinput::Settle();
  EXPECT_EQ(edV->Text(), "1234");
  FrameWnd->SavePageToStore();
  EXPECT_EQ(GetFieldVal(738, false), 1234);

  // The Depreciation button, reached by the wheel, opens the worksheet.
  auto* depreciation = OnPage<TButton>("DepnButton");
  ASSERT_NE(depreciation, nullptr);
  vclxinput::Wheel(w, x, y, -80);
  ASSERT_TRUE(PumpUntil([bar] { return bar->Position() == 0; }));
  ASSERT_TRUE(WheelUntilInView(w, x, y, depreciation, box));
  ASSERT_TRUE(depreciation->Enabled());
  ClickWhereShown(depreciation);
  ASSERT_TRUE(PumpUntil([] { return Shown() != 1703 && CurPage != nullptr; })) << "shown " << Shown();
  EXPECT_EQ(std::string(CurPage->ClassName()).rfind("TQdpr", 0), 0u) << CurPage->ClassName();
}

// A click on a line of a list box, brought into view by the arrow keys from
// its first line where the list shows less than it holds.
void ClickOnLine(TListBox* list, int index) {
  const RECT line = list->ItemRect(index);
  if (line.bottom > line.top && line.top >= 0 && line.bottom <= list->ClientHeight()) {
    ASSERT_NO_FATAL_FAILURE(ClickOnItem(list, index));
  } else {
    ASSERT_NO_FATAL_FAILURE(ClickOnItem(list, list->TopIndex()));
    ASSERT_TRUE(PumpUntil([list] { return list->ItemIndex() == list->TopIndex(); }));
    for (int i = 0; i < list->Items()->Count() && list->ItemIndex() < index; ++i) {
      vclxinput::Press("Down");
      vclxinput::Settle();
    }
  }
  ASSERT_TRUE(PumpUntil([list, index] { return list->ItemIndex() == index; }))
      << "line " << list->ItemIndex() << " chosen, not " << index << " of " << list->Items()->Count() << " (top "
      << list->TopIndex() << ", line " << list->ItemRect(index).top << "-" << list->ItemRect(index).bottom << " in "
      << list->ClientHeight() << ")";
}

// The lines of the validation page; none on another page.
std::vector<std::string> ValidationLines() {
  std::vector<std::string> lines;
  if (Shown() != 7901) return lines;
  auto* list = OnPage<TListBox>("ListBox1");
  for (int i = 0; i < list->Items()->Count(); ++i) lines.push_back(list->Items()->Strings(i));
  return lines;
}

// A click on a button of the frame, and the page that it leads to.
void Go(TControl* button, int expected) {
  ClickWhereShown(button);
  ASSERT_TRUE(PumpUntil([expected] { return Shown() == expected; }))
      << "waiting for " << expected << ", shown " << Shown();
}

// A rental property with gross rent and no deductions: the validation lists
// V91B, and its line leads to the rent item, from which the user reaches the
// property's schedule, scrolls to its last expense, V, and enters it; the
// validation lists V91B no more.
TEST_F(ScrollingAtTheDisplay, V91BIsClearedFromItsLineOnTheRentalSchedule) {
  const std::string v91b = "V91B   - Check interest deductions, capital works deductions or other rental deductions";
  ASSERT_NO_FATAL_FAILURE(Jump(1701));
  ASSERT_NO_FATAL_FAILURE(Go(FrameWnd->BtnYes, 1702));
  ASSERT_NO_FATAL_FAILURE(Go(FrameWnd->BtnNext, 1703));
  ASSERT_NO_FATAL_FAILURE(TypeInto(OnPage<TTaxEdit>("edAddress1"), "12 High St"));
  ASSERT_NO_FATAL_FAILURE(TypeInto(OnPage<TTaxEdit>("edA"), "15000"));
  ASSERT_NO_FATAL_FAILURE(Go(FrameWnd->BtnNext, 1712));
  ASSERT_NO_FATAL_FAILURE(Go(FrameWnd->BtnNo, 1801));
  ASSERT_EQ(GetFieldVal(195, false), 15000);

  ASSERT_NO_FATAL_FAILURE(ClickLodgment());
  ASSERT_TRUE(PumpUntil([] { return Shown() == 7901; })) << "shown " << Shown();
  std::vector<std::string> lines = ValidationLines();
  const auto found = std::find(lines.begin(), lines.end(), v91b);
  ASSERT_NE(found, lines.end()) << ::testing::PrintToString(lines);

  // The line, chosen, and Next: the rent item, whose Yes leads on to the
  // schedule of a new property; the pick list brings back the one entered.
  ASSERT_NO_FATAL_FAILURE(ClickOnLine(OnPage<TListBox>("ListBox1"), static_cast<int>(found - lines.begin())));
  ASSERT_NO_FATAL_FAILURE(Go(FrameWnd->BtnNext, 1701));
  ASSERT_NO_FATAL_FAILURE(Go(FrameWnd->BtnYes, 1702));
  ASSERT_NO_FATAL_FAILURE(Go(FrameWnd->BtnNext, 1703));
  TListBox* pick = FrameWnd->lstPickList;
  ASSERT_TRUE(pick->Showing());
  ASSERT_EQ(pick->Items()->Count(), 2);
  ASSERT_NO_FATAL_FAILURE(ClickOnLine(pick, 0));
  ASSERT_TRUE(PumpUntil([] { return OnPage<TTaxEdit>("edA")->Text() == "15000"; })) << OnPage<TTaxEdit>("edA")->Text();

  // V, below the view, reached by the wheel over the schedule.
  auto* box = OnPage<TScrollBox>("ScrollBox1");
  auto* edV = OnPage<TTaxEdit>("edV");
  ASSERT_NE(box, nullptr);
  ASSERT_NE(edV, nullptr);
  ASSERT_FALSE(InView(edV, box));
  int x = 0;
  int y = 0;
  Fl_Window* w = PointOf(box, box->ClientWidth() / 2, box->ClientHeight() / 2, &x, &y);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(WheelUntilInView(w, x, y, edV, box)) << "position " << box->VertScrollBar()->Position();
  ASSERT_NO_FATAL_FAILURE(TypeInto(edV, "850"));
  ASSERT_NO_FATAL_FAILURE(Go(FrameWnd->BtnNext, 1712));
  ASSERT_NO_FATAL_FAILURE(Go(FrameWnd->BtnNo, 1801));
  EXPECT_EQ(GetFieldVal(195, false), 15000);
  EXPECT_EQ(GetFieldVal(198, false), 850);

  // Validated again: V91B is gone.
  ASSERT_NO_FATAL_FAILURE(ClickLodgment());
  ASSERT_TRUE(PumpUntil([] { return Shown() != 1801; })) << "shown " << Shown();
  ASSERT_EQ(Shown(), 7901);
  lines = ValidationLines();
  EXPECT_EQ(std::find(lines.begin(), lines.end(), v91b), lines.end()) << ::testing::PrintToString(lines);
}

// The schedule memo of D8 (4403) has the keyboard when its page opens at
// its top with the memo partly below the view: a click into the memo's
// visible top brings it into view, as Tab into it does, so that the lines
// typed show.
TEST_F(ScrollingAtTheDisplay, AClickIntoAMemoPartlyOutOfViewBringsItIntoView) {
  Jump(4403);
  auto* memo = OnPage<TMemo>("Memo1");
  ASSERT_NE(memo, nullptr);
  ASSERT_TRUE(PumpUntil([memo] { return memo->Focused(); }));
  int top = 0;
  for (const TControl* c = memo; c != CurPage; c = c->Parent()) top += c->Top();
  const auto whole = [memo] {
    int t = 0;
    for (const TControl* c = memo; c != CurPage; c = c->Parent()) t += c->Top();
    return t >= 0 && t + std::min(memo->Height(), CurPage->ClientHeight()) <= CurPage->ClientHeight();
  };
  ASSERT_LT(top + 8, CurPage->ClientHeight()) << "the memo's top shows";
  ASSERT_FALSE(whole()) << "the memo lies whole in view from the start";

  int x = 0;
  int y = 0;
  Fl_Window* w = WindowOf(memo, &x, &y);
  ASSERT_NE(w, nullptr);
  vclxinput::Click(w, x, y - memo->Height() / 2 + 6);
  EXPECT_TRUE(PumpUntil(whole)) << "position " << CurPage->VertScrollBar()->Position();
  for (int line = 1; line <= 12; ++line) {
    vclxinput::Type("line " + std::to_string(line));
    vclxinput::Press("Return");
  }
  vclxinput::Settle();
  ASSERT_TRUE(PumpUntil([memo] { return memo->Lines()->Count() >= 12; })) << memo->Text();
  EXPECT_EQ(Shown(), 4403);
  EXPECT_TRUE(whole());
}

TEST_F(ScrollingAtTheDisplay, TheChoiceTablesNetGainColumnIsReachedByTheHorizontalBar) {
  Jump(2318);
  auto* grid = OnPage<TXGrid>("XGrid1");
  ASSERT_NE(grid, nullptr);
  constexpr int kNetGain = 16;
  auto netGainShows = [grid] {
    const RECT r = grid->CellRect(kNetGain, 0);
    return r.right > r.left && r.right <= grid->ClientWidth();
  };
  ASSERT_FALSE(netGainShows());
  ASSERT_LT(grid->ClientHeight(), grid->Height()) << "no horizontal bar";
  int x = 0;
  int y = 0;
  Fl_Window* w = WindowOf(grid, &x, &y);
  ASSERT_NE(w, nullptr);
  // The right arrow of the bar, a column at a time.
  const int ax = x - grid->Width() / 2 + grid->ClientWidth() - kBar / 2;
  const int ay = y - grid->Height() / 2 + grid->ClientHeight() + kBar / 2;
  for (int i = 0; i < 30 && !netGainShows(); ++i) {
    vclxinput::Click(w, ax, ay);
    vclxinput::Settle();
  }
  EXPECT_TRUE(netGainShows()) << "left column " << grid->LeftCol();
}

}  // namespace

}  // namespace atthedisplay::scrolling_display_test

int main(int argc, char** argv) { return vclxinput::RunDisplayTests(argc, argv, "the scrolling display test is", 240); }
