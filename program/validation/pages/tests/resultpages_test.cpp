// The validation and review result pages driven headless through the frame:
// where a line leads (Next, the double click, Yes), the help context that
// follows the selection, the list emptied when a page is left, Next on the
// validation page with no line selected, the wrapped lines with their icons.
#include <string>
#include <utility>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "program/engine/predicates.h"
#include "program/shell/mainform.h"
#include "program/shell/tests/shell_test.h"
#include "program/shell/tests/stubhooks.h"
#include "program/validation/pages/pages.h"
#include "program/validation/pages/resultpage.h"
#include "program/validation/pages/variablelistbox.h"
#include "program/validation/validationlist.h"

namespace resultpages_test {

namespace {

struct TLine {
  int MsgId;
  int ScreenId;
  int Help;
};

// A line of the list: message 5115 (or the id given) at a ScreenID.
const int ShortMsg = 5115;  // "V17    - Mandatory field not present or complete"
const int LongMsg = 6819;   // the W522 warning, several lines long in the list

class ResultPagesTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ClearPageClassNames();
    RegisterPageDispatchTable();
    RegisterValidationPages();
    ValidationList = &list_;
  }
  void TearDown() override {
    ValidationList = nullptr;
    ShellTest::TearDown();
    ClearPageClassNames();
  }

  // The checks give these lines: the validation's and the review's.
  void Checks(std::vector<TLine> faults, std::vector<TLine> reviews) {
    faults_ = std::move(faults);
    reviews_ = std::move(reviews);
    // In place of the library's own checks; test numbers as the library
    // tells them.
    FrameLinks = TFrameLinks{};
    TStubHooks& hooks = AddStubHooks();
    hooks.OnIsTestTfn = [](const std::string& tfn) { return IsTestTfn(tfn); };
    hooks.OnValidateReturn = [this](bool) {
      ++validations_;
      ClearValidationList();
      for (const TLine& l : faults_) AddValidationError(l.MsgId, l.ScreenId, l.Help, 0, "");
      return list_.Count() == 0;
    };
    hooks.OnAuditReturn = [this] {
      for (const TLine& l : reviews_) AddValidationError(l.MsgId, l.ScreenId, l.Help, 0, "");
      return list_.Count() == 0;
    };
  }

