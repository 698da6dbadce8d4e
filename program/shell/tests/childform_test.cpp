// The page base form, the navigation state and the leave check.
#include <numeric>

#include "program/shell/tests/shell_test.h"

namespace childform_test {

namespace {

using ChildFormTest = ShellTest;

TEST_F(ChildFormTest, ResourceSetsPublishedPropertiesAndDefaultsStand) {
  TTestPage* page = Create<TTestPage>(main_);
  EXPECT_EQ(page->ContextStop, 12);
  EXPECT_EQ(page->ContextCaution, 0);
  EXPECT_EQ(page->ContextNeedToKnow, 0);
  EXPECT_FALSE(page->ShowNextButton);  // from the resource
  EXPECT_TRUE(page->ShowPrevButton);   // defaults
  EXPECT_FALSE(page->ShowYesButton);
  EXPECT_FALSE(page->ShowNoButton);
  EXPECT_FALSE(page->ShowDeleteButton);
  EXPECT_TRUE(page->HideNavigator);
  EXPECT_FALSE(page->OnUserRemove.Assigned());
  EXPECT_EQ(page->HelpContext, 321);

  TQuestionPage* question = Create<TQuestionPage>(main_);
  EXPECT_TRUE(question->OnYesNoClick.Assigned());
  // Compared with an event built from this page and its method, a stronger test than Assigned
  // alone.
  EXPECT_EQ(question->OnYesNoClick, TChildFormEvent(question, &TQuestionPage::UserYesNo));
  question->Free();
  page->Free();
}

TEST_F(ChildFormTest, LoadedMakesAVisibleBorderlessChildWhoseShowHandlerRunsDuringConstruction) {
  TTestPage* page = Create<TTestPage>(main_);
  EXPECT_EQ(page->showRuns, 1);              // ran inside Create, with no parent yet
  EXPECT_EQ(page->showRunsBeforeCreate, 0);  // once its create handler has run, as a form's
  EXPECT_EQ(page->parentedShowRuns, 0);
  EXPECT_TRUE(page->Visible());
  EXPECT_EQ(page->BorderStyle(), bsNone);
  EXPECT_TRUE(page->BorderIcons.Empty());
  EXPECT_EQ(page->Position, poDefault);
  EXPECT_EQ(page->BoundsRect().left, 0);
  EXPECT_EQ(page->BoundsRect().top, 0);
  EXPECT_EQ(page->Width(), 466);
  // A page never takes the activation from the frame.
  EXPECT_EQ(Screen->ActiveForm(), frame);

  TCreateParams params;
  page->CreateParams(params);
  // WS_CHILD (0x40000000) with WS_CLIPSIBLINGS (0x04000000) and no other style bit, so no caption
  // or border comes in.
  EXPECT_EQ(params.Style, 0x44000000u);
  EXPECT_EQ(params.X, 0);
  EXPECT_EQ(params.Y, 0);
  page->Free();
}

TEST_F(ChildFormTest, SectionStepsAndPageIndexes) {
  EXPECT_EQ(SectionSteps.size(), 80u);
  EXPECT_EQ(SectionSteps[0], 7);
  EXPECT_EQ(SectionSteps[22], 98);
  EXPECT_EQ(SectionSteps[23], 23);
  EXPECT_EQ(SectionSteps[61], 37);
  EXPECT_EQ(SectionSteps[75], 60);
  EXPECT_EQ(SectionSteps[79], 6);
  // Ties in with the page dispatch table: 609 steps, plus page index 0, less the two steps of
  // section 75 that have no page, give its 608 entries.
  EXPECT_EQ(std::accumulate(SectionSteps.begin(), SectionSteps.end(), 0), 609);
  // Sections run from 0 to 79; on either side of them the count is 0.
  EXPECT_EQ(SectionStepCount(80), 0);
  EXPECT_EQ(SectionStepCount(-1), 0);
  // A page index is section * 100 + step: 7703 splits into 77 and 3, and 22 with 98 joins into
  // 2298. A step therefore has to stay below 100.
  EXPECT_EQ(SectionOfPageIndex(7703), 77);
  EXPECT_EQ(StepOfPageIndex(7703), 3);
  EXPECT_EQ(SectionOfPageIndex(0), 0);
  EXPECT_EQ(StepOfPageIndex(0), 0);
  EXPECT_EQ(PageIndexOf(22, 98), 2298);
  // WM_USER is 0x400, so these are private messages at offsets 3, 1, 5 and 6 from it.
  EXPECT_EQ(WM_SHOWPAGE, 0x403u);
  EXPECT_EQ(WM_EXITPROGRAM, 0x401u);
  EXPECT_EQ(WM_CLEARCOMBO, 0x405u);
  EXPECT_EQ(WM_OPENRETURN, 0x406u);
}

TEST_F(ChildFormTest, LeaveCheckRefusesUntilSatisfiedAndIgnoresItsBoolean) {
  EXPECT_TRUE(frame->CanLeavePage());  // no check set

  int calls = 0;
  bool refuse = true;
  // The check answers through the global MayLeavePage, not through the bool it is handed. It holds
  // references to locals of this test, so it must not outlast them; the accepted call at the end
  // clears it.
  PageLeaveCheck = TPageLeaveCheckEvent(std::function<void(TObject*, bool&)>([&](TObject* sender, bool& can) {
    EXPECT_EQ(sender, nullptr);
    ++calls;
    can = false;  // not read
    if (refuse) MayLeavePage = false;
  }));
  EXPECT_FALSE(frame->CanLeavePage());
  EXPECT_TRUE(MayLeavePage);               // reads True again after the refusal
  EXPECT_TRUE(PageLeaveCheck.Assigned());  // and runs again next time
  EXPECT_FALSE(frame->CanLeavePage());
  refuse = false;
  EXPECT_TRUE(frame->CanLeavePage());
  EXPECT_FALSE(PageLeaveCheck.Assigned());
  // Two refusals and one acceptance; the call made before the check was set is not counted.
  EXPECT_EQ(calls, 3);
}

}  // namespace

}  // namespace childform_test
