// The welcome and getting-started pages as the program shows them: hosted in
// the interview frame of the main window, which scales each page to its
// client panel. At every size the window takes, every text of a page lies
// inside its control, inside the part of the page the frame shows and clear
// of the boxes beside it; and at the window sizes of the two commonest
// screens, 640 x 480 and 1024 x 768, each page's picture matches its
// reference in tests/data. (The references are written with
// VCL_WRITE_REFERENCES=1 and then reduced to 256 colours with pngquant and
// optipng, which keeps them small and within the comparison's tolerance.)
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/tests/bitmap_compare.h"
#include "platform/vcl/vcl.h"
#include "program/engine/fieldstore.h"
#include "program/shell/pages/pages.h"
#include "program/shell/shell.h"

namespace welcomelayout_test {

namespace {

namespace fs = std::filesystem;

constexpr int kWelcomePages[] = {0, 1, 2, 3, 4, 5, 6, 7, 101, 102, 103, 104, 105, 106, 107, 108, 109, 214, 302};

struct TWindowSize {
  int width;
  int height;
};
constexpr TWindowSize kSizes[] = {{640, 480}, {1024, 768}};

std::string Show(const RECT& r) {
  return "{" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + "}";
}

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

bool Overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

RECT Moved(RECT r, const RECT& by) {
  r.left += by.left;
  r.right += by.left;
  r.top += by.top;
  r.bottom += by.top;
  return r;
}

// The visible controls below `root`, depth first.
std::vector<TControl*> VisibleControls(TWinControl* root) {
  std::vector<TControl*> controls;
  for (int i = 0; i < root->ControlCount(); ++i) {
    TControl* c = root->Controls(i);
    if (!c->Visible()) continue;
    controls.push_back(c);
    if (auto* inner = dynamic_cast<TWinControl*>(c)) {
      const auto below = VisibleControls(inner);
      controls.insert(controls.end(), below.begin(), below.end());
    }
  }
  return controls;
}

// The rectangle of the text a mark-up label or a label draws, in its own
// client coordinates; empty for any other control. A mark-up label is
// painted to find it.
RECT TextRect(TControl* c) {
  if (auto* lbl = dynamic_cast<TTextLbl*>(c)) {
    TBitmap scratch(std::max(1, lbl->Width()), std::max(1, lbl->Height()));
    lbl->PaintWindow(scratch.Canvas());
    return lbl->TextBounds();
  }
  auto* label = dynamic_cast<TLabel*>(c);
  if (label == nullptr || label->Caption().empty()) return RECT{};
  TCanvas measure;
  measure.SetFont(label->Font());
  RECT r{0, 0, label->WordWrap ? label->Width() : 0, 0};
  measure.DrawText(label->Caption(), r, DT_CALCRECT | DT_EXPANDTABS | (label->WordWrap ? DT_WORDBREAK : 0));
  if (label->Alignment == taRightJustify) r = RECT{label->Width() - r.right, r.top, label->Width(), r.bottom};
  return r;
}

// Every text of the page that is cut: it runs out of its control, out of the
// page area the frame shows, or under a windowed control (which draws over
// the labels of its parent). One line per fault.
std::vector<std::string> CutTexts(TChildForm* page, TWinControl* host) {
  std::vector<std::string> faults;
  const RECT visible{0, 0, host->ClientWidth(), host->ClientHeight()};
  const std::vector<TControl*> controls = VisibleControls(page);
  for (TControl* c : controls) {
    const RECT text = TextRect(c);
    if (text.right <= text.left) continue;
    const RECT own{0, 0, c->Width(), c->Height()};
    if (!Inside(text, own))
      faults.push_back(c->Name() + ": text " + Show(text) + " runs out of its control " + Show(own));
    const RECT placed = Moved(text, vcltest::RectIn(c, host));
    if (!Inside(placed, visible))
      faults.push_back(c->Name() + ": text " + Show(placed) + " runs out of the page area " + Show(visible));
    for (TControl* other : controls) {
      if (other == c || dynamic_cast<TWinControl*>(other) == nullptr || other->Parent() != c->Parent()) continue;
      if (Overlap(placed, vcltest::RectIn(other, host)))
        faults.push_back(c->Name() + ": text " + Show(placed) + " runs under " + other->Name());
    }
  }
  return faults;
}

class WelcomeLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/welcomelayoutXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    setenv("MORVANE_PROGDIR", (root_ + "/prog").c_str(), 1);
    setenv("MORVANE_WINDIR", (root_ + "/win").c_str(), 1);
    old_dir_ = GetCurrentDir();
    ASSERT_TRUE(SetCurrentDir(root_));
    // A return file in the folder, so that page 0 is offered.
    std::ofstream(root_ + "/SMITH01.TAX") << "x";
    Application->Reset();
    TDialogScript::Clear();
    TDialogScript::SetFailureHandler(nullptr);
    win32clock::UseVirtualClock(2001, 8, 15, 9, 0, 0);
    ResetNavigationState();
    ClearPageClassNames();
    FrameLinks = TFrameLinks{};
    InitialiseShellProgram();
    RegisterWelcomePages();
    Application->CreateForm(MainForm);
    ASSERT_NE(MainForm, nullptr);
    MainForm->Show();
    Application->AdvanceTime(2000);  // the start-up: the frame is placed and shown
    ASSERT_NE(FrameWnd, nullptr);
    ASSERT_TRUE(FrameWnd->Visible());
  }
  void TearDown() override {
    if (MainForm != nullptr) MainForm->Free();
    Application->Reset();
    TDialogScript::Clear();
    ResetNavigationState();
    ClearPageClassNames();
    FreeFieldStore();
    win32clock::UseRealClock();
    SetCurrentDir(old_dir_);
    fs::remove_all(root_);
    unsetenv("MORVANE_PROGDIR");
    unsetenv("MORVANE_WINDIR");
  }