  TVariableListBox* List() const { return vcltest::Find<TVariableListBox>("ListBox1", CurPage); }
  std::string ClassShown() const { return CurPage != nullptr ? std::string(CurPage->ClassName()) : ""; }
  // A point inside item i of the list shown.
  POINT InItem(int i) const {
    const RECT r = List()->ItemRect(i);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  void ClickLine(int i) {
    const POINT p = InItem(i);
    vcltest::ClickAt(List(), p.x, p.y);
    Application->ProcessMessages();
  }
  void DoubleClickLine(int i) {
    const POINT p = InItem(i);
    const LPARAM at = (static_cast<LPARAM>(p.y) << 16) | (p.x & 0xFFFF);
    for (const auto& [msg, w] :
         {std::pair<UINT, WPARAM>{WM_LBUTTONDOWN, 1}, {WM_LBUTTONUP, 0}, {WM_LBUTTONDBLCLK, 1}, {WM_LBUTTONUP, 0}})
      PostMessage(List()->Handle(), msg, w, at);
    Application->ProcessMessages();
  }
  void ClickNext() {
    vcltest::Click(frame->BtnNext);
    Application->ProcessMessages();
  }

  TStringList list_;
  std::vector<TLine> faults_;
  std::vector<TLine> reviews_;
  int validations_ = 0;
};

// ScreenID, the page it leads to.
const std::vector<std::pair<int, int>> Leads = {{104, 303}, {5901, 7201}, {4503, 5706}, {401, 401}, {501, 501}};

TEST_F(ResultPagesTest, ASelectedLineLeadsToItsPageByNextAndByDoubleClick) {
  for (int page : {7901, 7902}) {
    for (const auto& [screenId, target] : Leads) {
      for (bool doubleClick : {false, true}) {
        SCOPED_TRACE(std::to_string(page) + " ScreenID " + std::to_string(screenId) + (doubleClick ? " dblclick" : ""));
        const std::vector<TLine> lines = {{ShortMsg, 101, 238}, {ShortMsg, screenId, 300}};
        Checks(page == 7901 ? lines : std::vector<TLine>{}, page == 7902 ? lines : std::vector<TLine>{});
        GoTo(7901);
        ASSERT_EQ(Shown(), page);
        ClickLine(1);
        if (doubleClick)
          DoubleClickLine(1);
        else
          ClickNext();
        EXPECT_EQ(Shown(), target);
        EXPECT_EQ(list_.Count(), 0);  // leaving the page emptied the list
      }
    }
  }
}

TEST_F(ResultPagesTest, TheOlderPageCodes) {
  const std::vector<std::pair<int, int>> codes = {{101, 102}, {103, 106}, {1101, 801},  {2601, 3303}, {6101, 7501},
                                                  {201, 301}, {301, 301}, {4201, 4201}, {7703, 7703}};
  for (const auto& [screenId, page] : codes) EXPECT_EQ(ScreenToPage(screenId), page) << screenId;
}

TEST_F(ResultPagesTest, TheHelpContextFollowsTheSelectionAndMoreOpensIt) {
  for (int page : {7901, 7902}) {
    SCOPED_TRACE(page);
    const std::vector<TLine> lines = {{ShortMsg, 101, 238}, {ShortMsg, 102, 507}, {LongMsg, 7602, 543}};
    Checks(page == 7901 ? lines : std::vector<TLine>{}, page == 7902 ? lines : std::vector<TLine>{});
    GoTo(7901);
    ASSERT_EQ(Shown(), page);
    EXPECT_EQ(List()->ItemIndex(), 0);
    EXPECT_EQ(CurPage->HelpContext, 238);
    for (int line : {2, 1}) {
      ClickLine(line);
      EXPECT_EQ(CurPage->HelpContext, lines[static_cast<std::size_t>(line)].Help);
      HelpCalls().clear();
      vcltest::Click(frame->BtnIntHelp);
      Application->ProcessMessages();
      ASSERT_EQ(HelpCalls().size(), 1u);
      EXPECT_EQ(HelpCalls()[0].Command, HELP_CONTEXT);
      EXPECT_EQ(HelpCalls()[0].Data, lines[static_cast<std::size_t>(line)].Help);
    }
  }
}

TEST_F(ResultPagesTest, YesOnTheReviewPageGoesToTheDeclarationWhateverIsSelected) {
  Checks({}, {{ShortMsg, 101, 238}, {ShortMsg, 104, 238}});
  GoTo(7901);
  ASSERT_EQ(Shown(), 7902);
  EXPECT_EQ(ClassShown(), "TAuditScr");
  EXPECT_EQ(frame->TitleLabel->Caption(), "Lodgment");
  EXPECT_TRUE(frame->BtnYes->Visible());
  EXPECT_TRUE(frame->BtnNext->Visible());
  EXPECT_TRUE(frame->QImage->Visible());
  ClickLine(1);
  Yes();
  EXPECT_EQ(Shown(), 7903);
  EXPECT_EQ(list_.Count(), 0);
}

// With no line selected Next keeps the position: the frame validates again
// and shows the validation page while faults remain, never the review page
// or the declaration.
TEST_F(ResultPagesTest, NextWithNoLineSelectedValidatesAgain) {
  Checks({{ShortMsg, 101, 238}}, {});
  GoTo(7901);
  ASSERT_EQ(ClassShown(), "TValidScr");
  EXPECT_EQ(frame->TitleLabel->Caption(), "Validation");
  EXPECT_FALSE(frame->BtnYes->Visible());
  List()->SetItemIndex(-1);
  ClickNext();
  EXPECT_EQ(Shown(), 7901);
  EXPECT_EQ(ClassShown(), "TValidScr");
  EXPECT_EQ(validations_, 2);
  EXPECT_EQ(list_.Count(), 1);
  EXPECT_EQ(List()->Items()->Count(), 1);

  // Once the fault is put right, the same Next passes on to the declaration.
  faults_.clear();
  List()->SetItemIndex(-1);
  ClickNext();
  EXPECT_EQ(Shown(), 7903);
}

// The program's own links: the lodgment rules fill the validation page from
// the main window's list on a new return.
TEST_F(ResultPagesTest, TheLinksRunTheLodgmentRulesIntoTheList) {
  RegisterValidationPages();
  GoTo(7901);
  ASSERT_EQ(ClassShown(), "TValidScr");
  ASSERT_GT(list_.Count(), 0);
  ASSERT_EQ(List()->Items()->Count(), list_.Count());
  for (int i = 0; i < list_.Count(); ++i) EXPECT_EQ(List()->Items()->Strings(i), list_[i]);

  TStringList other;
  FrameLinks.UseValidationList(&other);
  EXPECT_EQ(ValidationList, &other);
  FrameLinks.UseValidationList(&list_);
}

TEST_F(ResultPagesTest, ALongLineWrapsAndItsItemGrowsWithTheIconAtItsTop) {
  Checks({{ShortMsg, 101, 238}, {LongMsg, 7602, 543}, {ShortMsg, 102, 507}}, {});
  GoTo(7901);
  TVariableListBox* list = List();
  const int shortHeight = list->MeasuredItemHeight(0);
  const int longHeight = list->MeasuredItemHeight(1);
  EXPECT_EQ(shortHeight, 16);
  EXPECT_GE(longHeight, 3 * 15);
  EXPECT_EQ(list->MeasuredItemHeight(2), shortHeight);
  // The list box's own ItemRect gives each item as high as it measures.
  const TListBox* box = list;
  const RECT longItem = box->ItemRect(1);
  EXPECT_EQ(longItem.bottom - longItem.top, longHeight);
  EXPECT_EQ(longItem.top, box->ItemRect(0).bottom);
  EXPECT_EQ(box->ItemRect(2).top, longItem.bottom);

  list->SetItemIndex(-1);  // no selection colour under the icons
  const auto image = vcltest::Render(list);
  TCanvas* c = image->Canvas();
  const TColor ground = ColorToRGB(list->Color());
  const int x = longItem.left + 3;
  const int y = longItem.top;
  EXPECT_EQ(c->Pixel(x + 6, y + 6), clWhite);  // the bar across the octagon
  EXPECT_EQ(c->Pixel(x + 6, y + 1), RGB(208, 16, 16));
  EXPECT_EQ(c->Pixel(x, y), ground);           // olive is left out
  EXPECT_EQ(c->Pixel(x + 6, y + 14), ground);  // nothing below the icon
  EXPECT_EQ(c->Pixel(x + 6, y + longHeight - 2), ground);
  // The text, wrapped where the item draws it, takes the item's height:
  // nothing is cut off.
  TBitmap scratch(list->Width(), 200);
  scratch.Canvas()->SetFont(list->Font());
  RECT text{longItem.left + 20, 0, longItem.right, 200};
  EXPECT_EQ(scratch.Canvas()->DrawText(list->Items()->Strings(1), text, DT_WORDBREAK | DT_NOPREFIX), longHeight);
}

TEST(ResultIconTest, TheStopBarAndTheExclamationMarkOnTheOctagon) {
  for (TResultIcon kind : {TResultIcon::Stop, TResultIcon::Review}) {
    TBitmap icon;
    DrawResultIcon(icon, kind);
    ASSERT_EQ(icon.Width(), 13);
    ASSERT_EQ(icon.Height(), 13);
    TCanvas* c = icon.Canvas();
    for (const POINT corner : {POINT{0, 0}, POINT{12, 0}, POINT{0, 12}, POINT{12, 12}})
      EXPECT_EQ(c->Pixel(corner.x, corner.y), clOlive);
    const bool stop = kind == TResultIcon::Stop;
    EXPECT_EQ(c->Pixel(2, 6), stop ? clWhite : RGB(208, 16, 16));  // the bar's left end
    EXPECT_EQ(c->Pixel(6, 3), stop ? RGB(208, 16, 16) : clWhite);  // the mark's stroke
    EXPECT_EQ(c->Pixel(6, 9), stop ? RGB(208, 16, 16) : clWhite);  // the mark's dot
    EXPECT_EQ(c->Pixel(6, 8), RGB(208, 16, 16));
  }
}

}  // namespace

