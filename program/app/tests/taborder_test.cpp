// Tab goes where the page stands once the answer just given has had its say:
// an effective life typed into a depreciation worksheet opens the question
// of a new life, and Tab goes to its Yes and No before the rest of the page,
// Shift+Tab back the same way, and every control the keys reach is brought
// into view, at the start-up size and maximised.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/input.h"
#include "platform/vcl/vcl.h"
#include "program/app/tests/everypage.h"
#include "program/items/depreciation.h"
#include "program/shell/framewnd.h"

namespace page_test::taborder_test {

namespace {

class TabOrder : public every_page::EveryPage {
 public:
  using PageTest::Do;

 protected:
  void TearDown() override {
    CurrentDepreciationKind = 0;
    EveryPage::TearDown();
  }
  // The worksheet of a depreciation block, for a new asset whose life is
  // typed last; the keyboard stays in the life.
  void LifeTyped(int kind, int page) {
    Run({.Name = "start", .Start = ShowIndex(401), .Path = {401}});
    CurrentDepreciationKind = kind;
    ASSERT_EQ(Do(Seed(Number(804, 2))), "");
    ASSERT_EQ(Do(ShowIndex(page)), "");
    ASSERT_EQ(Do(Type("edDesc", "Laptop")), "");
    ASSERT_EQ(Do(Type("edEffLife", "5")), "");
  }
  // Tab (Shift+Tab) as the user presses it: the control that has the focus
  // then, which lies in view.
  std::string TabTo(bool back) {
    SimulateKey(VK_TAB, back ? TShiftState{ssShift} : TShiftState{});
    TWinControl* focused = FrameWnd->FocusedControl();
    if (focused == nullptr) return "nothing";
    if (const std::string why = every_page::Unreachable(focused, CurPage, true); !why.empty())
      return focused->Name() + " out of view: " + why;
    return focused->Name();
  }
};

TEST_F(TabOrder, TheNewLifeQuestionFollowsTheLifeBothWays) {
  struct TBlock {
    int Kind;
    int Page;
  };
  // At the start-up size; maximised while the page shows (scaled where it
  // stands); shown maximised; and restored while it shows (made anew).
  enum TSize { kStartUp, kMaximisedOver, kMaximised, kRestoredOver };
  for (const TSize size : {kStartUp, kMaximisedOver, kMaximised, kRestoredOver}) {
    for (const TBlock& block : {TBlock{181, 1707}, TBlock{10, 4008}}) {
      SCOPED_TRACE(std::to_string(block.Page) + " size " + std::to_string(size));
      LifeTyped(block.Kind, block.Page);
      if (HasFatalFailure()) return;
      if (size == kMaximisedOver) Maximise();
      if (size == kRestoredOver) Restore();
      if (size == kMaximised) Maximise();
      EXPECT_EQ(TabTo(false), "cbNewEffLifeYes");
      EXPECT_EQ(TabTo(false), "cbNewEffLifeNo");
      // What follows the question in the page's Tab order, as the page stands.
      auto* no = dynamic_cast<TWinControl*>(vcltest::FindByName("cbNewEffLifeNo", CurPage));
      ASSERT_NE(no, nullptr);
      TWinControl* after = CurPage->FindNextControl(no, true, true);
      ASSERT_NE(after, nullptr);
      EXPECT_EQ(TabTo(false), after->Name());
      EXPECT_EQ(TabTo(true), "cbNewEffLifeNo");
      EXPECT_EQ(TabTo(true), "cbNewEffLifeYes");
      EXPECT_EQ(TabTo(true), "edEffLife");
    }
  }
}

}  // namespace

}  // namespace page_test::taborder_test
