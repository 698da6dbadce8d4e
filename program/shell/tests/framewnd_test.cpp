// The interview frame driven headless: Next, Yes/No hooks, posted
// WM_SHOWPAGE, Prev and the history, leave checks, the section rules.
#include <fstream>
#include <memory>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "program/engine/recalc.h"
#include "program/shell/tests/shell_test.h"
#include "program/shell/tests/stubhooks.h"

namespace framewnd_test {

namespace {

using FrameTest = ShellTest;

TTestPage* ShownTestPage() { return dynamic_cast<TTestPage*>(CurPage); }

TEST_F(FrameTest, NextWalksThePagesAndRecordsAllButTheFirst) {
  Pages<TTestPage>({101, 102, 103});
  GoTo(101);
  EXPECT_EQ(Shown(), 101);
  EXPECT_TRUE(History().empty());  // the first page after start-up is not recorded
  EXPECT_EQ(frame->Label1->Caption(), "101");
  EXPECT_EQ(frame->TitleLabel->Caption(), "A test page");
  EXPECT_EQ(CurPage->Parent(), frame->ClientPanel);
  EXPECT_EQ(CurPage->GetParentForm(), frame);
  // The show handler runs while the page is built and again when it is hosted.
  EXPECT_EQ(ShownTestPage()->showRuns, 2);
  EXPECT_EQ(ShownTestPage()->parentedShowRuns, 1);
  EXPECT_TRUE(frame->BtnNext->Visible());
  EXPECT_FALSE(frame->BtnYes->Visible());
  EXPECT_TRUE(frame->BtnIntHelp->Visible());
  EXPECT_EQ(frame->ShownSection, 1);
  EXPECT_EQ(frame->ShownStep, 1);

  Next();
  Next();
  EXPECT_EQ(Shown(), 103);
  EXPECT_EQ(History(), (std::vector<int>{102, 103}));
  EXPECT_EQ(frame->ClientPanel->ControlCount(), 1);  // the pages left were freed
  EXPECT_EQ(Application->HelpFile, "MORVANE2001.HLP");
  EXPECT_EQ(frame->TitlePanel->Color(), clNavy);
}

TEST_F(FrameTest, YesAndNoRunTheHookAndTheFrameShowsThePostedPosition) {
  Pages<TTestPage>({1201, 1203, 1204});
  Pages<TQuestionPage>({1202});
  GoTo(1201);
  Next();
  EXPECT_EQ(Shown(), 1202);
  EXPECT_TRUE(frame->BtnYes->Visible());
  EXPECT_TRUE(frame->BtnNo->Visible());
  EXPECT_FALSE(frame->BtnNext->Visible());  // a question page has no Next
  EXPECT_FALSE(ShownTestPage());

  frame->BtnYes->Click();
  EXPECT_EQ(Shown(), 1202);  // nothing moves before the posted message is handled
  EXPECT_EQ(CurStep, 3);
  Application->ProcessMessages();
  EXPECT_EQ(Shown(), 1203);
  EXPECT_FALSE(frame->BtnYes->Visible());
  EXPECT_TRUE(frame->BtnNext->Visible());

  Prev();
  EXPECT_EQ(Shown(), 1202);
  No();
  EXPECT_EQ(Shown(), 1204);
  EXPECT_EQ(History(), (std::vector<int>{1202, 1204}));

  // A hook that does not post changes nothing on screen; the next move starts
  // from the position it set.
  Prev();
  ASSERT_EQ(Shown(), 1202);
  TQuestionPage::Post = false;
  frame->BtnYes->Click();
  Application->ProcessMessages();
  EXPECT_EQ(Shown(), 1202);
  EXPECT_EQ(CurStep, 3);
  EXPECT_TRUE(frame->BtnNext->Enabled());
  PostMessage(frame->Handle(), WM_SHOWPAGE, 0, 0);  // a screen jump from elsewhere
  Application->ProcessMessages();
  EXPECT_EQ(Shown(), 1203);
}

TEST_F(FrameTest, PrevUsesTheHistoryAndNeverRecords) {
  Pages<TTestPage>({101, 102, 103, 104});
  GoTo(101);
  Next();
  Next();
  Next();
  ASSERT_EQ(History(), (std::vector<int>{102, 103, 104}));
  Prev();
  EXPECT_EQ(Shown(), 103);
  EXPECT_EQ(History(), (std::vector<int>{102, 103}));
  EXPECT_FALSE(frame->GoingBack);
  Prev();
  EXPECT_EQ(Shown(), 102);
  Prev();  // one entry left: nothing happens away from page 2
  EXPECT_EQ(Shown(), 102);
  EXPECT_EQ(History(), (std::vector<int>{102}));
  Next();  // moving on records again
  EXPECT_EQ(History(), (std::vector<int>{102, 103}));
}

TEST_F(FrameTest, PrevOnPageTwoGoesToPageZeroOrOneByTheReturnFiles) {
  Pages<TTestPage>({0, 1, 2});
  GoTo(0);  // no return file here: page 1
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(CurStep, 1);
  Next();
  EXPECT_EQ(Shown(), 2);
  ASSERT_EQ(History(), (std::vector<int>{2}));
  Prev();
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(History(), (std::vector<int>{2}));  // not recorded

  std::ofstream(dir_ + "/smith.tax") << "x";
  ClearPageHistory();
  GoTo(2);
  Prev();
  EXPECT_EQ(Shown(), 0);
  EXPECT_EQ(History(), (std::vector<int>{2}));
}

TEST_F(FrameTest, PageZeroWithoutReturnFilesIsRecordedAsPageOne) {
  Pages<TTestPage>({0, 1, 5});
  GoTo(5);
  GoTo(0);
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(History(), (std::vector<int>{1}));
}

TEST_F(FrameTest, ARefusingLeaveCheckKeepsTheUserOnThePageUnlessGoingBack) {
  Pages<TTestPage>({101, 103});
  Pages<TCheckedPage>({102});
  GoTo(103);
  GoTo(101);
  Next();
  ASSERT_EQ(Shown(), 102);
  TChildForm* checked = CurPage;

  TDialogScript::Answer(mrOk);
  Next();
  EXPECT_EQ(CurPage, checked);  // the same page, not re-created
  EXPECT_TRUE(PageShown);
  EXPECT_EQ(CurSection, 1);
  EXPECT_EQ(CurStep, 2);
  auto boxes = TDialogScript::Shown("ShowMessage");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text, "Please enter your name.");
  EXPECT_EQ(Screen->ActiveControl(), static_cast<TCheckedPage*>(checked)->NameEdit);
  EXPECT_EQ(History(), (std::vector<int>{101, 102}));