  static void SizeWindow(const TWindowSize& size) {
    MainForm->SetBounds(MainForm->Left(), MainForm->Top(), size.width, size.height);
    Application->ProcessMessages();
  }
  // Shows a page as a jump that skips the leave check of the page shown.
  static void ShowPageIndex(int index) {
    FrameWnd->GoingBack = true;
    CurSection = index / 100;
    CurStep = index % 100;
    FrameWnd->ShowPage();
    Application->ProcessMessages();
  }

  std::string root_;
  std::string old_dir_;
};

// The window as it opens (the pages at their design size), then sized as
// the user may size it: it keeps its proportions (4:3) from its smallest
// height, 400, up, and the frame scales the page by the height of its client
// panel at these sizes.
TEST_F(WelcomeLayoutTest, NoTextIsCutAtAnySizeTheWindowTakes) {
  for (int height = 0; height <= 1200; height = height == 0 ? 400 : height + 16) {
    if (height != 0) SizeWindow(TWindowSize{height / 3 * 4, height});
    for (int index : kWelcomePages) {
      ShowPageIndex(index);
      ASSERT_EQ(CurPageIndex, index);
      for (const std::string& fault : CutTexts(CurPage, FrameWnd->ClientPanel))
        ADD_FAILURE() << "page " << index << " at " << MainForm->Width() << " x " << MainForm->Height() << ": "
                      << fault;
    }
  }
}

TEST_F(WelcomeLayoutTest, EachPageMatchesItsPictureAtBothWindowSizes) {
  for (const TWindowSize& size : kSizes) {
    SizeWindow(size);
    ASSERT_EQ(MainForm->Width(), size.width);
    ASSERT_EQ(MainForm->Height(), size.height);
    for (int index : kWelcomePages) {
      const std::string name =
          "welcome_" + std::to_string(index) + "_" + std::to_string(size.width) + "x" + std::to_string(size.height);
      SCOPED_TRACE(name);
      ShowPageIndex(index);
      ASSERT_EQ(CurPageIndex, index);
      for (const std::string& fault : CutTexts(CurPage, FrameWnd->ClientPanel)) ADD_FAILURE() << fault;
      auto picture = vcltest::Render(FrameWnd->ClientPanel);
      EXPECT_TRUE(MatchesReference(*picture, name + ".png"));
    }
  }
}

}  // namespace

}  // namespace welcomelayout_test
