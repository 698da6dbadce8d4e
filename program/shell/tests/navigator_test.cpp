// The frame's navigator driven headless: the pictures by section, clicks on
// the bands, the popup jump menus, the capital gains list and print panel,
// and the side list.
#include <string>
#include <vector>

#include "platform/vcl/menus.h"
#include "platform/vcl/testing/vcl_testing.h"
#include "program/engine/recalc.h"
#include "program/shell/tests/shell_test.h"
#include "program/shell/tests/stubhooks.h"
#include "program/shell/textlbl.h"

namespace navigator_test {

namespace {

// A page with three print buttons that the frame's print panel presses
// through the hook the page sets when shown.
class TQCGT_58 : public TChildForm {
 public:
  using TChildForm::TChildForm;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;
  TButton* Button3 = nullptr;
  std::vector<std::string> clicked;
  void Button1Click(TObject*) { clicked.push_back("worksheet"); }
  void Button2Click(TObject*) { clicked.push_back("register"); }
  void Button3Click(TObject*) { clicked.push_back("non-assessable"); }
  void FormShow(TObject*) { PrintPanelHook = TChildFormEvent(this, &TQCGT_58::PrintPanelClick); }
  void PrintPanelClick(TObject* Sender) {
    if (Sender == FrameWnd->BitBtn1) Button1->Click();
    if (Sender == FrameWnd->BitBtn3) Button2->Click();
    if (Sender == FrameWnd->BitBtn4) Button3->Click();
  }
  static void Publish(TBinder<TQCGT_58>& b) {
    b.Field("Button1", &TQCGT_58::Button1)
        .Field("Button2", &TQCGT_58::Button2)
        .Field("Button3", &TQCGT_58::Button3)
        .Handler("Button1Click", &TQCGT_58::Button1Click)
        .Handler("Button2Click", &TQCGT_58::Button2Click)
        .Handler("Button3Click", &TQCGT_58::Button3Click)
        .Handler("FormShow", &TQCGT_58::FormShow);
  }
};

constexpr const char* kSummaryForm = R"(object QCGT_58: TQCGT_58
  Width = 466
  Height = 357
  OnShow = FormShow
  object Button1: TButton
    Left = 8
    Top = 8
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 8
    Top = 40
    OnClick = Button2Click
  end
  object Button3: TButton
    Left = 8
    Top = 72
    OnClick = Button3Click
  end
end
)";

class NavigatorTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    RegisterResource("FORM", "TQCGT_58", kSummaryForm);
    // The recalculation is the engine's, counted as it redraws the form view.
    SetFormViewRedrawHook([this] { ++recalculations; });
  }
  // Every page index that the menus, the bands and the list reach.
  void RegisterAllTargets() {
    std::vector<int> pages = {3, 101, 201, 401, 502, 3501, 5201, 6601, 7801, 7901};
    for (TPopupMenu* m : Menus())
      for (int i = 0; i < m->Items()->Count(); ++i)
        if (m->Items()->Items(i)->Tag != 0) pages.push_back(m->Items()->Items(i)->Tag);
    for (int p : {2204, 2216, 2217, 2234, 2242, 2253, 2263, 2275, 2287, 2296, 2301, 2304, 2313, 2316, 2317})
      pages.push_back(p);
    for (int p : pages)
      if (!HasPageClass(p)) RegisterPageClass<TTestPage>(p);
  }
  std::vector<TPopupMenu*> Menus() const {
    return {frame->mnuWelcome, frame->mnuGStarted, frame->mnuDeductions, frame->MnuNeedtolodge,
            frame->mnuIncome,  frame->mnuRebates,  frame->mnuOther};
  }
  int recalculations = 0;
};