  // A posted jump is refused the same way, and the check runs each time.
  TDialogScript::Answer(mrOk);
  CurSection = 1;
  CurStep = 3;
  PostMessage(frame->Handle(), WM_SHOWPAGE, 0, 0);
  Application->ProcessMessages();
  EXPECT_EQ(CurPage, checked);
  EXPECT_EQ(TCheckedPage::Checks, 2);

  // Going back skips the check.
  Prev();
  EXPECT_EQ(Shown(), 101);
  EXPECT_EQ(TCheckedPage::Checks, 2);

  Next();
  static_cast<TCheckedPage*>(CurPage)->NameEdit->SetText("Ann");
  Next();
  EXPECT_EQ(Shown(), 103);
  EXPECT_EQ(TCheckedPage::Checks, 3);
  EXPECT_FALSE(PageLeaveCheck.Assigned());
}

// A move handler that clears MayLeavePage keeps the page as a refusing check
// does, whether the page has a leave check or not; the flag is set again once
// read, so the next check starts with it set.
TEST_F(FrameTest, AMoveHandlerThatClearsMayLeavePageKeepsThePage) {
  Pages<TTestPage>({101, 102, 103});
  bool refuse = true;
  std::vector<bool> flagAtCheck;
  const TChildFormEvent move(std::function<void(TObject*)>([&](TObject*) {
    ++CurStep;
    if (refuse) MayLeavePage = false;
  }));
  ShowActions()[101] = [&](TChildForm*) { PageNextHook = move; };
  ShowActions()[102] = [&](TChildForm*) {
    PageNextHook = move;
    PageLeaveCheck = TPageLeaveCheckEvent(
        std::function<void(TObject*, bool&)>([&](TObject*, bool&) { flagAtCheck.push_back(MayLeavePage); }));
  };

  GoTo(101);
  TChildForm* page = CurPage;
  Next();  // no leave check
  EXPECT_EQ(CurPage, page);
  EXPECT_EQ(Shown(), 101);
  EXPECT_EQ(CurStep, 1);  // the position the handler set is restored
  EXPECT_TRUE(MayLeavePage);

  refuse = false;
  Next();
  ASSERT_EQ(Shown(), 102);
  page = CurPage;
  refuse = true;
  Next();  // the check lets the page go, the handler keeps it
  EXPECT_EQ(CurPage, page);
  EXPECT_EQ(CurStep, 2);
  EXPECT_TRUE(PageLeaveCheck.Assigned());
  EXPECT_TRUE(MayLeavePage);

  refuse = false;
  Next();
  EXPECT_EQ(Shown(), 103);
  // The handler runs before the check: the check of the refused move finds
  // the flag cleared, the next one finds it set.
  EXPECT_EQ(flagAtCheck, (std::vector<bool>{false, true}));
  EXPECT_TRUE(TDialogScript::Transcript().empty());
}

TEST_F(FrameTest, APageThatClearsRecordHistoryIsLeftOutOfTheHistory) {
  Pages<TTestPage>({101, 1701, 1702, 1703});
  ShowActions()[1702] = [](TChildForm*) { FrameWnd->RecordHistory = false; };
  GoTo(101);
  GoTo(1701);
  Next();
  Next();
  EXPECT_EQ(Shown(), 1703);
  EXPECT_EQ(History(), (std::vector<int>{1701, 1703}));
  Prev();
  EXPECT_EQ(Shown(), 1701);
}

TEST_F(FrameTest, Section79StaysOnItsLastStepAndRunsItsChecks) {
  Pages<TTestPage>({7901, 7902, 7903, 7906});
  int recalcs = 0;
  int builds = 0;
  bool nothingToReport = false;
  bool nothingToReview = false;
  // The recalculation is the engine's, counted as it redraws the form view.
  SetFormViewRedrawHook([&] { ++recalcs; });
  TStubHooks& hooks = AddStubHooks();
  hooks.OnLodgmentPageComing = [&] {
    EXPECT_EQ(Screen->Cursor, crHourGlass);
    ++builds;
  };
  hooks.OnValidateReturn = [&](bool stopEarly) {
    EXPECT_FALSE(stopEarly);
    return nothingToReport;
  };
  hooks.OnAuditReturn = [&] { return nothingToReview; };
  hooks.OnIsTestTfn = [](const std::string& tfn) { return tfn == "123456782"; };

  SetFieldStr(1, "123456782", false);
  GoTo(7901);
  EXPECT_EQ(Shown(), 7901);
  EXPECT_TRUE(FieldChecked(870));
  EXPECT_EQ(Screen->Cursor, crDefault);
  EXPECT_EQ(frame->TitlePanel->Color(), RGB(0, 128, 128));

  SetFieldStr(1, "876543210", false);
  nothingToReport = true;
  GoTo(7901);
  EXPECT_EQ(Shown(), 7902);  // the empty validation page is passed over
  EXPECT_FALSE(FieldChecked(870));
  nothingToReview = true;
  GoTo(7901);
  EXPECT_EQ(Shown(), 7903);
  EXPECT_EQ(recalcs, 3);
  EXPECT_EQ(builds, 3);

  GoTo(7906);
  const auto history = History();
  Next();
  EXPECT_EQ(Shown(), 7906);       // the last step again
  EXPECT_EQ(History(), history);  // same position: not recorded again
  EXPECT_EQ(recalcs, 5);
}

TEST_F(FrameTest, CapitalGainsSectionsLoseNinetyNineSteps) {
  Pages<TTestPage>({2298, 2301, 2323, 2401, 2501});
  Pages<TQuestionPage>({2297});
  // Next from the last step of section 22 without a hook.
  GoTo(2298);
  Next();
  EXPECT_EQ(Shown(), 2301);
  // A hook that posts step 99 of section 22: ShowPage gives step 1 of 23.
  TQuestionPage::YesSteps = 2;
  GoTo(2297);
  Yes();
  EXPECT_EQ(Shown(), 2301);
  // Next past the end of section 23: step 24 less 99 gives at least 1.
  GoTo(2323);
  Next();
  EXPECT_EQ(Shown(), 2401);
  // ShowPage's own rule covers sections 23 and 24.
  CurSection = 23;
  CurStep = 100;
  frame->ShowPage();
  EXPECT_EQ(Shown(), 2401);
  CurSection = 24;
  CurStep = 100;
  frame->ShowPage();
  EXPECT_EQ(Shown(), 2501);
  // ... but not section 22 (the plain rule).
  CurSection = 22;
  CurStep = 150;
  frame->ShowPage();
  EXPECT_EQ(Shown(), 2301);
  EXPECT_EQ(Application->HelpFile, "CGT2001.HLP");
}

TEST_F(FrameTest, APageIndexWithoutAPageShowsTheMessageAndNextAndPrevStillWork) {
  Pages<TTestPage>({7557, 7558, 7601});
  Pages<TQuestionPage>({7556});
  GoTo(7556);
  TQuestionPage::YesSteps = 2;
  Yes();
  EXPECT_EQ(Shown(), 7558);
  TDialogScript::Answer(mrYes);
  Next();  // 7559: no page class
  EXPECT_FALSE(PageShown);
  EXPECT_EQ(CurPage, nullptr);
  auto dialogs = TDialogScript::Shown("MessageDlg");
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].Text, "Page Index 7559 out of range !");
  EXPECT_EQ(dialogs[0].Buttons, std::vector<std::string>{"Yes"});
  EXPECT_EQ(frame->ClientPanel->ControlCount(), 0);
  EXPECT_TRUE(frame->BtnNext->Visible());

  Prev();  // back to the page last shown
  EXPECT_EQ(Shown(), 7558);
  EXPECT_EQ(History(), (std::vector<int>{7558}));
  TDialogScript::Answer(mrYes);
  Next();
  TDialogScript::Answer(mrYes);
  Next();  // 7560 has no page either
  EXPECT_EQ(TDialogScript::Shown("MessageDlg").size(), 3u);
  Next();  // past the section's 60 steps
  EXPECT_EQ(Shown(), 7601);
  EXPECT_EQ(History(), (std::vector<int>{7558, 7601}));
}

