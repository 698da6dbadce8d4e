// A change of the main window's size changes nothing the user typed: the page
// shown is made anew at the new scale, and the control that had the keyboard
// has it again as it was, the caret, the selection and a table grid's current
// cell where they stood, whether the window is maximised or restored.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/vcl/dialogs.h"
#include "platform/vcl/input.h"
#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/vcl.h"
#include "program/app/tests/everypage.h"
#include "program/items/depreciation.h"
#include "program/shell/framewnd.h"
#include "program/shell/textlbl.h"
#include "program/shell/xgrid.h"

namespace page_test::windowsize_test {

namespace {

class WindowSize : public every_page::EveryPage {
 public:
  using PageTest::Do;

 protected:
  void TearDown() override {
    CurrentDepreciationKind = 0;
    EveryPage::TearDown();
  }
};

TWinControl* Focused() { return FrameWnd->FocusedControl(); }

// Where the user is, as a text to compare: the focused control and its text
// and caret, or the grid's current cell and its text.
std::string Place() {
  TWinControl* f = Focused();
  if (f == nullptr) return "nowhere";
  if (auto* grid = dynamic_cast<TXGrid*>(f->Parent())) {
    auto* editor = grid->InplaceEditor();
    return grid->Name() + " (" + std::to_string(grid->Col()) + ", " + std::to_string(grid->Row()) + ") \"" +
           grid->Cells(grid->Col(), grid->Row()) + "\" caret " + std::to_string(editor->SelStart()) + "+" +
           std::to_string(editor->SelLength());
  }
  std::string place = f->Name();
  if (auto* edit = dynamic_cast<TCustomEdit*>(f))
    place +=
        " \"" + edit->Text() + "\" caret " + std::to_string(edit->SelStart()) + "+" + std::to_string(edit->SelLength());
  if (auto* group = dynamic_cast<TRadioGroup*>(f)) place += " item " + std::to_string(group->ItemIndex());
  return place;
}

struct TSizeCase {
  std::string Name;
  int PageIndex = 0;
  std::function<void(WindowSize&)> Enter;  // the user's work before the window changes size
  std::string Maximised;                   // keys typed once maximised
  std::string Restored;                    // keys typed once restored
  std::string Again;                       // keys typed once maximised again
  std::string Expected;                    // Place() at the end
};

void TypeInto(WindowSize& t, const std::string& control, const std::string& keys) {
  EXPECT_EQ(t.Do(Type(control, keys)), "");
}

void TypeIntoCell(WindowSize& t, int col, int row, const std::string& keys) {
  EXPECT_EQ(t.Do(TypeCell("XGrid1", col, row, keys)), "");
}

const std::vector<TSizeCase> kCases = {
    {"the caret in the middle of a name", 1703,
     [](WindowSize& t) {
       TypeInto(t, "edAddress1", "ABCDEF");
       SimulateKey(VK_LEFT);
       SimulateKey(VK_LEFT);
     },
     "1", "2", "3", "edAddress1 \"ABCD123EF\" caret 7+0"},
    {"the caret at the end of an amount", 7602, [](WindowSize& t) { TypeInto(t, "TaxEdit2", "30000"); }, "", "5", "",
     "TaxEdit2 \"300005\" caret 6+0"},
    {"a password, which no field keeps", 7904, [](WindowSize& t) { TypeInto(t, "pic", "abc"); }, "d", "e", "",
     "pic \"ABCDE\" caret 5+0"},
    {"a selection", 1703,
     [](WindowSize& t) {
       TypeInto(t, "edAddress1", "ABCDEF");
       SimulateKey(VK_HOME);
       SimulateKey(VK_RIGHT, TShiftState{ssShift});
       SimulateKey(VK_RIGHT, TShiftState{ssShift});
     },
     "", "", "x", "edAddress1 \"xCDEF\" caret 1+0"},
    {"a payer's business number, below other payers", 2607,
     [](WindowSize& t) {
       for (int row = 1; row <= 3; ++row) {
         EXPECT_EQ(t.Do(TypeCell("XGrid1", 0, row, "53004085616")), "");
         EXPECT_EQ(t.Do(TypeCell("XGrid1", 1, row, "Payer " + std::to_string(row))), "");
       }
       EXPECT_EQ(t.Do(TypeCell("XGrid1", 0, 4, "530040")), "");
     },
     "85", "61", "6", "XGrid1 (0, 4) \"53004085616\" caret 11+0"},
    // (The blank row stays until the page is left.)
    {"a payer's business number, below a blank row", 2607,
     [](WindowSize& t) {
       EXPECT_EQ(t.Do(TypeCell("XGrid1", 0, 1, "53004085616")), "");
       EXPECT_EQ(t.Do(TypeCell("XGrid1", 0, 3, "5300")), "");
       SimulateKey(VK_LEFT);
     },
     "1", "2", "", "XGrid1 (0, 3) \"530120\" caret 5+0"},
    {"a choice group", 2214,
     [](WindowSize&) {
       auto* group = dynamic_cast<TRadioGroup*>(vcltest::FindByName("RadioGroup3", CurPage));
       ASSERT_NE(group, nullptr);
       group->SetFocus();
     },
     "", "", "", "RadioGroup3 item 0"},
    {"a button of the frame", 1703, [](WindowSize&) { FrameWnd->BtnPrev->SetFocus(); }, "", "", "", "BtnPrev"},
    {"a payer's name with blanks around it", 2607,
     [](WindowSize& t) {
       TypeIntoCell(t, 0, 1, "53004085616");
       TypeIntoCell(t, 1, 1, " Acme Pty ");
       SimulateKey(VK_LEFT);
       SimulateKey(VK_LEFT);
     },
     "", "", "", "XGrid1 (1, 1) \" Acme Pty \" caret 8+0"},
    {"an imputation credit's cell, a column that Tab passes over", 2005,
     [](WindowSize& t) { TypeIntoCell(t, 9, 1, ""); }, "", "", "", "XGrid1 (9, 1) \"\" caret 0+0"},
    {"a button of the page", 213, [](WindowSize&) { vcltest::Find<TButton>("Button1", CurPage)->SetFocus(); }, "", "",
     "", "Button1"},
    {"a low-value pool class being typed", 1708, [](WindowSize& t) { TypeIntoCell(t, 1, 1, "782"); }, "", "", "",
     "XGrid1 (1, 1) \"782\" caret 3+0"},
    {"a number being typed in 2624's table", 2624, [](WindowSize& t) { TypeIntoCell(t, 0, 1, "2313074539"); }, "", "",
     "", "XGrid1 (0, 1) \"2313074539\" caret 10+0"},
    {"a number being typed in 2321's table", 2321, [](WindowSize& t) { TypeIntoCell(t, 2, 1, "095"); }, "", "", "",
     "XGrid1 (2, 1) \"095\" caret 3+0"},
};

TEST_F(WindowSize, TheControlWithTheKeyboardKeepsItsPlace) {
  for (const TSizeCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    Run({.Name = c.Name,
         .Seeds = {Text(1, "123456782"), Text(7, "Taxpayer")},
         .Start = ShowIndex(c.PageIndex),
         .Path = {c.PageIndex}});
    c.Enter(*this);
    const std::string before = Place();
    Maximise();
    EXPECT_EQ(Place(), before) << "maximised";
    SimulateTyping(c.Maximised);
    const std::string maximised = Place();
    Restore();
    EXPECT_EQ(Place(), maximised) << "restored";
    SimulateTyping(c.Restored);
    Maximise();
    SimulateTyping(c.Again);
    EXPECT_EQ(Place(), c.Expected);
    Restore();
  }
}

// Two states of a control alike; their scroll positions (at the design
// size) to within one, the rounding of the scales between.
bool SameState(const std::string& a, const std::string& b) {
  const std::string scrolled = "scrolled ";
  const std::size_t at = a.find(scrolled);
  if (at == std::string::npos || b.find(scrolled) != at) return a == b;
  if (a.substr(0, at) != b.substr(0, at)) return false;
  int ax = 0, ay = 0, bx = 0, by = 0, an = 0, bn = 0;
  if (std::sscanf(a.c_str() + at, "scrolled %d, %d%n", &ax, &ay, &an) != 2 ||
      std::sscanf(b.c_str() + at, "scrolled %d, %d%n", &bx, &by, &bn) != 2)
    return a == b;
  return std::abs(ax - bx) <= 1 && std::abs(ay - by) <= 1 && a.substr(at + an) == b.substr(at + bn);
}

// A new asset's life typed and the new-life question answered Yes by the
// keys: maximised and restored, Yes is still ticked and both answers open
// while the life is given, the rate worked out from the life and locked, and
// the keyboard on Yes.
TEST_F(WindowSize, TheNewLifeAnsweredStaysAnswered) {
  Run({.Name = "start", .Start = ShowIndex(401), .Path = {401}});
  CurrentDepreciationKind = 181;
  ASSERT_EQ(Do(Seed(Number(804, 2))), "");
  ASSERT_EQ(Do(ShowIndex(1707)), "");
  ASSERT_EQ(Do(Type("edDesc", "Laptop")), "");
  ASSERT_EQ(Do(Type("edEffLife", "5")), "");
  SimulateKey(VK_TAB);
  SimulateKey(VK_SPACE);
  auto* yes = OnPage<TCheckBox>("cbNewEffLifeYes");
  auto* no = OnPage<TCheckBox>("cbNewEffLifeNo");
  auto* rate = OnPage<TTaxEdit>("edRate");
  ASSERT_TRUE(yes != nullptr && no != nullptr && rate != nullptr);
  auto answer = [&] {
    yes = OnPage<TCheckBox>("cbNewEffLifeYes");
    no = OnPage<TCheckBox>("cbNewEffLifeNo");
    rate = OnPage<TTaxEdit>("edRate");
    return std::string(yes->Checked() ? "Yes ticked" : "Yes") + (yes->Enabled() ? "" : " (disabled)") + ", " +
           (no->Checked() ? "No ticked" : "No") + (no->Enabled() ? "" : " (disabled)") + ", rate " + rate->Text() +
           (rate->Enabled() ? " (open)" : "") + ", keyboard on " + Place();
  };
  const std::string answered = "Yes ticked, No, rate 20.00%, keyboard on cbNewEffLifeYes";
  EXPECT_EQ(answer(), answered);
  Maximise();
  EXPECT_EQ(answer(), answered) << "maximised";
  Restore();
  EXPECT_EQ(answer(), answered) << "restored";
}

// Every page index, every control of the page filled and the last one typed
// and not left: maximised and restored, the page is the same page, every
// control as it was and the keyboard where it was, and no box shows. From
// the start-up size (the maximise scales the page where it stands, the
// restore makes it anew) and from a window the user made larger (both make
// it anew).
TEST_F(WindowSize, EveryPageIsTheSamePageOnceMaximisedAndRestored) {
  std::vector<std::string> said;
  auto sameAfter = [&](const every_page::TShownPage& shown, std::vector<every_page::TPageFault>& faults) {
    every_page::FillEveryControl(shown);
    if (!PageShown || CurPage != shown.Page) return;
    const std::map<std::string, std::string> before = every_page::ControlStates(CurPage);
    auto compare = [&](const std::string& when) {
      const std::map<std::string, std::string> now = every_page::ControlStates(CurPage);
      for (const auto& [name, state] : before) {
        const auto found = now.find(name);
        const std::string after = found != now.end() ? found->second : "(gone)";
        if (!SameState(after, state))
          faults.push_back({shown.PageIndex, shown.ClassName, name, RECT{0, 0, 0, 0},
                            when + ": " + after + "\n    before: " + state});
      }
      for (const std::string& s : said)
        faults.push_back({shown.PageIndex, shown.ClassName, "(box)", RECT{0, 0, 0, 0}, when + ": " + s});
      said.clear();
    };
    TDialogScript::SetFailureHandler([&](const std::string& message) { said.push_back(message); });
    Maximise();
    if (PageShown && CurPage != nullptr) compare("maximised");
    Restore();
    if (PageShown && CurPage != nullptr) compare("restored");
    TDialogScript::SetFailureHandler(nullptr);
  };
  for (const bool larger : {false, true}) {
    SCOPED_TRACE(larger ? "from a window of 800 x 600" : "from the start-up size");
    if (larger) {
      // As the user drags the window's corner (the window keeps 4:3).
      MainForm->SetBounds(MainForm->Left(), MainForm->Top(), 800 + MainForm->Width() - MainForm->ClientWidth(),
                          600 + MainForm->Height() - MainForm->ClientHeight());
      Application->ProcessMessages();
      ASSERT_EQ(MainForm->ClientWidth(), 800);
    }
    int pages = 0;
    auto count = [&pages](const every_page::TShownPage&, std::vector<every_page::TPageFault>&) { ++pages; };
    for (const every_page::TPageFault& f : Walk({count, sameAfter})) ADD_FAILURE() << f.Describe();
    EXPECT_EQ(pages, 608);
  }
}

// Every page index, the keyboard at each control the user reaches by Tab
// round the page and the frame's buttons: maximised and restored, the
// keyboard is at that control still, and the page as it was.
TEST_F(WindowSize, TheKeyboardStaysAtEveryStopOfEveryPage) {
  auto everyStop = [&](const every_page::TShownPage& shown, std::vector<every_page::TPageFault>& faults) {
    TDialogScript::SetFailureHandler([](const std::string&) {});
    every_page::ForEachTabStop(shown, [&](TWinControl*) {
      const std::map<std::string, std::string> before = every_page::ControlStates(CurPage);
      Maximise();
      Restore();
      if (!PageShown || CurPage == nullptr) return;
      const std::map<std::string, std::string> now = every_page::ControlStates(CurPage);
      for (const auto& [name, state] : before) {
        const auto found = now.find(name);
        const std::string after = found != now.end() ? found->second : "(gone)";
        if (!SameState(after, state))
          faults.push_back(
              {shown.PageIndex, shown.ClassName, name, RECT{0, 0, 0, 0},
               "restored with the keyboard at " + before.at("(focus)") + ": " + after + "\n    before: " + state});
      }
    });
    TDialogScript::SetFailureHandler(nullptr);
  };
  for (const every_page::TPageFault& f : Walk({everyStop})) ADD_FAILURE() << f.Describe();
}

// The window restored while the box of a refused amount shows: the page
// takes the window's size at once, and once the box is answered the user is
// still in the cell with what they typed, which is checked again as they
// leave it.
TEST_F(WindowSize, ARefusedAmountStaysRefusedWhateverTheWindowDoesMeanwhile) {
  Maximise();
  Run({.Name = "dividends",
       .Seeds = {Text(1, "123456782"), Text(7, "Taxpayer")},
       .Start = ShowIndex(1602),
       .Path = {1602}});
  EXPECT_EQ(Do(TypeCell("XGrid1", 0, 1, "Acme")), "");
  EXPECT_EQ(Do(TypeCell("XGrid1", 4, 1, "9999999.99")), "");
  TChildForm* page = CurPage;
  // Goes with the page, should it be made anew.
  auto* marker = new TComponent(page);
  marker->SetName("StillThePageThatAsked");
  const int maximisedWidth = page->Width();
  int widthWhileAsked = 0;
  bool sameWhileAsked = false;
  // The box is answered (OK) once the window has been restored under it.
  TDialogScript::SetFailureHandler([&](const std::string&) {
    Restore();
    sameWhileAsked = CurPage->FindComponent("StillThePageThatAsked") != nullptr;
    widthWhileAsked = CurPage->Width();
    TDialogScript::SetFailureHandler(nullptr);
  });
  SimulateKey(VK_TAB);
  TDialogScript::SetFailureHandler(nullptr);
  const std::vector<TDialogSeen> refused = {{"Beep", "", ""},
                                            {"MessageDlg", "Error", "Value must be between 0 and 9999999"}};
  EXPECT_EQ(Dialogs(), refused);
  EXPECT_TRUE(sameWhileAsked) << "the page was made anew under its own check";
  EXPECT_LT(widthWhileAsked, maximisedWidth) << "the page kept the maximised size under the box";
  Application->ProcessMessages();
  EXPECT_EQ(Place(), "XGrid1 (4, 1) \"9999999.99\" caret 10+0");
  // Leaving the cell checks it again.
  TDialogScript::Answer(mrOk);
  SimulateKey(VK_TAB);
  EXPECT_EQ(TDialogScript::Shown("MessageDlg").size(), 2u);
  EXPECT_EQ(Place(), "XGrid1 (4, 1) \"9999999.99\" caret 10+0");
}

// The window maximised or restored while the box of a refused amount shows,
// once or twice: under the box, and once it is answered, the page's heading
// (a mark-up label) is drawn at the page's scale, as on a page shown at that
// size, whatever the window did meanwhile.
TEST_F(WindowSize, TheHeadingKeepsThePagesScaleUnderABoxAndAfterIt) {
  struct TCase {
    std::string Name;
    bool StartMaximised;
    std::string Moves;  // under the box: M maximise, R restore
  };
  const std::vector<TCase> cases = {{"restored", true, "R"},
                                    {"maximised and restored", false, "MR"},
                                    {"restored and maximised", true, "RM"},
                                    {"maximised", false, "M"}};
  auto heading = [] {
    auto* label = OnPage<TTextLbl>("TextLbl1");
    const double scale = static_cast<double>(FrameWnd->ScaleNum) / FrameWnd->ScaleDen;
    if (label == nullptr) return std::string("no heading");
    if (label->PositionScale() == scale && label->FontScale() == std::trunc(scale * 100) / 100) return std::string();
    return "the heading at " + std::to_string(label->PositionScale()) + " on a page at " + std::to_string(scale);
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.StartMaximised) Maximise();
    Run({.Name = c.Name,
         .Seeds = {Text(1, "123456782"), Text(7, "Taxpayer")},
         .Start = ShowIndex(1602),
         .Path = {1602}});
    EXPECT_EQ(Do(TypeCell("XGrid1", 0, 1, "Acme")), "");
    EXPECT_EQ(Do(TypeCell("XGrid1", 4, 1, "9999999.99")), "");
    std::string underTheBox = "no box";
    TDialogScript::SetFailureHandler([&](const std::string&) {
      for (const char move : c.Moves) {
        if (move == 'M')
          Maximise();
        else
          Restore();
      }
      underTheBox = heading();
      TDialogScript::SetFailureHandler(nullptr);
    });
    SimulateKey(VK_TAB);
    TDialogScript::SetFailureHandler(nullptr);
    Application->ProcessMessages();
    EXPECT_EQ(underTheBox, "") << "under the box";
    EXPECT_EQ(heading(), "") << "once the box is answered";
    EXPECT_EQ(Place(), "XGrid1 (4, 1) \"9999999.99\" caret 10+0");
    if (MainForm->WindowState == wsMaximized) Restore();
  }
}

}  // namespace

}  // namespace page_test::windowsize_test