TEST_F(NavigatorTest, EachSectionShowsItsPictureAndOnlyFirstStepsAreClickable) {
  RegisterAllTargets();
  struct Case {
    int page;
    int type;
    bool clickable;
  } cases[] = {{3, 1, false},   {101, 4, true},  {201, 5, true},  {401, 6, true},   {502, 0, false},
               {3501, 7, true}, {5201, 8, true}, {6601, 9, true}, {7801, 10, true}, {7901, 11, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    GoTo(c.page);
    EXPECT_EQ(frame->NavImageType, c.type);
    EXPECT_EQ(frame->Image1->Cursor, c.clickable ? crHandPoint : crDefault);
    ASSERT_NE(frame->Image1->Picture()->Graphic(), nullptr);
    EXPECT_EQ(frame->Image1->Picture()->Graphic()->Width(), 115);
    EXPECT_EQ(frame->Image1->Picture()->Graphic()->Height(), 325);
  }
  // The income picture highlights its own band in the section's orange.
  GoTo(401);
  TBitmap* income = frame->Image1->Picture()->Bitmap();
  EXPECT_EQ(income->Canvas()->Pixel(50, 4 * 32 + 5), RGB(255, 128, 0));
  EXPECT_NE(income->Canvas()->Pixel(50, 5 * 32 + 5), RGB(255, 128, 0));
}

TEST_F(NavigatorTest, LeftClicksOnTheBandsJumpToTheFirstPageOfEachPart) {
  RegisterAllTargets();
  const int expected[] = {3, 101, 201, 401, 3501, 5201, 6601, 7801, 7901};
  for (int band = 0; band < 9; ++band) {
    for (int y : {32 * (band + 1), 32 * (band + 1) + 31}) {
      SCOPED_TRACE(y);
      GoTo(401);
      frame->BtnYes->Show();
      vcltest::ClickAt(frame->Image1, 50, y);
      Application->ProcessMessages();
      EXPECT_EQ(Shown(), expected[band]);
      EXPECT_FALSE(frame->BtnYes->Visible());
      EXPECT_TRUE(frame->BtnNext->Enabled());
    }
  }
  // Outside the bands, and on a picture that is not clickable: nothing.
  for (int y : {31, 320, 0}) {
    GoTo(401);
    const int before = recalculations;
    vcltest::ClickAt(frame->Image1, 50, y);
    Application->ProcessMessages();
    EXPECT_EQ(Shown(), 401);
    EXPECT_EQ(recalculations, before);
  }
  GoTo(502);
  vcltest::ClickAt(frame->Image1, 50, 100);
  Application->ProcessMessages();
  EXPECT_EQ(Shown(), 502);
}

// A frame grown with the main window stretches the navigator: a click lands
// on the band drawn under it, on the first and the last row of every band.
TEST_F(NavigatorTest, ClicksOnAStretchedNavigatorHitTheBandDrawnThere) {
  RegisterAllTargets();
  const int expected[] = {3, 101, 201, 401, 3501, 5201, 6601, 7801, 7901};
  frame->SetBounds(frame->Left(), frame->Top(), frame->Width() * 3 / 2, frame->Height() * 3 / 2);
  Application->ProcessMessages();
  GoTo(401);
  ASSERT_GT(frame->Image1->Height(), 400) << "the navigator does not grow with the frame";
  // The bands as drawn: the runs of band colour (no white) down the column
  // of the coloured marks at the bands' left, one run per band.
  auto shown = vcltest::Render(frame->Image1);
  const int x = frame->Image1->Width() * 6 / 115;
  std::vector<std::pair<int, int>> runs;
  bool in = false;
  for (int y = 0; y < shown->Height(); ++y) {
    const bool band = shown->Canvas()->Pixel(x, y) != clWhite;
    if (band && !in) runs.push_back({y, y});
    if (band) runs.back().second = y;
    in = band;
  }
  ASSERT_EQ(runs.size(), 10u) << "a heading and nine bands";
  for (int band = 0; band < 9; ++band) {
    for (int y : {runs[band + 1].first, runs[band + 1].second}) {
      SCOPED_TRACE(y);
      GoTo(401);
      vcltest::ClickAt(frame->Image1, x, y);
      Application->ProcessMessages();
      EXPECT_EQ(Shown(), expected[band]);
    }
  }
}

TEST_F(NavigatorTest, RightClicksOpenTheBandsMenus) {
  RegisterAllTargets();
  GoTo(401);
  int hooks = 0;
  PageNextHook = TChildFormEvent(std::function<void(TObject*)>([&](TObject* sender) {
    EXPECT_EQ(sender, frame->Image1);
    ++hooks;
  }));
  vcltest::ChoosePopupItem("3   - Lump sum payments");
  vcltest::RightClickAt(frame->Image1, 50, 4 * 32 + 10);
  Application->ProcessMessages();
  EXPECT_EQ(Shown(), 501);  // the same page as item 1
  EXPECT_EQ(hooks, 1);
  EXPECT_EQ(recalculations, 1);
  const auto popups = TDialogScript::Shown("Popup");
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(frame->mnuIncome->PopupPoint().y,
            frame->ImagePanel->Top() + frame->Image1->Top() + 4 * 32 + 10 + frame->BasePanel->Top() + frame->Top());

  // Assessment and Lodgment: the hook and the recalculation, no menu.
  GoTo(401);
  for (int band : {7, 8}) {
    vcltest::RightClickAt(frame->Image1, 50, 32 * (band + 1) + 2);
    Application->ProcessMessages();
  }
  EXPECT_EQ(Shown(), 401);
  EXPECT_EQ(recalculations, 3);
  EXPECT_EQ(TDialogScript::Shown("Popup").size(), 1u);

  // "Messages" opens a help topic and leaves the page shown.
  vcltest::ChoosePopupItem("Messages");
  vcltest::RightClickAt(frame->Image1, 50, 2 * 32 + 2);
  Application->ProcessMessages();
  EXPECT_EQ(Shown(), 401);
  ASSERT_FALSE(HelpCalls().empty());
  EXPECT_EQ(HelpCalls().back().Data, 8);
}

TEST_F(NavigatorTest, EveryMenuItemJumpsToThePageOfItsTag) {
  RegisterAllTargets();
  int items = 0;
  for (TPopupMenu* m : Menus()) {
    for (int i = 0; i < m->Items()->Count(); ++i) {
      TMenuItem* item = m->Items()->Items(i);
      if (item->Caption() == "Messages") continue;
      SCOPED_TRACE(item->Caption());
      GoTo(502);
      item->Click();
      if (item->Tag == 0) {
        EXPECT_TRUE(item->IsLine());
        EXPECT_EQ(Shown(), 502);
      } else {
        EXPECT_EQ(Shown(), item->Tag);
        ++items;
      }
    }
  }
  EXPECT_EQ(items, 2 + 8 + 2 + 23 + 14 + 14 + 9);
  EXPECT_EQ(frame->mnuIncome->Items()->Items(4)->Caption(), "5   - Commonwealth government allowances && payments");
}

TEST_F(NavigatorTest, TheCapitalGainsListAndPrintPanel) {
  RegisterAllTargets();
  RegisterPageClass<TQCGT_58>(2258);
  // The capital gains pages give the page of each entry through the frame's
  // link (their own table is tested with them); here two entries lead to a
  // page and the third to none, which shows the page shown again.
  AddStubHooks().OnNavigatorListPage = [](int index, int& section, int& step) {
    if (index > 1) return false;
    section = 22;
    step = index == 0 ? 4 : 16;
    return true;
  };
  struct Case {
    int index;
    int page;
  } cases[] = {{0, 2204}, {1, 2216}, {2, 2201}, {0, 2204}};
  for (const Case& c : cases) {
    GoTo(2201);
    frame->CGTNavigatorPanel->Show();
    frame->CGTItemsListBox->SetItemIndex(c.index);
    frame->CGTItemsListBox->Click();
    EXPECT_EQ(Shown(), c.page);
    // A new page hides the panel and clears its selection.
    EXPECT_FALSE(frame->CGTNavigatorPanel->Visible());
    EXPECT_EQ(frame->CGTItemsListBox->ItemIndex(), -1);
  }
  // No selection: the page shown is shown again.
  const int built = TTestPage::Built;
  frame->CGTItemsListBox->Click();
  EXPECT_EQ(Shown(), 2204);
  EXPECT_EQ(TTestPage::Built, built + 1);

  // The print buttons press the buttons of the page that set the hook, and
  // nothing on a page that set none.
  frame->BitBtn1->Click();
  GoTo(2258);
  auto* summary = dynamic_cast<TQCGT_58*>(CurPage);
  ASSERT_NE(summary, nullptr);
  frame->BitBtn1->Click();
  frame->BitBtn3->Click();
  frame->BitBtn4->Click();
  EXPECT_EQ(summary->clicked, (std::vector<std::string>{"worksheet", "register", "non-assessable"}));
  // Leaving the page clears its hook.
  GoTo(2204);
  EXPECT_FALSE(PrintPanelHook);
  frame->BitBtn1->Click();
}

TEST_F(NavigatorTest, TheSideList) {
  RegisterAllTargets();
  GoTo(401);
  frame->ActionPanel->Show();
  frame->CGTNavigatorPanel->Show();
  frame->FreeFormText = "old";
  frame->DeleteRefusalText = "old";
  frame->ShowSidePanel("PanelFTBNavigator");
  EXPECT_TRUE(frame->PanelFreeFormSelect->Visible());
  EXPECT_FALSE(frame->ActionPanel->Visible());
  EXPECT_FALSE(frame->CGTNavigatorPanel->Visible());
  EXPECT_EQ(frame->FreeFormText, "");
  EXPECT_EQ(frame->DeleteRefusalText, "");
  EXPECT_EQ(frame->SidePanelName, "PanelFTBNavigator");
  EXPECT_EQ(frame->PanelFreeFormSelect->Color(), RGB(128, 0, 128));
  EXPECT_EQ(frame->ListBoxFFS->Font()->Color(), clWhite);
  EXPECT_EQ(frame->TextLbl3->CurrentSection(), 2);
  frame->ShowSidePanel("PanelFreeFormSelect");
  EXPECT_EQ(frame->PanelFreeFormSelect->Color(), RGB(255, 255, 144));
  EXPECT_EQ(frame->ListBoxFFS->Color(), RGB(255, 255, 144));
  EXPECT_EQ(frame->ListBoxFFS->Font()->Color(), clBlack);
  EXPECT_EQ(frame->TextLbl3->Font()->Color(), RGB(255, 255, 144));
  EXPECT_EQ(frame->TextLbl3->CurrentSection(), 1);
  frame->ShowSidePanel("Unknown");
  EXPECT_TRUE(frame->PanelFreeFormSelect->Visible());
  // Leaving a page does not hide it; an empty name does.
  GoTo(502);
  EXPECT_TRUE(frame->PanelFreeFormSelect->Visible());
  frame->ShowSidePanel("");
  EXPECT_FALSE(frame->PanelFreeFormSelect->Visible());

  frame->ShowSidePanel("PanelFreeFormSelect");
  frame->ListBoxFFS->Items()->Add("Worksheet No.1");
  frame->ListBoxFFS->Items()->Add("** Create new worksheet **");
  std::vector<std::string> seen;
  FreeFormSelectHook = TChildFormEvent(std::function<void(TObject*)>([&](TObject* sender) {
    EXPECT_EQ(sender, frame->ListBoxFFS);
    seen.push_back(frame->FreeFormText);
  }));
  for (int i : {0, 1}) {
    frame->ListBoxFFS->SetItemIndex(i);
    frame->ListBoxFFS->Click();
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Worksheet No.1", ""}));

  // Its Delete deletes nothing: it only says so.
  TDialogScript::Answer(mrOk);
  frame->BitBtn2->Click();
  frame->DeleteRefusalText = "A spouse cannot be deleted here.";
  TDialogScript::Answer(mrOk);
  frame->BitBtn2->Click();
  const auto shown = TDialogScript::Shown("ShowMessage");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].Text, "Worksheets cannot be deleted. Edit existing worksheets only.");
  EXPECT_EQ(shown[1].Text, "A spouse cannot be deleted here.");
  EXPECT_EQ(frame->ListBoxFFS->Items()->Count(), 2);
}

}  // namespace

}  // namespace navigator_test