TEST_F(FrameTest, FtbNavigatorStepRefusesPrev) {
  Pages<TTestPage>({7501, 7502});
  AddStubHooks().OnNoBackStep = [] { return 2; };
  GoTo(7501);
  Next();
  TDialogScript::Answer(mrOk);
  Prev();
  EXPECT_EQ(Shown(), 7502);
  auto dialogs = TDialogScript::Shown("MessageDlg");
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].Text,
            "For data integrity reasons the previous button has been disabled.\r\n\r\n"
            "Please work forward through the screens until you reach navigation screen.");
  EXPECT_EQ(History(), (std::vector<int>{7502}));
  EXPECT_EQ(Application->HelpFile, "FTB2001.HLP");
  EXPECT_TRUE(MainBtn("Infobtn")->Visible());
}

TEST_F(FrameTest, LeavingASectionMarksTheReturnModified) {
  Pages<TTestPage>({101, 102, 201});
  GoTo(101);
  Next();
  EXPECT_FALSE(ReturnModified);
  GoTo(201);
  EXPECT_TRUE(ReturnModified);
}

TEST_F(FrameTest, ToolbarAppearsPastPageThreeAndFilingWaitsForAnOpenWorksheet) {
  Pages<TTestPage>({3, 1201, 1202});
  GoTo(3);
  EXPECT_FALSE(MainBtn("NewBtn")->Visible());
  GoTo(1201);
  for (const char* name :
       {"NewBtn", "OpenBtn", "SaveBtn", "PrintBtn", "InterviewBtn", "CalculBtn", "NotesBtn", "Infobtn"})
    EXPECT_TRUE(MainBtn(name)->Visible()) << name;
  EXPECT_TRUE(MainBtn("SaveBtn")->Enabled());
  EXPECT_TRUE(MainBtn("InterviewBtn")->Enabled());  // step 1 of its part
  EXPECT_TRUE(MainBtn("PrintBtn")->Enabled());
  EXPECT_EQ(frame->NavImageType, 6);
  EXPECT_EQ(frame->Image1->Cursor, crHandPoint);

  ShowActions()[1202] = [](TChildForm* page) { page->VertScrollBar()->SetIncrement(99); };
  Next();
  EXPECT_FALSE(MainBtn("SaveBtn")->Enabled());
  EXPECT_FALSE(MainBtn("OpenBtn")->Enabled());
  EXPECT_FALSE(MainBtn("NewBtn")->Enabled());
  EXPECT_FALSE(MainBtn("InterviewBtn")->Enabled());
  EXPECT_FALSE(MainBtn("PrintBtn")->Enabled());
  EXPECT_EQ(frame->NavImageType, 0);
}

