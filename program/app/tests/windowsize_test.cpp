// A change of the main window's size changes nothing the user typed: the page
// shown is made anew at the new scale, and the control that had the keyboard
// has it again as it was, the caret, the selection and a table grid's current
// cell where they stood, whether the window is maximised or restored.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/dialogs.h"
#include "platform/vcl/input.h"
#include "platform/vcl/vcl.h"
#include "program/app/tests/everypage.h"
#include "program/shell/framewnd.h"
#include "program/shell/xgrid.h"

namespace page_test::windowsize_test {

namespace {

class WindowSize : public every_page::EveryPage {
 public:
  using PageTest::Do;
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
  std::string Moved{};                     // Place() once restored, where not where it was maximised
};

void TypeInto(WindowSize& t, const std::string& control, const std::string& keys) {
  EXPECT_EQ(t.Do(Type(control, keys)), "");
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
    // (The rows of a list come back without the blank ones.)
    {"a payer's business number, below a blank row", 2607,
     [](WindowSize& t) {
       EXPECT_EQ(t.Do(TypeCell("XGrid1", 0, 1, "53004085616")), "");
       EXPECT_EQ(t.Do(TypeCell("XGrid1", 0, 3, "5300")), "");
       SimulateKey(VK_LEFT);
     },
     "1", "2", "", "XGrid1 (0, 2) \"530120\" caret 5+0", "XGrid1 (0, 2) \"53010\" caret 4+0"},
    {"a choice group", 2214,
     [](WindowSize&) {
       auto* group = dynamic_cast<TRadioGroup*>(vcltest::FindByName("RadioGroup3", CurPage));
       ASSERT_NE(group, nullptr);
       group->SetFocus();
     },
     "", "", "", "RadioGroup3 item 0"},
    {"a button of the frame", 1703, [](WindowSize&) { FrameWnd->BtnPrev->SetFocus(); }, "", "", "", "BtnPrev"},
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
    EXPECT_EQ(Place(), c.Moved.empty() ? maximised : c.Moved) << "restored";
    SimulateTyping(c.Restored);
    Maximise();
    SimulateTyping(c.Again);
    EXPECT_EQ(Place(), c.Expected);
    Restore();
  }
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

}  // namespace

}  // namespace page_test::windowsize_test