// The main window hands its list over when it is created and takes it back
// when it closes.
TEST(ValidationListHandOverTest, TheMainWindowHandsItsListToTheChecks) {
  char tmpl[] = "/tmp/validationlistXXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string root = tmpl;
  std::filesystem::create_directories(root + "/work");
  setenv("MORVANE_PROGDIR", (root + "/prog").c_str(), 1);
  setenv("MORVANE_WINDIR", (root + "/win").c_str(), 1);
  const std::string old_dir = GetCurrentDir();
  ASSERT_TRUE(SetCurrentDir(root + "/work"));
  Application->Reset();
  ResetNavigationState();
  FrameLinks = TFrameLinks{};
  InitialiseShellProgram();
  RegisterValidationPages();

  Application->CreateForm(MainForm);
  ASSERT_NE(MainForm, nullptr);
  EXPECT_NE(ValidationList, nullptr);
  EXPECT_EQ(ValidationList, MainForm->ValidationList.get());
  MainForm->Close();
  Application->ProcessMessages();
  EXPECT_EQ(ValidationList, nullptr);

  if (MainForm != nullptr) MainForm->Free();
  Application->Reset();
  ResetNavigationState();
  ClearPageClassNames();
  FrameLinks = TFrameLinks{};
  FreeFieldStore();
  SetCurrentDir(old_dir);
  std::filesystem::remove_all(root);
  unsetenv("MORVANE_PROGDIR");
  unsetenv("MORVANE_WINDIR");
}

}  // namespace resultpages_test