TEST_F(FrameTest, PageKindIconFollowsTheScrollBarMargin) {
  Pages<TTestPage>({101});
  const std::pair<int, TGraphicControl*> cases[] = {
      {1, frame->QImage}, {2, frame->FImage}, {0, frame->IImage}, {7, frame->IImage}, {99, nullptr}};
  for (const auto& [margin, icon] : cases) {
    ShowActions()[101] = [m = margin](TChildForm* page) { page->VertScrollBar()->SetMargin(m); };
    GoTo(101);
    for (TGraphicControl* c : {frame->QImage, frame->FImage, frame->IImage})
      EXPECT_EQ(c->Visible(), c == icon) << "margin " << margin << " " << c->Name();
  }
  // Each kind has a picture of its own that fills the icon's place.
  std::vector<std::unique_ptr<TBitmap>> pictures;
  for (TImage* icon : {frame->QImage, frame->FImage, frame->IImage}) {
    SCOPED_TRACE(icon->Name());
    TGraphic* graphic = icon->Picture()->Graphic();
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->Width(), icon->Width());
    EXPECT_EQ(graphic->Height(), icon->Height());
    icon->Show();
    pictures.push_back(vcltest::Render(icon));
    int inked = 0;
    for (int y = 0; y < pictures.back()->Height(); ++y)
      for (int x = 0; x < pictures.back()->Width(); ++x)
        if ((pictures.back()->Canvas()->Pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++inked;
    EXPECT_GT(inked, icon->Width() * icon->Height() / 5);
  }
  for (std::size_t i = 0; i < pictures.size(); ++i)
    for (std::size_t j = i + 1; j < pictures.size(); ++j)
      EXPECT_GT(vcltest::PixelDifference(pictures[i].get(), pictures[j].get(), 40), 0.2) << i << " " << j;
}

TEST_F(FrameTest, FocusGoesToTheControlOfTheTabOrderElseToNextOrYes) {
  Pages<TTestPage>({101, 102});
  Pages<TQuestionPage>({103});
  GoTo(101);
  EXPECT_EQ(Screen->ActiveControl(), ShownTestPage()->Edit1);
  frame->FocusTabOrder = 1;
  Next();
  EXPECT_EQ(Screen->ActiveControl(), ShownTestPage()->Edit2);
  EXPECT_EQ(frame->FocusTabOrder, 0);
  Next();  // the question has no visible control
  EXPECT_EQ(Screen->ActiveControl(), frame->BtnYes);
  ShowActions()[101] = [](TChildForm* page) { static_cast<TTestPage*>(page)->Edit1->SetEnabled(false); };
  GoTo(101);
  EXPECT_EQ(Screen->ActiveControl(), frame->BtnNext);

  // A group box of the tab order hands the focus to its control of that tab order.
  TEdit* inner = nullptr;
  ShowActions()[101] = [&inner](TChildForm* page) {
    if (page->Parent() != nullptr) return;
    auto* box = new TGroupBox(page);
    box->SetParent(page);
    box->SetTabOrder(2);
    for (int i = 0; i < 3; ++i) {
      inner = new TEdit(page);
      inner->SetParent(box);
      inner->SetTabOrder(i);
    }
  };
  frame->FocusTabOrder = 2;
  GoTo(101);
  EXPECT_EQ(Screen->ActiveControl(), inner);
}

TEST_F(FrameTest, ResizingScalesInPlaceThenRecreatesThePage) {
  Pages<TTestPage>({101, 102});
  GoTo(101);
  Next();
  ASSERT_EQ(frame->DesignWidth, 466);
  ASSERT_EQ(frame->DesignHeight, 357);
  TChildForm* page = CurPage;
  const int built = TTestPage::Built;
  ASSERT_EQ(page->Width(), 466);

  // (The frame's own controls keep their proportions: the client panel
  // grows as the frame does.)
  frame->SetBounds(0, 0, 628 * 2, 417 * 4);  // client panel 932 x 1428: width decides
  ASSERT_EQ(frame->ClientPanel->Width(), 932);
  ASSERT_EQ(frame->ClientPanel->Height(), 1428);
  EXPECT_EQ(TTestPage::Built, built);  // scaled in place
  EXPECT_TRUE(frame->PageScaled);
  EXPECT_EQ(frame->ScaleNum, 932);
  EXPECT_EQ(frame->ScaleDen, 466);
  EXPECT_EQ(page->Width(), 932);

  frame->FocusTabOrder = 0;
  ShownTestPage()->Edit2->SetFocus();
  frame->SetBounds(0, 0, 628 * 2, 417 * 2);  // 932 x 714: height decides, 2:1 again
  EXPECT_EQ(TTestPage::Built, built);        // same scale: nothing to do
  EXPECT_EQ(page->Width(), 932);
  frame->SetBounds(0, 0, 628 * 3, 417 * 3);  // 1398 x 1071: 3:1
  EXPECT_EQ(TTestPage::Built, built + 1);    // built again at the new scale
  EXPECT_EQ(Shown(), 102);
  EXPECT_EQ(CurPage->Width(), 1398);
  EXPECT_EQ(History(), (std::vector<int>{102}));
  EXPECT_EQ(Screen->ActiveControl(), ShownTestPage()->Edit2);
  EXPECT_FALSE(frame->GoingBack);
}

TEST_F(FrameTest, TheFramesControlsKeepTheirProportionsSoTheButtonsFollowTheRightEdge) {
  frame->SetBounds(0, 0, 942, 625);  // one and a half times as wide, 625 / 417 as high
  EXPECT_EQ(frame->BtnPanel->Width(), 942);
  EXPECT_EQ(frame->BtnPanel->Height(), 54);
  EXPECT_EQ(frame->BtnCancel->Left(), 814);  // 543 x 1.5 (halves to even)
  EXPECT_EQ(frame->BtnCancel->Top(), 9);
  EXPECT_EQ(frame->BtnCancel->Width(), 112);
  EXPECT_EQ(frame->BtnNext->Left(), 672);
  // Close stays as near the right edge as the resource puts it (10 of 628).
  EXPECT_EQ(frame->BtnPanel->Width() - (frame->BtnCancel->Left() + frame->BtnCancel->Width()), 16);
  // The line above the buttons, in proportion too: as far from either end.
  EXPECT_EQ(frame->Shape1->Left(), 15);
  EXPECT_EQ(frame->Shape1->Width(), 942 - 30);
  EXPECT_EQ(frame->ImagePanel->Width(), 243);
  EXPECT_EQ(frame->TitlePanel->Height(), 36);
  EXPECT_EQ(frame->ClientPanel->Width(), 942 - 243);
  EXPECT_EQ(frame->ClientPanel->Height(), 625 - 36 - 54);

  // Back at the resource's size, every control is where the resource has it.
  frame->SetBounds(0, 0, 628, 417);
  EXPECT_EQ(frame->BtnCancel->Left(), 543);
  EXPECT_EQ(frame->BtnCancel->Top(), 6);
  EXPECT_EQ(frame->BtnCancel->Width(), 75);
  EXPECT_EQ(frame->BtnCancel->Height(), 25);
  EXPECT_EQ(frame->ImagePanel->Width(), 162);
  EXPECT_EQ(frame->ClientPanel->Width(), 466);
  EXPECT_EQ(frame->ClientPanel->Height(), 357);
}

TEST_F(FrameTest, CloseMoreAndClearCombo) {
  Pages<TTestPage>({101});
  GoTo(101);
  UINT exitMessages = 0;
  main_->SetMessageHandler(WM_EXITPROGRAM, [&](TMessage&) { ++exitMessages; });
  frame->BtnCancelClick(frame->BtnNext);  // another sender: nothing
  frame->BtnCancel->Click();
  Application->ProcessMessages();
  EXPECT_EQ(exitMessages, 1u);

  frame->BtnIntHelp->Click();
  ASSERT_EQ(HelpCalls().size(), 1u);
  EXPECT_EQ(HelpCalls()[0].File, "MORVANE2001.HLP");
  EXPECT_EQ(HelpCalls()[0].Data, 321);
  frame->BtnNext->HelpContext = 77;
  frame->BtnIntHelpClick(frame->BtnNext);
  EXPECT_EQ(HelpCalls().back().Data, 77);

  auto* combo = new TComboBox(CurPage);
  combo->SetParent(CurPage);
  combo->Items()->Add("January");
  combo->SetItemIndex(0);
  combo->SetFocus();
  PostMessage(frame->Handle(), WM_CLEARCOMBO, 0, 0);
  Application->ProcessMessages();
  EXPECT_EQ(combo->ItemIndex(), -1);
}

TEST_F(FrameTest, AShowPageAskedForWhileAPageIsBuiltRunsAfterIt) {
  Pages<TTestPage>({101, 102, 103});
  ShowActions()[102] = [](TChildForm* page) {
    if (page->Parent() != nullptr) return;
    CurStep = 3;
    FrameWnd->ShowPage();  // as a section overview's menu does
  };
  GoTo(101);
  Next();
  EXPECT_EQ(Shown(), 103);
  EXPECT_EQ(History(), (std::vector<int>{102, 103}));
  EXPECT_EQ(frame->ClientPanel->ControlCount(), 1);
}

TEST_F(FrameTest, FreeingTheFrameFreesThePageAndClearsTheState) {
  Pages<TTestPage>({101});
  GoTo(101);
  PageNextHook = TChildFormEvent(std::function<void(TObject*)>([](TObject*) {}));
  frame->Free();
  EXPECT_EQ(FrameWnd, nullptr);
  EXPECT_EQ(CurPage, nullptr);
  EXPECT_FALSE(PageShown);
  EXPECT_FALSE(PageNextHook.Assigned());
  EXPECT_EQ(main_->ComponentCount(), 8);  // only the toolbar buttons are left
}

}  // namespace

namespace {

TEST_F(FrameTest, TheFrameResourceAndItsStartState) {
  EXPECT_EQ(frame->Caption(), " ");
  EXPECT_EQ(frame->Width(), 628);
  EXPECT_EQ(frame->Height(), 417);
  EXPECT_EQ(frame->FormStyle, fsStayOnTop);
  EXPECT_TRUE(frame->KeyPreview);
  EXPECT_EQ(frame->BorderStyle(), bsNone);
  EXPECT_EQ(frame->TitleLabel->Caption(), "I want you to know ...");
  EXPECT_EQ(frame->BtnYes->Kind(), bkYes);
  EXPECT_EQ(frame->BtnNo->Kind(), bkNo);
  EXPECT_TRUE(frame->BtnYes->Font()->Style().Contains(fsBold));
  EXPECT_EQ(frame->BtnPrev->Hint, "Backtrack the interview to the screen previously viewed.");
  // Tab order: Next first, then Yes, No, Prev, More, Close.
  const TBitBtn* order[] = {frame->BtnNext, frame->BtnYes,     frame->BtnNo,
                            frame->BtnPrev, frame->BtnIntHelp, frame->BtnCancel};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(order[i]->TabOrder(), i) << order[i]->Name();
  ASSERT_EQ(frame->CGTItemsListBox->Items()->Count(), 15);
  EXPECT_EQ(frame->CGTItemsListBox->Items()->Strings(14), "Application of choices");
  EXPECT_EQ(frame->BitBtn2->Caption(), "Delete");
  EXPECT_EQ(frame->ShownSection, -1);
  EXPECT_EQ(frame->ShownStep, -1);
  EXPECT_FALSE(frame->RecordHistory);
  EXPECT_EQ(frame->NavImageType, -1);
  EXPECT_EQ(frame->Image1->Picture()->Width(), 115);
  EXPECT_EQ(frame->DesignWidth, frame->ClientPanel->Width());
  EXPECT_EQ(frame->ScaleNum, 1);
  EXPECT_EQ(frame->ScaleDen, 1);
}

// The pages' scratch state is their libraries': a frame being made has them
// start it empty.
TEST_F(FrameTest, ANewFrameHasTheLibrariesStartTheirPagesState) {
  int started = 0;
  AddStubHooks().OnFrameCreated = [&] { ++started; };
  auto* owner = CreateNew<TForm>(Application);
  Create<TFrameWnd>(owner);
  EXPECT_EQ(started, 1);
  owner->Free();
}

TEST_F(FrameTest, SidePanelTakesTheColoursOfItsUse) {
  frame->DeleteRefusalText = "x";
  frame->ShowSidePanel("PanelFTBNavigator");
  EXPECT_TRUE(frame->PanelFreeFormSelect->Visible());
  EXPECT_EQ(frame->PanelFreeFormSelect->Color(), RGB(128, 0, 128));
  EXPECT_EQ(frame->ListBoxFFS->Font()->Color(), clWhite);
  EXPECT_TRUE(frame->DeleteRefusalText.empty());
  EXPECT_EQ(frame->SidePanelName, "PanelFTBNavigator");
  frame->ShowSidePanel("PanelFreeFormSelect");
  EXPECT_EQ(frame->ListBoxFFS->Color(), RGB(255, 255, 144));
  frame->ShowSidePanel("Other");
  EXPECT_TRUE(frame->PanelFreeFormSelect->Visible());
  frame->ShowSidePanel("");
  EXPECT_FALSE(frame->PanelFreeFormSelect->Visible());
}

}  // namespace

}  // namespace framewnd_test
