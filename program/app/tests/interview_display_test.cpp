// The interview's pages at a real display (Xvfb in the test run), reached as
// a user reaches them and used with the mouse and the keyboard through the X
// server: letters typed into a list-only box on a capital gains page, and the
// windows of the program after the calculator.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/vcl/fltk/fltk_mirror.h"
#include "platform/vcl/fltk/testing/xinput.h"
#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/vcl.h"
#include "program/app/tests/atthedisplay.h"
#include "program/app/tests/calculatorwindow.h"
#include "program/capitalgains/capitalgains.h"
#include "program/engine/fields.h"
#include "program/engine/fieldstore.h"
#include "program/engine/navstate.h"
#include "program/familybenefit/familybenefit.h"
#include "program/items/depreciation.h"
#include "program/items/items.h"
#include "program/shell/colorbutton.h"
#include "program/shell/framewnd.h"
#include "program/shell/mainform.h"
#include "program/shell/pages/pages.h"
#include "program/shell/taxedit.h"
#include "program/shell/textlbl.h"
#include "program/shell/xgrid.h"
#include "program/validation/pages/pages.h"

namespace atthedisplay::interview_display_test {

namespace {

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The interview's window stands where the model has the form, at its
// size, as the screen shows it now: the window manager is done placing it
// (a manager may size a window and move it in steps, a while apart on a
// loaded machine, and a click in between would land elsewhere).
bool InterviewStands() {
  const POINT at = FrameWnd->ClientToScreen(POINT{0, 0});
  return vclxinput::StandsAt(vclfltk::WindowOf(FrameWnd), at.x, at.y, FrameWnd->ClientWidth(),
                             FrameWnd->ClientHeight());
}

class InterviewAtTheDisplay : public ProgramFixture {
 protected:
  // The program with every page library, and a new return created through
  // page 1.
  static void StartANewReturn() {
    StartTheProgram({RegisterWelcomePages, RegisterValidationPages, RegisterItemPages, RegisterCapitalGainsPages,
                     RegisterFamilyBenefitPages});
    if (!HasFatalFailure()) NameANewReturn("smith");
  }

  // The frame shows a section's step: true once its page shows.
  static bool ShowStep(int section, int step) {
    CurSection = section;
    CurStep = step;
    FrameWnd->ShowPage();
    const int page = section * 100 + step;
    return PumpUntil([page] { return Shown() == page; });
  }
  // The page of a section's step, shown by the frame, and its table grid.
  static TXGrid* GridOfPage(int section, int step) {
    EXPECT_TRUE(ShowStep(section, step)) << Shown();
    return OnPage<TXGrid>("XGrid1");
  }
  // Where the page's heading (a mark-up label) is drawn at another scale
  // than the page's: empty when it is not.
  static std::string Heading() {
    auto* label = OnPage<TTextLbl>("TextLbl1");
    const double scale = static_cast<double>(FrameWnd->ScaleNum) / FrameWnd->ScaleDen;
    if (label == nullptr) return "no heading";
    if (label->PositionScale() == scale) return "";
    return "the heading at " + std::to_string(label->PositionScale()) + " on a page at " + std::to_string(scale);
  }
  static TXGridInplaceEdit* EditorOf(TXGrid* grid) { return dynamic_cast<TXGridInplaceEdit*>(grid->InplaceEditor()); }
  static bool ListOpen(TXGrid* grid) { return EditorOf(grid) != nullptr && EditorOf(grid)->ListVisible(); }
  // The window that shows a grid, and its point `p` of a cell, `dx` from
  // the cell's left edge (its button: the width less 6).
  static Fl_Window* CellPoint(TXGrid* grid, int col, int row, int dx, POINT& p) {
    int x = 0;
    int y = 0;
    Fl_Window* w = WindowOf(grid, &x, &y);
    const RECT cell = grid->CellRect(col, row);
    p = POINT{x - grid->Width() / 2 + cell.left + dx, y - grid->Height() / 2 + (cell.top + cell.bottom) / 2};
    return w;
  }

  // A click in a cell, `dx` from its left edge.
  static void ClickInCell(TXGrid* grid, int col, int row, int dx) {
    POINT p{0, 0};
    Fl_Window* w = CellPoint(grid, col, row, dx, p);
    ASSERT_NE(w, nullptr);
    vclxinput::Click(w, p.x, p.y);
  }

  // A click on a cell's button, and a second once the display has handled
  // the first where it only entered the cell (not counted as a double
  // click): true once `open` holds.
  static bool ClickUntilOpen(Fl_Window* w, int x, int y, const std::function<bool()>& open) {
    vclxinput::Click(w, x, y);
    vclxinput::Settle();
    if (!open()) {
      Fl::event_is_click(0);
      vclxinput::Click(w, x, y);
    }
    return PumpUntil(open);
  }

  // From the section's first page on to `page`, with the frame's buttons:
  // Yes on the pages of `yes`, No on every other question, else Next.
  static void WalkTo(int section, int page, const std::set<int>& yes) {
    CurSection = section;
    CurStep = 1;
    FrameWnd->ShowPage();
    for (int moves = 0; Shown() != page; ++moves) {
      ASSERT_LT(moves, 60) << "the walk to " << page << " got lost at " << Shown();
      const int at = Shown();
      TControl* button = !FrameWnd->BtnYes->Visible() ? FrameWnd->BtnNext
                         : yes.count(at) != 0         ? FrameWnd->BtnYes
                                                      : FrameWnd->BtnNo;
      ClickWhereShown(button);
      ASSERT_TRUE(PumpUntil([at] { return Shown() != at; })) << "the page " << at << " stays";
    }
  }
};

// Section 1 of a collectable: the type box is a list-only box. The letters
// typed into it choose its items; none of them reaches the frame's buttons
// (the P of Prev, the C of Close), whether the box was reached by Tab, by
// the leave check's message or by a click.
TEST_F(InterviewAtTheDisplay, LettersTypedIntoTheAssetTypeBoxStayInTheBox) {
  StartANewReturn();
  WalkTo(22, 2256, {2203, 2253, 2254});
  auto* type = OnPage<TComboBox>("TypeTextComboBox");
  ASSERT_NE(type, nullptr);
  TypeInto(OnPage("DescEdit"), "Painting");

  // By Tab from the description; Backspace empties the box, and Next stops
  // with the leave check's message, whose OK gives the box the keyboard.
  vclxinput::Press("Tab");
  ASSERT_TRUE(PumpUntil([type] { return type->Focused(); }));
  vclxinput::Press("BackSpace");
  ASSERT_TRUE(PumpUntil([type] { return type->ItemIndex() == -1; }));
  std::string message;
  vclxinput::Script check;
  check.Step(
      "the leave check's message", [&] { return BoxReady("OK", &message); }, [] { vclxinput::Press("Return"); });
  check.Start();
  ClickOn(FrameWnd->BtnNext);
  ASSERT_TRUE(PumpUntil([&] { return check.Finished() && !DialogBoxShown(); })) << "waiting for " << check.Waiting();
  EXPECT_EQ(message, "You must select the Asset/Event type from the drop down box.");
  ASSERT_TRUE(PumpUntil([type] { return type->Focused() && vclxinput::HasFocus(vclfltk::WindowOf(FrameWnd)); }));
  vclxinput::Type("C");
  vclxinput::Settle();
  EXPECT_TRUE(PumpUntil([type] { return type->ItemIndex() == 0; })) << type->ItemIndex();
  EXPECT_EQ(type->Text(), "Collectables");
  EXPECT_EQ(GetFieldStr(714), "A");

  // A whole word typed fast, letters that choose nothing among them.
  vclxinput::Type("Purchase");
  vclxinput::Settle();
  EXPECT_EQ(Shown(), 2256);
  EXPECT_FALSE(DialogBoxShown());
  EXPECT_TRUE(type->Focused());

  // By a click: the list drops down, and a letter chooses its item.
  ClickOn(OnPage("DescEdit"));
  ClickOn(type);
  ASSERT_TRUE(PumpUntil([type] { return type->Focused(); }));
  vclxinput::Type("Purchase");
  vclxinput::Settle();
  EXPECT_EQ(Shown(), 2256);
  EXPECT_FALSE(DialogBoxShown());
  vclxinput::Press("Escape");
  vclxinput::Type("c");
  vclxinput::Settle();
  EXPECT_TRUE(PumpUntil([type] { return type->ItemIndex() == 0; })) << type->ItemIndex();
  EXPECT_EQ(Shown(), 2256);
  EXPECT_EQ(OnPage("DescEdit")->Text(), "Painting");
}

// The asset type box dropped down by a click or by Alt+Down: the letters
// typed choose the first item they begin, as with the list closed, and Enter
// keeps it.
TEST_F(InterviewAtTheDisplay, LettersChooseInTheDroppedDownTypeList) {
  StartANewReturn();
  WalkTo(22, 2256, {2203, 2253, 2254});
  auto* type = OnPage<TComboBox>("TypeTextComboBox");
  ASSERT_NE(type, nullptr);
  TypeInto(OnPage("DescEdit"), "Painting");
  ClickOn(type);
  ASSERT_TRUE(PumpUntil([type] { return type->Focused() && type->DroppedDown(); }));
  vclxinput::Press("Escape");
  ASSERT_TRUE(PumpUntil([type] { return !type->DroppedDown(); }));
  vclxinput::Press("Down", false, true);
  ASSERT_TRUE(PumpUntil([type] { return type->Focused() && type->DroppedDown(); }));
  vclxinput::Type("p");
  EXPECT_TRUE(PumpUntil([type] { return type->ItemIndex() == 1; })) << type->ItemIndex();
  EXPECT_TRUE(type->DroppedDown());
  vclxinput::Type("c");
  EXPECT_TRUE(PumpUntil([type] { return type->ItemIndex() == 0; })) << type->ItemIndex();
  vclxinput::Press("Return");
  ASSERT_TRUE(PumpUntil([type] { return !type->DroppedDown(); }));
  EXPECT_EQ(type->Text(), "Collectables");
  EXPECT_EQ(GetFieldStr(714), "A");
  EXPECT_EQ(Shown(), 2256);
}

// Section 1 of a collectable, its type and date entered, with its worksheet chosen
// again in the frame's worksheet list: the page that comes back has the keyboard in its first
// field, so that the word typed next goes there (no P of Prev, no C of
// Close), and Tab leads on to the type box, where "c" chooses Collectables.
TEST_F(InterviewAtTheDisplay, TheWorksheetChosenInTheListTakesTheLettersTypedNext) {
  StartANewReturn();
  WalkTo(22, 2256, {2203, 2253, 2254});
  TypeInto(OnPage("DescEdit"), "Painting");
  auto* type = OnPage<TComboBox>("TypeTextComboBox");
  ASSERT_NE(type, nullptr);
  vclxinput::Press("Tab");
  ASSERT_TRUE(PumpUntil([type] { return type->Focused(); }));
  vclxinput::Type("c");
  ASSERT_TRUE(PumpUntil([type] { return type->ItemIndex() == 0; })) << type->ItemIndex();
  TypeInto(OnPage("DateofAcqEdit"), "01/07/1995");
  TListBox* list = FrameWnd->lstPickList;
  ASSERT_TRUE(PumpUntil([list] { return list->Visible() && list->Items()->Count() > 0; }));
  ClickOnItem(list, 0);
  // The instance is stored, and the list names it above the new one.
  ASSERT_TRUE(PumpUntil([list] { return list->Items()->Count() == 2; })) << list->Items()->Count();
  ASSERT_EQ(Shown(), 2256);
  ASSERT_FALSE(DialogBoxShown());
  ASSERT_TRUE(PumpUntil([] { return vclxinput::HasFocus(vclfltk::WindowOf(FrameWnd)); }));

  vclxinput::Type("Purchase");
  vclxinput::Settle();
  // Until the word has arrived somewhere: in the field, or as a button.
  ASSERT_TRUE(PumpUntil([] {
    TWinControl* field = Shown() == 2256 ? OnPage("DescEdit") : nullptr;
    return field == nullptr || DialogBoxShown() || field->Text().find("Purchase") != std::string::npos;
  }));
  ASSERT_EQ(Shown(), 2256);
  EXPECT_FALSE(DialogBoxShown());
  auto* desc = OnPage("DescEdit");
  EXPECT_TRUE(desc->Focused());
  EXPECT_NE(desc->Text().find("Purchase"), std::string::npos) << desc->Text();

  type = OnPage<TComboBox>("TypeTextComboBox");
  ASSERT_NE(type, nullptr);
  vclxinput::Press("Tab");
  ASSERT_TRUE(PumpUntil([type] { return type->Focused(); }));
  vclxinput::Type("pc");
  vclxinput::Settle();
  EXPECT_TRUE(PumpUntil([type] { return type->ItemIndex() == 0; })) << type->ItemIndex();
  EXPECT_EQ(type->Text(), "Collectables");
  EXPECT_EQ(Shown(), 2256);
}

// The worksheet panel's delete question by the keys (the rental property
// schedule, 1703): Tab takes the focus to No, and Return then keeps the
// worksheet; Return on Yes, where the question starts, deletes it.
TEST_F(InterviewAtTheDisplay, ReturnOnAFocusedNoKeepsTheWorksheet) {
  StartANewReturn();
  ASSERT_TRUE(ShowStep(17, 3)) << Shown();
  TListBox* list = FrameWnd->lstPickList;
  TypeInto(OnPage("edAddress1"), "1 Main St");
  ASSERT_TRUE(PumpUntil([list] { return list->Visible() && list->Items()->Count() > 0; }));
  ClickOnItem(list, 0);
  ASSERT_TRUE(PumpUntil([list] { return list->Items()->Count() == 2; })) << list->Items()->Count();
  ClickOnItem(list, 0);
  ASSERT_TRUE(PumpUntil([] { return OnPage("edAddress1")->Text() == "1 Main St"; }));
  for (const bool no : {true, false}) {
    SCOPED_TRACE(no ? "Tab, Return" : "Return");
    std::string question;
    vclxinput::Script answer;
    answer.Step(
        "the question", [&] { return BoxReady("No", &question); },
        [no] {
          if (no) vclxinput::Press("Tab");
          vclxinput::Press("Return");
        });
    answer.Start();
    ClickWhereShown(FrameWnd->btnRemove);
    ASSERT_TRUE(PumpUntil([&] { return answer.Finished() && !DialogBoxShown(); }))
        << "waiting for " << answer.Waiting();
    ASSERT_EQ(answer.Failed(), "");
    EXPECT_EQ(question, "Are you sure you want to delete the selected worksheet?");
    vclxinput::Settle();
    if (no) {
      EXPECT_EQ(list->Items()->Count(), 2) << "the worksheet went";
      EXPECT_EQ(OnPage("edAddress1")->Text(), "1 Main St");
    } else {
      EXPECT_TRUE(PumpUntil([list] { return list->Items()->Count() == 1; })) << list->Items()->Count();
    }
  }
}

// A button pressed by its letter from an edit, whose box or window is
// closed again by the keys: the keys typed next go on into the edit, at the
// caret where it was. The frame's Close (Alt+C) on 7203, its save question
// cancelled by Escape; the frame's More (Alt+M) on 4403, its help window
// closed by Enter.
TEST_F(InterviewAtTheDisplay, AfterALetterPressedButtonsBoxTheKeysGoOnIntoTheEdit) {
  StartANewReturn();
  struct Case {
    int section;
    int step;
    const char* edit;
    const char* letter;
    const char* ready;  // the box's button, or "Help" for the help window
    const char* answer;
  };
  for (const Case& c :
       {Case{72, 3, "TaxEdit1", "c", "Cancel", "Escape"}, Case{44, 3, "Memo1", "m", "Help", "Return"}}) {
    SCOPED_TRACE(c.edit);
    ASSERT_TRUE(ShowStep(c.section, c.step)) << Shown();
    ReturnModified = true;
    auto* edit = OnPage<TWinControl>(c.edit);
    ASSERT_NE(edit, nullptr);
    TypeInto(edit, "SMTH");
    vclxinput::Press("Left");
    vclxinput::Press("Left");
    vclxinput::Script close;
    close.Step(
        "the box",
        [&] {
          if (std::string(c.ready) != "Help") return BoxReady(c.ready);
          return ReadyForKeys("TForm") && ShownForm("TForm")->Caption() == "Help";
        },
        [&] { vclxinput::Press(c.answer); });
    close.Start();
    vclxinput::Press(c.letter, false, true);
    ASSERT_TRUE(PumpUntil([&] {
      return close.Finished() && !DialogBoxShown() && ShownForm("TForm") == nullptr &&
             vclxinput::HasFocus(vclfltk::WindowOf(FrameWnd));
    })) << "waiting for "
        << close.Waiting();
    ASSERT_EQ(close.Failed(), "");
    EXPECT_FALSE(Application->Terminated());
    EXPECT_TRUE(edit->Focused());
    vclxinput::Type("I");
    EXPECT_TRUE(PumpUntil([&] { return edit->Text() == "SMITH"; })) << edit->Text();
  }
}

// The claim's completion page, which hops to the error list while the claim
// has open points: the toolbar's Calculator opens the desktop's calculator,
// which the user closes; the interview's first click on Next moves on,
// though the toolbar's window was active last.
TEST_F(InterviewAtTheDisplay, TheFirstClickOnNextMovesOnAfterTheCalculatorCloses) {
  const std::string calculator = FindCalculator();
  ASSERT_FALSE(calculator.empty()) << "no calculator on PATH (scripts/install-deps installs xcalc, package x11-apps)";
  StartANewReturn();
  ASSERT_TRUE(ShowStep(75, 57)) << Shown();
  ASSERT_TRUE(PumpUntil([] { return MainForm->CalculBtn->Visible(); })) << Shown();

  ClickWhereShown(MainForm->CalculBtn);
  ASSERT_TRUE(PumpUntil([] { return MainForm->CalculatorProcess != 0; }));
  const auto process = static_cast<pid_t>(MainForm->CalculatorProcess);
  EXPECT_TRUE(PumpUntil(ACalculatorWindowShows)) << calculator << " showed no window";
  kill(process, SIGTERM);
  int status = 0;
  ASSERT_EQ(waitpid(process, &status, 0), process);
  ASSERT_TRUE(PumpUntil([] { return !ACalculatorWindowShows(); }));

  ClickWhereShown(FrameWnd->BtnNext);
  EXPECT_TRUE(PumpUntil([] { return Shown() != 7558; })) << "the first click on Next did nothing";
}

// The window manager maximises the main window, then restores it: while it
// is maximised the program keeps the manager's size (no answer of its own
// that the manager refuses again and again, with the windows drawn anew each
// time), and the interview covers the client area within the screen; the
// restore gives back the size the window had, and the interview follows it.
TEST_F(InterviewAtTheDisplay, MaximisedAndRestoredTheWindowKeepsItsSizes) {
  if (!vclxinput::AWindowManagerRuns()) GTEST_SKIP() << "only a window manager maximises a window";
  StartANewReturn();
  Fl_Window* main_window = vclfltk::WindowOf(MainForm);
  Fl_Window* frame_window = vclfltk::WindowOf(FrameWnd);
  ASSERT_NE(main_window, nullptr);
  ASSERT_NE(frame_window, nullptr);
  const RECT before = MainForm->BoundsRect();
  // The windows show the model's sizes, and the interview covers the main
  // window's client area below the toolbar.
  const auto settled = [&] {
    return main_window->w() == MainForm->ClientWidth() && main_window->h() == MainForm->ClientHeight() &&
           frame_window->w() == FrameWnd->ClientWidth() && frame_window->h() == FrameWnd->ClientHeight() &&
           FrameWnd->Width() == MainForm->ClientWidth() && FrameWnd->Height() == MainForm->ClientHeight() - 36;
  };

  vclxinput::AskToMaximise(main_window, true);
  // (The manager may size the window, then move it: the model follows each
  // step, until the window spans the screen's width from its left edge,
  // less the manager's border, and sits at its top, below the title bar.)
  ASSERT_TRUE(PumpUntil([&] {
    return vclxinput::ShownMaximised(main_window) && settled() && main_window->w() >= Screen->Width - 16 &&
           main_window->x() <= 16 && main_window->y() <= 64;
  })) << MainForm->Width()
      << " x " << MainForm->Height() << ", window " << main_window->w() << " x " << main_window->h();
  const RECT maximised = MainForm->BoundsRect();
  const RECT interview = FrameWnd->BoundsRect();
  vclxinput::PumpFor(1.0);
  EXPECT_EQ(MainForm->WindowState, wsMaximized);
  EXPECT_TRUE(SameRect(MainForm->BoundsRect(), maximised)) << MainForm->Width() << " x " << MainForm->Height();
  EXPECT_TRUE(SameRect(FrameWnd->BoundsRect(), interview)) << FrameWnd->Left() << ", " << FrameWnd->Top();
  EXPECT_LE(main_window->w(), Screen->Width);
  EXPECT_LE(FrameWnd->Left() + FrameWnd->Width(), Screen->Width);
  EXPECT_GT(MainForm->Width(), before.right - before.left);

  vclxinput::AskToMaximise(main_window, false);
  ASSERT_TRUE(PumpUntil([&] {
    return !vclxinput::ShownMaximised(main_window) && settled() && MainForm->Height() < 600;
  })) << MainForm->Width()
      << " x " << MainForm->Height();
  vclxinput::PumpFor(0.5);
  EXPECT_EQ(MainForm->WindowState, wsNormal);
  EXPECT_EQ(MainForm->Width(), before.right - before.left);
  EXPECT_EQ(MainForm->Height(), before.bottom - before.top);
  EXPECT_TRUE(settled()) << "interview " << FrameWnd->Width() << " x " << FrameWnd->Height() << " in "
                         << MainForm->ClientWidth() << " x " << MainForm->ClientHeight();
}

// The menu the display shows: a window of its own that holds the pointer
// and the keys; null when none shows.
Fl_Window* MenuShown() {
  Fl_Window* menu = Fl::grab();
  return menu != nullptr && menu->shown() ? menu : nullptr;
}

// Where a popup menu of the income hub (401) opens: a box of the hub, or a
// band of the navigator.
struct TMenuOpener {
  std::string Box;  // the box's name; empty: the navigator's band
  int Band = 0;
};

// The items of the menu a right click opens there, in the order shown.
std::vector<TMenuItem*> ItemsOf(const TMenuOpener& opener) {
  TPopupMenu* const navigator[] = {FrameWnd->mnuWelcome, FrameWnd->mnuGStarted,   FrameWnd->MnuNeedtolodge,
                                   FrameWnd->mnuIncome,  FrameWnd->mnuDeductions, FrameWnd->mnuRebates,
                                   FrameWnd->mnuOther};
  TPopupMenu* menu = opener.Box.empty() ? navigator[opener.Band] : GetPopupMenu(OnPage<TControl>(opener.Box));
  std::vector<TMenuItem*> items;
  for (int i = 0; menu != nullptr && i < menu->Items()->Count(); ++i) {
    TMenuItem* item = menu->Items()->Items(i);
    if (item->Visible && item->Enabled && !item->IsLine()) items.push_back(item);
  }
  return items;
}

// Every item of the income hub's boxes and of the navigator's menus, chosen
// at the display as a user chooses it: the right click, then the arrow keys
// and Enter, or a click on the item. Each opens its page (the navigator's
// "Messages" its help topic over the hub), and each menu opens with its top
// left 30 pixels right of the box's (the navigator's) left edge, at the
// height of the click. Every item by the keys at the start-up size; those
// whose caption holds an "&", and the first and last of each menu, also by
// the mouse, and maximised.
TEST_F(InterviewAtTheDisplay, EveryItemOfTheHubsAndTheNavigatorsMenusOpensItsPage) {
  StartANewReturn();
  // A taxpayer who may leave the personal details page (the tax file number
  // is the new return's).
  SetFieldStr(27, "01/01/1970", false);
  SetFieldChecked(kMaleField);
  // The page a jump to a page index shows (the page table may stand another
  // index for it, by the return).
  std::map<int, int> jumps;
  const auto jump = [&jumps](int pageIndex) {
    if (jumps.count(pageIndex) == 0) {
      CurSection = pageIndex / 100;
      CurStep = pageIndex % 100;
      FrameWnd->ShowPage();
      vclxinput::Settle();
      jumps[pageIndex] = Shown();
    }
    return jumps[pageIndex];
  };
  ASSERT_TRUE(ShowStep(4, 1));
  std::vector<TMenuOpener> openers;
  for (int i = 0; i < CurPage->ComponentCount(); ++i)
    if (auto* box = dynamic_cast<TControl*>(CurPage->Components(i)); box != nullptr && GetPopupMenu(box) != nullptr)
      openers.push_back({box->Name(), 0});
  ASSERT_EQ(openers.size(), 8u) << "the hub's boxes";
  for (int band = 0; band < 7; ++band) openers.push_back({"", band});

  Fl_Window* main_window = vclfltk::WindowOf(MainForm);
  int chosen = 0;
  for (const bool maximised : {false, true}) {
    SCOPED_TRACE(maximised ? "maximised" : "at the start-up size");
    if (maximised) {
      if (!vclxinput::AWindowManagerRuns()) break;  // only a window manager maximises a window
      vclxinput::AskToMaximise(main_window, true);
      // (Until the interview covers the maximised window's client area.)
      Fl_Window* frame_window = vclfltk::WindowOf(FrameWnd);
      ASSERT_TRUE(PumpUntil([&] {
        return vclxinput::ShownMaximised(main_window) && Shown() == 401 &&
               FrameWnd->Width() == MainForm->ClientWidth() && frame_window->w() == FrameWnd->ClientWidth() &&
               frame_window->x() <= 16 && vclxinput::Settled(frame_window) && InterviewStands();
      }));
    }
    for (const TMenuOpener& opener : openers) {
      for (std::size_t k = 0;; ++k) {
        ASSERT_TRUE(ShowStep(4, 1)) << Shown();
        const std::vector<TMenuItem*> items = ItemsOf(opener);
        if (k >= items.size()) break;
        const std::string caption = items[k]->Caption();
        const int tag = items[k]->Tag;
        const bool help = items[k]->Name() == "WhatsNewthisYear1";
        const int expected = help ? 401 : jump(tag);
        const bool special = caption.find('&') != std::string::npos;
        const bool by_mouse = special || k == 0 || k + 1 == items.size();
        if (maximised && !by_mouse) continue;
        for (const bool mouse : {false, true}) {
          if (mouse && !by_mouse) continue;
          if (maximised && !mouse) continue;
          SCOPED_TRACE(caption + (mouse ? " by the mouse" : " by the keys"));
          if (Shown() != 401) {
            ASSERT_TRUE(ShowStep(4, 1)) << Shown();
          }
          TControl* control =
              opener.Box.empty() ? static_cast<TControl*>(FrameWnd->Image1) : OnPage<TControl>(opener.Box);
          ASSERT_NE(control, nullptr);
          int cx = 0;
          int cy = 0;
          Fl_Window* w = WindowOf(control, &cx, &cy);
          ASSERT_NE(w, nullptr);
          // The click: 100 pixels right of the control's left edge (not 30),
          // in the middle of the box or of the band.
          const int left = cx - control->Width() / 2;
          const int top = cy - control->Height() / 2;
          int y = control->Height() / 2;
          if (opener.Box.empty()) {
            const int rows = FrameWnd->Image1->Picture()->Graphic()->Height();
            y = (32 * (opener.Band + 1) + 16) * control->Height() / rows;
          }
          const int x = std::min(100, control->Width() - 4);
          POINT menu_at{-1, -1};
          vclxinput::Script choose;
          choose.Step(
              "the menu", [] { return MenuShown() != nullptr && vclxinput::Settled(MenuShown()); },
              [&, k, mouse] {
                Fl_Window* menu = MenuShown();
                menu_at = POINT{menu->x(), menu->y()};
                if (!mouse) {
                  for (std::size_t down = 0; down <= k; ++down) vclxinput::Press("Down");
                  vclxinput::Press("Return");
                  return;
                }
                // The entries share the menu's height, less its frame.
                const int entries = static_cast<int>(items.size());
                vclxinput::Click(menu, menu->w() / 2,
                                 3 + (menu->h() - 6) * (2 * static_cast<int>(k) + 1) / (2 * entries));
              });
          choose.Start();
          const std::size_t helps = HelpCalls().size();
          // Where the menu is to open: the control's point (30, y) on the screen.
          const POINT place{w->x() + left + 30, w->y() + top + y};
          vclxinput::RightClick(w, left + x, top + y);
          ASSERT_TRUE(PumpUntil([&] { return choose.Finished() && MenuShown() == nullptr && Shown() == expected; }))
              << "waiting for " << choose.Waiting() << "; page " << Shown() << ", not " << expected;
          EXPECT_EQ(choose.Failed(), "");
          if (help) {
            EXPECT_EQ(HelpCalls().size(), helps + 1);
          }
          ++chosen;
          EXPECT_EQ(menu_at.x, place.x);
          EXPECT_EQ(menu_at.y, place.y);
        }
      }
    }
  }
  EXPECT_GT(chosen, 100);
}

// The asset type box of a depreciation worksheet (1707), at the start-up
// size and maximised: its list drops down below the box in rows as high as
// its letters, and one click on an entry chooses that entry.
TEST_F(InterviewAtTheDisplay, AClickOnAnEntryOfTheDroppedDownListChoosesIt) {
  StartANewReturn();
  Fl_Window* main_window = vclfltk::WindowOf(MainForm);
  ASSERT_NE(main_window, nullptr);
  for (const bool maximised : {false, true}) {
    SCOPED_TRACE(maximised ? "maximised" : "at the start-up size");
    if (maximised) {
      if (!vclxinput::AWindowManagerRuns()) GTEST_SKIP() << "only a window manager maximises a window";
      const int width = FrameWnd->ClientPanel->Width();
      vclxinput::AskToMaximise(main_window, true);
      ASSERT_TRUE(PumpUntil([&] {
        Fl_Window* frame_window = vclfltk::WindowOf(FrameWnd);
        return vclxinput::ShownMaximised(main_window) && FrameWnd->ClientPanel->Width() > width &&
               vclxinput::Settled(main_window) && frame_window != nullptr &&
               frame_window->w() == FrameWnd->ClientWidth() && vclxinput::Settled(frame_window) && InterviewStands();
      }));
    }
    ASSERT_TRUE(ShowStep(17, 7)) << Shown();
    auto* type = OnPage<TComboBox>("AssetTypeComboBox");
    ASSERT_NE(type, nullptr);
    TCanvas measure;
    measure.SetFont(type->Font());
    EXPECT_GE(type->ItemHeight, measure.TextHeight("W"));
    for (const int entry : {2, 0}) {
      ClickWhereShown(type);
      ASSERT_TRUE(PumpUntil([type] { return type->Focused() && type->DroppedDown(); }));
      // The list shows below the box (there is room): the entry's row.
      int x = 0;
      int y = 0;
      Fl_Window* w = WindowOf(type, &x, &y);
      ASSERT_NE(w, nullptr);
      y += type->Height() / 2 + 1 + entry * type->ItemHeight + type->ItemHeight / 2;
      vclxinput::Settle();
      vclxinput::Click(w, x, y);
      ASSERT_TRUE(PumpUntil([type] { return !type->DroppedDown(); }));
      EXPECT_EQ(type->ItemIndex(), entry) << type->Text();
    }
  }
}

// The marital status table (7521): its empty first cell's pick list, opened
// by a click on the cell's button, marks no entry, so Enter closes it
// choosing nothing; a choice moves on to the next column, and back in the
// cell that holds an entry, its list opens on that entry.
TEST_F(InterviewAtTheDisplay, AnEmptyCellsPickListMarksNothing) {
  StartANewReturn();
  TXGrid* grid = GridOfPage(75, 21);
  ASSERT_NE(grid, nullptr);
  const auto editor = [grid] { return EditorOf(grid); };
  const auto open = [grid] { return ListOpen(grid); };
  // The cell's button at its right edge.
  const RECT cell = grid->CellRect(0, 1);
  POINT button{};
  Fl_Window* w = CellPoint(grid, 0, 1, cell.right - cell.left - 6, button);
  ASSERT_NE(w, nullptr);
  const int x = button.x;
  const int y = button.y;
  ASSERT_TRUE(PumpUntil([&] { return vclxinput::ShowsAt(w, x, y); }));
  ASSERT_TRUE(ClickUntilOpen(w, x, y, open));
  EXPECT_EQ(editor()->PickList()->ItemIndex(), -1)
      << editor()->PickList()->Items()->Strings(std::max(0, editor()->PickList()->ItemIndex()));
  vclxinput::Press("Return");
  ASSERT_TRUE(PumpUntil([&] { return !open(); }));
  EXPECT_EQ(grid->Cells(0, 1), "");

  // Chosen with the keys, "Single" marks itself when the list opens again.
  vclxinput::Press("Down", false, true);
  ASSERT_TRUE(PumpUntil(open));
  EXPECT_EQ(editor()->PickList()->ItemIndex(), -1);
  vclxinput::Press("Down");
  ASSERT_TRUE(PumpUntil([&] { return editor()->PickList()->ItemIndex() == 0; }));
  vclxinput::Press("Return");
  ASSERT_TRUE(PumpUntil([&] { return !open() && grid->Cells(0, 1) == "Single"; })) << grid->Cells(0, 1);
  ASSERT_TRUE(PumpUntil([&] { return grid->Col() == 1 && grid->Row() == 1; })) << grid->Col();
  vclxinput::Press("Tab", true);
  ASSERT_TRUE(PumpUntil([&] { return grid->Col() == 0; })) << grid->Col();
  vclxinput::Press("Down", false, true);
  ASSERT_TRUE(PumpUntil(open));
  EXPECT_EQ(editor()->PickList()->ItemIndex(), 0);
  vclxinput::Press("Escape");
  ASSERT_TRUE(PumpUntil([&] { return !open(); }));
  EXPECT_EQ(grid->Cells(0, 1), "Single");
  EXPECT_EQ(grid->Col(), 0);
}

// 2607's type of payment at the start-up size: the cell's pick list is
// wider than the room left to the main window's right edge, and shows whole
// on the screen: it lies within the screen, and the screen shows the list's
// picture there, beyond the main window's edge too.
TEST_F(InterviewAtTheDisplay, APickListShowsWholeBeyondTheMainWindowsEdge) {
  StartANewReturn();
  TXGrid* grid = GridOfPage(26, 7);
  ASSERT_NE(grid, nullptr);
  const auto open = [grid] { return ListOpen(grid); };
  const RECT cell = grid->CellRect(2, 1);
  POINT button{};
  Fl_Window* w = CellPoint(grid, 2, 1, cell.right - cell.left - 6, button);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return vclxinput::ShowsAt(w, button.x, button.y); }));
  ASSERT_TRUE(ClickUntilOpen(w, button.x, button.y, open));
  TPopupListbox* list = EditorOf(grid)->PickList();
  ASSERT_EQ(list->Items()->Count(), 3);
  const POINT at = list->ClientToScreen(POINT{0, 0});
  const int width = list->Width();
  const int height = list->Height();
  Fl_Window* main_window = vclfltk::WindowOf(MainForm);
  ASSERT_NE(main_window, nullptr);
  const int main_right = main_window->x() + main_window->w();
  ASSERT_GT(at.x + width, main_right) << "the list fits beside the window's edge: the test shows nothing";
  ASSERT_TRUE(at.x >= 0 && at.y >= 0 && at.x + width <= Fl::w() && at.y + height <= Fl::h())
      << "the list at (" << at.x << ", " << at.y << ") " << width << " x " << height << " passes the screen's edge";
  // The screen shows the list as the model paints it, pixel for pixel.
  const std::unique_ptr<TBitmap> picture = PaintControlImage(list);
  int differ = 0;
  int differ_beyond = 0;
  const auto shows_the_list = [&] {
    const std::vector<long> screen = vclxinput::ScreenColours(at.x, at.y, width, height);
    if (screen.size() != static_cast<std::size_t>(width) * height) return false;
    differ = 0;
    differ_beyond = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const TColor c = ColorToRGB(picture->Canvas()->Pixel(x, y));
        const long rgb = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
        if (screen[static_cast<std::size_t>(y) * width + x] == rgb) continue;
        ++differ;
        if (at.x + x >= main_right) ++differ_beyond;
      }
    return differ == 0;
  };
  EXPECT_TRUE(PumpUntil(shows_the_list, 10.0))
      << differ << " of the list's pixels differ on the screen, " << differ_beyond
      << " of them beyond the main window's right edge at " << main_right;
  vclxinput::Press("Escape");
  ASSERT_TRUE(PumpUntil([&] { return !open(); }));
}

// The low-value pool worksheet at the display: the class of plant chosen
// from the cell's list, by the keys in the first row and by the mouse in the
// second, is its code (LVP, LCP), which the pool's columns work with.
TEST_F(InterviewAtTheDisplay, AClassChosenFromTheListIsItsCode) {
  StartANewReturn();
  SetFieldVal(804, 1, false);  // the pool chosen
  CurrentDepreciationKind = 181;
  TXGrid* grid = GridOfPage(17, 8);
  ASSERT_NE(grid, nullptr);
  const auto editor = [grid] { return EditorOf(grid); };
  const auto open = [grid] { return ListOpen(grid); };
  POINT p{};
  Fl_Window* w = CellPoint(grid, 0, 1, 0, p);
  ASSERT_NE(w, nullptr);
  const auto click = [&](int col, int row, int dx) {
    CellPoint(grid, col, row, dx, p);
    ASSERT_TRUE(PumpUntil([&] { return vclxinput::ShowsAt(w, p.x, p.y); }));
    vclxinput::Click(w, p.x, p.y);
    ASSERT_TRUE(PumpUntil([&] { return grid->Col() == col && grid->Row() == row; }));
  };

  // By the keys: Alt+Down, Down, Enter.
  click(0, 1, 10);
  vclxinput::Type("Drill");
  vclxinput::Press("Tab");
  ASSERT_TRUE(PumpUntil([&] { return grid->Col() == 1; }));
  vclxinput::Press("Down", false, true);
  ASSERT_TRUE(PumpUntil(open));
  vclxinput::Press("Down");
  ASSERT_TRUE(PumpUntil([&] { return editor()->PickList()->ItemIndex() == 0; }));
  vclxinput::Press("Return");
  ASSERT_TRUE(PumpUntil([&] { return !open(); }));
  EXPECT_EQ(grid->Cells(1, 1), "LVP");
  // The choice moves on to the cost, where the keys land.
  ASSERT_TRUE(PumpUntil([&] { return grid->Col() == 2; }));
  vclxinput::Type("500");
  vclxinput::Press("Tab");
  ASSERT_TRUE(PumpUntil([&] { return grid->Col() == 3; }));

  // By the mouse: the cell's button opens the list, a click chooses LCP.
  click(0, 2, 10);
  vclxinput::Type("Saw");
  vclxinput::Press("Tab");
  ASSERT_TRUE(PumpUntil([&] { return grid->Col() == 1 && grid->Row() == 2; }));
  const RECT cell = grid->CellRect(1, 2);
  POINT button{};
  CellPoint(grid, 1, 2, cell.right - cell.left - 6, button);
  ASSERT_TRUE(ClickUntilOpen(w, button.x, button.y, open));
  ClickOnItem(editor()->PickList(), 1);
  ASSERT_TRUE(PumpUntil([&] { return !open(); }));
  EXPECT_EQ(grid->Cells(1, 2), "LCP");
  ASSERT_TRUE(PumpUntil([&] { return grid->Col() == 2; }));
  vclxinput::Type("800");
  vclxinput::Press("Tab");
  click(0, 3, 10);
  // The pool's own columns: the reduced cost of the LVP item, the adjusted
  // cost of the LCP item.
  EXPECT_EQ(grid->Cells(6, 1), "500");
  EXPECT_EQ(grid->Cells(4, 2), "800");
  CurrentDepreciationKind = 0;
}

// The control that has the focus when the main window takes the keyboard
// (a click on a greyed tool button, a double click on the title bar that
// maximises the window and one that restores it, the calculator's window
// closing) has it again at once: a letter types into it, Tab moves on and
// Alt+N turns the page, with no click into the page first.
TEST_F(InterviewAtTheDisplay, TheKeysWorkAtOnceAfterTheMainWindowHadTheKeyboard) {
  StartANewReturn();
  ASSERT_TRUE(ShowStep(17, 3)) << Shown();
  ASSERT_TRUE(PumpUntil([] { return MainForm->SaveBtn->Visible(); })) << Shown();
  ASSERT_FALSE(MainForm->SaveBtn->Enabled());  // greyed while a worksheet is open
  // (The page is made anew at a new scale: its controls are looked up again.)
  const auto address = [] { return OnPage<TTaxEdit>("edAddress1"); };
  ASSERT_NE(address(), nullptr);
  Fl_Window* main_window = vclfltk::WindowOf(MainForm);
  Fl_Window* frame_window = vclfltk::WindowOf(FrameWnd);
  ASSERT_NE(main_window, nullptr);
  // The title bar's middle, above the client area (a manager's frame).
  const auto title_bar_twice = [main_window] {
    const int y = -(MainForm->Height() - MainForm->ClientHeight()) / 4 - 4;
    vclxinput::Click(main_window, main_window->w() / 2, y);
    vclxinput::Click(main_window, main_window->w() / 2, y);
  };
  std::vector<std::pair<std::string, std::function<void()>>> ways = {
      {"a click on the greyed Save", [] { ClickWhereShown(MainForm->SaveBtn); }}};
  if (vclxinput::AWindowManagerRuns()) {
    ways.emplace_back("a double click on the title bar that maximises the window", [&] {
      title_bar_twice();
      ASSERT_TRUE(
          PumpUntil([&] { return vclxinput::ShownMaximised(main_window) && MainForm->WindowState == wsMaximized; }));
    });
    ways.emplace_back("a double click on the title bar that restores the window", [&] {
      title_bar_twice();
      ASSERT_TRUE(
          PumpUntil([&] { return !vclxinput::ShownMaximised(main_window) && MainForm->WindowState == wsNormal; }));
    });
  }
  const std::string calculator = FindCalculator();
  if (!calculator.empty())
    ways.emplace_back("the calculator's window closing", [] {
      ClickWhereShown(MainForm->CalculBtn);
      ASSERT_TRUE(PumpUntil([] { return MainForm->CalculatorProcess != 0; }));
      const auto process = static_cast<pid_t>(MainForm->CalculatorProcess);
      ASSERT_TRUE(PumpUntil(ACalculatorWindowShows));
      kill(process, SIGTERM);
      int status = 0;
      ASSERT_EQ(waitpid(process, &status, 0), process);
      ASSERT_TRUE(PumpUntil([] { return !ACalculatorWindowShows(); }));
    });
  for (const auto& [way, act] : ways) {
    SCOPED_TRACE(way);
    TypeInto(address(), "");
    address()->SetText("");
    act();
    if (HasFatalFailure()) return;
    vclxinput::Settle();
    ASSERT_TRUE(PumpUntil([&] {
      return address() != nullptr && address()->Focused() && vclxinput::HasFocus(frame_window);
    })) << "the keyboard stays away from the page";
    vclxinput::Type("k");
    EXPECT_TRUE(PumpUntil([&] { return address()->Text() == "k"; })) << address()->Text();
    vclxinput::Press("Tab");
    EXPECT_TRUE(PumpUntil([&] { return OnPage("edAddress2") != nullptr && OnPage("edAddress2")->Focused(); }));
  }
  ClickWhereShown(MainForm->SaveBtn);
  vclxinput::Settle();
  vclxinput::Press("n", false, true);
  EXPECT_TRUE(PumpUntil([] { return Shown() != 1703; })) << "Alt+N after a click on the greyed Save";
}

// Tab until `done` holds, at most `presses` times; the keys go through the
// X server as a user's do.
bool TabUntil(const std::function<bool()>& done, int presses) {
  for (int i = 0; i < presses; ++i) {
    if (done()) return true;
    vclxinput::Press("Tab");
    vclxinput::Settle();
    PumpUntil(done, 0.5);
  }
  return done();
}

// How many pixels of a control's rectangle differ between two pictures of
// the frame's window as the screen showed them.
int DifferingPixels(const std::string& a, const std::string& b, TControl* control) {
  TBitmap first;
  TBitmap second;
  first.LoadFromFile(a);
  second.LoadFromFile(b);
  const RECT r = vcltest::RectIn(control, FrameWnd);
  int differing = 0;
  for (int y = r.top; y < r.bottom && y < first.Height() && y < second.Height(); ++y)
    for (int x = r.left; x < r.right && x < first.Width() && x < second.Width(); ++x)
      differing += first.Canvas()->Pixel(x, y) != second.Canvas()->Pixel(x, y) ? 1 : 0;
  return differing;
}

// By the keyboard alone: the Male/Female pair of 102 while neither is
// chosen, the colour buttons of 3602, and the View group of 2214 take the
// Tab, show the focus on the screen, and are answered with Space and the
// arrows.
TEST_F(InterviewAtTheDisplay, TheChoicesOfAPageAreMadeWithTheKeyboardAlone) {
  StartANewReturn();
  ASSERT_TRUE(ShowStep(1, 2)) << Shown();
  ASSERT_TRUE(PumpUntil([] { return vclxinput::HasFocus(vclfltk::WindowOf(FrameWnd)); }));
  TypeInto(OnPage("TaxEdit1"), "Jones");
  TypeInto(OnPage("TaxEdit2"), "Pat");
  TypeInto(OnPage("TaxEdit3"), "30/06/1970");
  auto* male = OnPage<TRadioButton>("RadioButton1");
  auto* female = OnPage<TRadioButton>("RadioButton2");
  ASSERT_FALSE(male->Checked() || female->Checked());
  const std::string before = root_ + "/before.png";
  const std::string after = root_ + "/after.png";
  ASSERT_TRUE(vclfltk::ScreenshotForm(FrameWnd, before));
  ASSERT_TRUE(TabUntil([male] { return male->Focused(); }, 12)) << "Tab passes the pair by";
  EXPECT_FALSE(male->Checked());
  vclxinput::Settle();
  ASSERT_TRUE(vclfltk::ScreenshotForm(FrameWnd, after));
  EXPECT_GT(DifferingPixels(before, after, male), 20) << "the focus does not show";
  vclxinput::Press("space");
  ASSERT_TRUE(PumpUntil([male] { return male->Checked(); }));
  vclxinput::Press("Right");
  ASSERT_TRUE(PumpUntil([female] { return female->Checked() && female->Focused(); }));
  EXPECT_FALSE(male->Checked());
  vclxinput::Press("n", false, true);
  ASSERT_TRUE(PumpUntil([] { return Shown() == 103; })) << "Alt+N with a choice made: " << Shown();

  ASSERT_TRUE(ShowStep(36, 2)) << Shown();
  for (const char* name : {"Method1Btn", "Method3Btn"}) {
    SCOPED_TRACE(name);
    auto* button = OnPage<TColorButton>(name);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(TabUntil([button] { return button->Focused(); }, 12)) << "the button takes no focus";
    vclxinput::Settle();
    ASSERT_TRUE(vclfltk::ScreenshotForm(FrameWnd, before));
    vclxinput::Press("Tab");
    ASSERT_TRUE(PumpUntil([button] { return !button->Focused(); }));
    vclxinput::Settle();
    ASSERT_TRUE(vclfltk::ScreenshotForm(FrameWnd, after));
    EXPECT_GT(DifferingPixels(before, after, button), 20) << "the focus does not show";
    vclxinput::Press("Tab", true);
    ASSERT_TRUE(PumpUntil([button] { return button->Focused(); }));
    vclxinput::Press("space");
    EXPECT_TRUE(PumpUntil([button] { return button->Down() && button->Caption() == "Y"; }));
  }
  EXPECT_TRUE(CarExpenseMethods[0]);
  EXPECT_FALSE(CarExpenseMethods[1]);
  EXPECT_TRUE(CarExpenseMethods[2]);

  ASSERT_TRUE(ShowStep(22, 14)) << Shown();
  auto* view = OnPage<TRadioGroup>("RadioGroup3");
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->ItemIndex(), 0);
  ASSERT_TRUE(TabUntil([view] { return view->Focused(); }, 40)) << "the View group never gets the focus";
  for (const int chosen : {1, 2, 0}) {
    vclxinput::Press("Down");
    EXPECT_TRUE(PumpUntil([&] { return view->ItemIndex() == chosen && OnPage<TRadioGroup>("RadioGroup3") != nullptr; }))
        << view->ItemIndex();
    view = OnPage<TRadioGroup>("RadioGroup3");
  }
}

// Section 5 of a shares worksheet answered by the keys alone: the event
// chosen by its letter, the proceeds typed, the date of the event typed as
// eight digits last, and Alt+N: the date edit is left as a click on Next
// leaves it, so the date is read before the page's check and the interview
// moves on with it.
TEST_F(InterviewAtTheDisplay, ADateTypedAndAltNMoveOnWithTheDate) {
  StartANewReturn();
  FrameWnd->LoadWorksheetInstance(451, 1);
  SetFieldStr(710, "BHP", false);
  FrameWnd->SaveWorksheetInstance(451, 1);
  ASSERT_TRUE(ShowStep(22, 11)) << Shown();
  ASSERT_TRUE(PumpUntil([] { return vclxinput::HasFocus(vclfltk::WindowOf(FrameWnd)); }));
  auto* event = OnPage<TComboBox>("CGTEventTextComboBox");
  auto* date = OnPage("DateofCGTEventEdit");
  auto* proceeds = OnPage("CapitalProceedsEdit");
  ASSERT_TRUE(event != nullptr && date != nullptr && proceeds != nullptr);
  ASSERT_TRUE(TabUntil([event] { return event->Focused(); }, 12)) << "the event box never gets the focus";
  vclxinput::Type("a");
  ASSERT_TRUE(PumpUntil([event] { return event->ItemIndex() == 0; })) << event->ItemIndex();
  ASSERT_TRUE(TabUntil([proceeds] { return proceeds->Focused(); }, 12));
  vclxinput::Type("9000");
  vclxinput::Press("Tab", true);
  vclxinput::Settle();
  ASSERT_TRUE(PumpUntil([date] { return date->Focused(); }));
  vclxinput::Type("01032001");
  vclxinput::Settle();
  ASSERT_TRUE(PumpUntil([date] { return date->Text() == "01032001"; })) << date->Text();
  // A message (the page's check, when the date was not read) is answered.
  std::string message;
  vclxinput::Script answer;
  answer.Step(
      "a message", [&] { return BoxReady("OK", &message); }, [] { vclxinput::Press("Return"); });
  answer.Start();
  vclxinput::Press("n", false, true);
  PumpUntil([&] { return Shown() == 2212 || (answer.Finished() && !DialogBoxShown()); });
  answer.Stop();
  EXPECT_EQ(Shown(), 2212) << "Alt+N stayed, with the message: " << message;
  EXPECT_EQ(GetFieldStr(739), "01/03/2001");
  EXPECT_EQ(GetFieldVal(742, false), 9000);
}

// The window manager's maximise and restore of the main window, as its title
// bar's button asks for them: once the model has followed.
void MaximiseByTheManager(bool maximise) {
  Fl_Window* main_window = vclfltk::WindowOf(MainForm);
  ASSERT_NE(main_window, nullptr);
  vclxinput::AskToMaximise(main_window, maximise);
  ASSERT_TRUE(PumpUntil([&] {
    Fl_Window* frame_window = vclfltk::WindowOf(FrameWnd);
    return vclxinput::ShownMaximised(main_window) == maximise && (MainForm->WindowState == wsMaximized) == maximise &&
           frame_window != nullptr && frame_window->w() == FrameWnd->ClientWidth() && vclxinput::Settled(main_window) &&
           vclxinput::Settled(frame_window) && vclxinput::IsAbove(frame_window, main_window) && InterviewStands();
  })) << (maximise ? "not maximised" : "not restored");
}

// The control of that name on the page shown has the keyboard, and the
// interview's window has it at the display.
bool KeyboardAt(const std::string& name) {
  TWinControl* control = OnPage(name);
  if (control == nullptr || !vclxinput::HasFocus(vclfltk::WindowOf(FrameWnd))) return false;
  TWinControl* focused = FrameWnd->FocusedControl();
  return focused == control || (focused != nullptr && focused->Parent() == control);
}

// The window maximised and restored by the window manager while the user
// types: the control that had the keyboard has it again as it was, the
// caret where it stood and a grid's current cell the one it was, so that
// the keys typed next land where they did before.
TEST_F(InterviewAtTheDisplay, TheKeyboardStaysWhereItWasWhenTheWindowIsMaximisedAndRestored) {
  if (!vclxinput::AWindowManagerRuns()) GTEST_SKIP() << "only a window manager maximises a window";
  StartANewReturn();
  struct TCase {
    const char* what;
    int section, step;
    const char* control;
    std::function<void()> enter;  // the user's work before the window changes size
    const char* maximised;        // typed once maximised
    const char* restored;         // typed once restored
    std::function<std::string()> result;
    const char* expected;
    // What the user does before going on: a cell left unfinished that its
    // check would refuse keeps the user on the page.
    std::function<void()> putRight = [] {};
  };
  const auto text = [](const char* name) {
    return [name] {
      auto* edit = OnPage<TCustomEdit>(name);
      return edit != nullptr ? edit->Text() : std::string("(none)");
    };
  };
  const auto cell = [](int col, int row) {
    return [col, row] {
      auto* grid = OnPage<TXGrid>("XGrid1");
      if (grid == nullptr) return std::string("(no grid)");
      return "(" + std::to_string(grid->Col()) + ", " + std::to_string(grid->Row()) + ") " + grid->Cells(col, row);
    };
  };
  const auto typeInCell = [](int col, int row, const std::string& keys) {
    auto* grid = OnPage<TXGrid>("XGrid1");
    ASSERT_NE(grid, nullptr);
    POINT p{0, 0};
    Fl_Window* w = CellPoint(grid, col, row, 10, p);
    const bool stood = InterviewStands();
    vclxinput::Click(w, p.x, p.y);
    ASSERT_TRUE(PumpUntil([&] { return grid->Col() == col && grid->Row() == row && KeyboardAt("XGrid1"); }))
        << "(" << grid->Col() << ", " << grid->Row() << ") " << KeyboardAt("XGrid1") << "; the interview "
        << (stood ? "stood" : "did not stand") << " where the model has it as the cell was clicked"
        << WhereTheKeyboardIs(grid);
    vclxinput::Type(keys);
    vclxinput::Settle();
  };
  const std::vector<TCase> cases = {
      {"a name, the caret in its middle", 17, 3, "edAddress1",
       [] {
         TypeInto(OnPage("edAddress1"), "ABCDEF");
         vclxinput::Press("Left");
         vclxinput::Press("Left");
       },
       "1", "2", text("edAddress1"), "ABCD12EF"},
      {"an amount, the caret at its end", 76, 2, "TaxEdit2", [] { TypeInto(OnPage("TaxEdit2"), "30000"); }, "", "5",
       text("TaxEdit2"), "300005"},
      {"a password", 79, 4, "pic", [] { TypeInto(OnPage("pic"), "abc"); }, "d", "e", text("pic"), "ABCDE"},
      {"a pool item's description with blanks around it, the caret in its middle", 17, 8, "XGrid1",
       [&] {
         typeInCell(0, 1, " Desk ");
         vclxinput::Press("Left");
         vclxinput::Press("Left");
         vclxinput::Settle();
       },
       "", "X", cell(0, 1), "(0, 1)  DesXk "},
      {"a pool item's class being typed before its description", 17, 8, "XGrid1",
       [&] {
         typeInCell(1, 2, "78");
         vclxinput::Press("Left");
         vclxinput::Settle();
       },
       "", "2", cell(1, 2), "(1, 2) 728",
       [] {
         // (No class of the list: emptied before the next page is shown.)
         vclxinput::Press("End");
         for (int i = 0; i < 3; ++i) vclxinput::Press("BackSpace");
         vclxinput::Settle();
       }},
      // (Last: the payers' rows are left unfinished, and the page's check
      // would keep the user on it.)
      {"the fourth payer's business number", 26, 7, "XGrid1",
       [&] {
         typeInCell(0, 1, "53004085616");
         for (const char* abn : {"53004085616", "53004085616", "530040"}) {
           vclxinput::Press("Down");
           vclxinput::Type(abn);
         }
         vclxinput::Settle();
       },
       "85", "616", cell(0, 4), "(0, 4) 53004085616"},
  };
  // A choice group keeps the keyboard, and its arrows move the choice.
  ASSERT_TRUE(ShowStep(22, 14)) << Shown();
  ASSERT_TRUE(TabUntil([] { return KeyboardAt("RadioGroup3"); }, 40)) << "the View group never gets the focus";
  MaximiseByTheManager(true);
  if (HasFatalFailure()) return;
  MaximiseByTheManager(false);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(PumpUntil([] { return KeyboardAt("RadioGroup3"); })) << "restored, the keyboard left the View group";
  vclxinput::Press("Down");
  EXPECT_TRUE(PumpUntil([] {
    auto* view = OnPage<TRadioGroup>("RadioGroup3");
    return view != nullptr && view->ItemIndex() == 1;
  }));
  CurrentDepreciationKind = 181;  // the pool's block
  // Where the keys go in the control that has them (for a failure's message).
  std::string caret;
  const auto noteCaret = [&caret](const char* when) {
    TWinControl* focused = FrameWnd->FocusedControl();
    auto* edit = dynamic_cast<TCustomEdit*>(focused);
    caret += std::string("; ") + when + ": " + (focused != nullptr ? focused->Name() : "nothing");
    if (edit != nullptr) caret += " \"" + edit->Text() + "\" at " + std::to_string(edit->SelStart());
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    caret.clear();
    ASSERT_TRUE(ShowStep(c.section, c.step)) << Shown();
    c.enter();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(PumpUntil([&] { return KeyboardAt(c.control); }));
    noteCaret("entered");
    MaximiseByTheManager(true);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(PumpUntil([&] { return KeyboardAt(c.control); })) << "maximised, the keyboard went elsewhere";
    noteCaret("maximised");
    vclxinput::Type(c.maximised);
    vclxinput::Settle();
    MaximiseByTheManager(false);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(PumpUntil([&] { return KeyboardAt(c.control); })) << "restored, the keyboard went elsewhere";
    noteCaret("restored");
    vclxinput::Type(c.restored);
    vclxinput::Settle();
    EXPECT_TRUE(PumpUntil([&] { return c.result() == c.expected; })) << c.result() << caret;
    c.putRight();
  }
  CurrentDepreciationKind = 0;

  // (The payers' rows are left unfinished: the walk ends on their page.)
}

// A new asset's life typed and the question it opens answered Yes by the
// keys, then the window maximised and restored by the window manager: Yes is
// still ticked, both answers open while the life is given, the rate worked
// out and locked, and the keyboard on Yes, whose Space unticks it.
TEST_F(InterviewAtTheDisplay, TheNewLifeAnsweredStaysAnsweredWhenTheWindowIsMaximisedAndRestored) {
  if (!vclxinput::AWindowManagerRuns()) GTEST_SKIP() << "only a window manager maximises a window";
  StartANewReturn();
  CurrentDepreciationKind = 181;
  ASSERT_TRUE(ShowStep(17, 7)) << Shown();
  TypeInto(OnPage("edDesc"), "Laptop");
  TypeInto(OnPage("edEffLife"), "5");
  vclxinput::Press("Tab");
  ASSERT_TRUE(PumpUntil([] { return KeyboardAt("cbNewEffLifeYes"); }));
  vclxinput::Press("space");
  const auto answered = [] {
    auto* yes = OnPage<TCheckBox>("cbNewEffLifeYes");
    auto* no = OnPage<TCheckBox>("cbNewEffLifeNo");
    auto* rate = OnPage<TTaxEdit>("edRate");
    return yes != nullptr && no != nullptr && rate != nullptr && yes->Checked() && yes->Enabled() && !no->Checked() &&
           no->Enabled() && !rate->Enabled() && rate->Text() == "20.00%" && KeyboardAt("cbNewEffLifeYes");
  };
  ASSERT_TRUE(PumpUntil(answered)) << "Yes is not ticked";
  MaximiseByTheManager(true);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(PumpUntil(answered)) << "maximised, the answer changed";
  MaximiseByTheManager(false);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(PumpUntil(answered)) << "restored, the answer changed";
  vclxinput::Press("space");
  EXPECT_TRUE(PumpUntil([] { return !OnPage<TCheckBox>("cbNewEffLifeYes")->Checked(); })) << "Space did not untick";
  CurrentDepreciationKind = 0;
}

// An amount refused by its column's range, and the window restored while the
// refusal's box shows: the interview takes the window's size under the box,
// and once it is answered the user is still in the cell with what they
// typed, which is checked again as they leave it.
TEST_F(InterviewAtTheDisplay, ARefusedAmountKeepsTheUserInItsCellWhileTheWindowIsRestored) {
  if (!vclxinput::AWindowManagerRuns()) GTEST_SKIP() << "only a window manager maximises a window";
  StartANewReturn();
  MaximiseByTheManager(true);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(ShowStep(16, 2)) << Shown();
  auto* grid = OnPage<TXGrid>("XGrid1");
  ASSERT_NE(grid, nullptr);
  ClickInCell(grid, 0, 1, 10);
  ASSERT_TRUE(PumpUntil([&] { return KeyboardAt("XGrid1"); }));
  vclxinput::Type("Acme");
  vclxinput::Press("Tab");
  vclxinput::Press("Tab");
  vclxinput::Press("Tab");
  vclxinput::Press("Tab");
  ASSERT_TRUE(PumpUntil([&] { return grid->Col() == 4 && grid->Row() == 1; })) << grid->Col();
  vclxinput::Type("9999999.99");
  vclxinput::Settle();
  const int maximisedWidth = FrameWnd->Width();
  Fl_Window* main_window = vclfltk::WindowOf(MainForm);
  std::string message;
  int widthUnderTheBox = 0;
  std::string headingUnderTheBox = "never seen";
  std::string restoring = "not looked at";  // where the restore stood when last looked at
  vclxinput::Script box;
  box.Step(
         "the refusal's box", [&] { return BoxReady("OK", &message); },
         [&] { vclxinput::AskToMaximise(main_window, false); })
      .Step(
          "the interview restored under the box",
          [&] {
            widthUnderTheBox = FrameWnd->Width();
            headingUnderTheBox = Heading();
            const bool held = vclxinput::ShownMaximised(main_window);
            const int shown = vclfltk::WindowOf(FrameWnd)->w();
            restoring = "held maximised " + std::to_string(held) + ", main form's state " +
                        std::to_string(static_cast<int>(MainForm->WindowState)) + ", interview " +
                        std::to_string(FrameWnd->Width()) + " wide of " + std::to_string(maximisedWidth) +
                        ", its window " + std::to_string(shown) + " for " + std::to_string(FrameWnd->ClientWidth());
            return !held && MainForm->WindowState == wsNormal && FrameWnd->Width() < maximisedWidth &&
                   shown == FrameWnd->ClientWidth();
          },
          [] { vclxinput::Press("Return"); });
  box.Start();
  vclxinput::Press("Tab");
  ASSERT_TRUE(PumpUntil([&] { return box.Finished() && !DialogBoxShown(); }))
      << "waiting for " << box.Waiting() << " (" << restoring << ")";
  ASSERT_EQ(box.Failed(), "");
  EXPECT_EQ(message, "Value must be between 0 and 9999999");
  EXPECT_LT(widthUnderTheBox, maximisedWidth);
  EXPECT_EQ(headingUnderTheBox, "") << "under the box";
  // The page made anew once the box was answered: the user is in the cell,
  // and the page's heading is drawn at its scale.
  ASSERT_TRUE(PumpUntil([] {
    auto* g = OnPage<TXGrid>("XGrid1");
    return g != nullptr && g->Col() == 4 && g->Row() == 1 && g->Cells(4, 1) == "9999999.99" && KeyboardAt("XGrid1");
  })) << "the user is no longer in the refused cell";
  EXPECT_EQ(Heading(), "");
  // Leaving it checks it again.
  vclxinput::Script again;
  again.Step(
      "the refusal's box again", [&] { return BoxButton("OK", &message) != nullptr; },
      [] { vclxinput::Press("Return"); });
  again.Start();
  vclxinput::Press("Tab");
  ASSERT_TRUE(PumpUntil([&] { return again.Finished() && !DialogBoxShown(); })) << "the cell was left unchecked";
  EXPECT_EQ(OnPage<TXGrid>("XGrid1")->Col(), 4);
}

// An amount past its column's range typed into the tax withheld of 1102 and
// 1302 and not left: Next by its letter, then by a click, shows the refusal,
// and once it is answered the page stays with the user in the cell and what
// they typed; put right, Next moves on with the amount in the page's total.
TEST_F(InterviewAtTheDisplay, NextOverARefusedAmountKeepsThePageAndTheAmount) {
  StartANewReturn();
  for (const auto& [section, total] : {std::pair{11, 64}, std::pair{13, 70}}) {
    const int page = section * 100 + 2;
    SCOPED_TRACE(page);
    TXGrid* grid = GridOfPage(section, 2);
    ASSERT_NE(grid, nullptr);
    ClickInCell(grid, 0, 1, 10);
    ASSERT_TRUE(PumpUntil([&] { return KeyboardAt("XGrid1") && grid->Col() == 0; }));
    vclxinput::Type("Acme");
    vclxinput::Press("Tab");
    vclxinput::Type("1000");
    vclxinput::Press("Tab");
    ASSERT_TRUE(PumpUntil([&] { return grid->Col() == 2 && grid->Row() == 1; })) << grid->Col();
    vclxinput::Type("123456789");
    ASSERT_TRUE(PumpUntil([&] { return grid->Cells(2, 1) == "123456789"; })) << grid->Cells(2, 1);
    const std::function<void()> presses[] = {[] { vclxinput::Press("n", false, true); },
                                             [] { ClickWhereShown(FrameWnd->BtnNext); }};
    for (const auto& press : presses) {
      std::string message;
      vclxinput::Script box;
      box.Step(
          "the refusal's box", [&] { return BoxReady("OK", &message); }, [] { vclxinput::Press("Return"); });
      box.Start();
      press();
      ASSERT_TRUE(PumpUntil([&] { return box.Finished() && !DialogBoxShown(); })) << "waiting for " << box.Waiting();
      EXPECT_EQ(message, "Value must be between 0 and 99999999");
      ASSERT_TRUE(PumpUntil([&] {
        auto* g = OnPage<TXGrid>("XGrid1");
        return Shown() == page && g == grid && g->Col() == 2 && g->Row() == 1 && KeyboardAt("XGrid1");
      })) << "the page "
          << Shown() << " shows";
      EXPECT_EQ(grid->Cells(2, 1), "123456789");
      EXPECT_EQ(grid->InplaceEditor()->Text(), "123456789");
    }
    // The keys go on where they were: the last digit taken back, and Next.
    vclxinput::Press("BackSpace");
    ASSERT_TRUE(PumpUntil([&] { return grid->Cells(2, 1) == "12345678"; })) << grid->Cells(2, 1);
    vclxinput::Press("n", false, true);
    ASSERT_TRUE(PumpUntil([&] { return Shown() != page; }));
    EXPECT_EQ(GetFieldVal(total, false), 12345678);
  }
}

// A grid entered from another control shows where the keys go: 2318's
// choice table, whose first three columns are fixed (the rows' names),
// entered by Ctrl+Shift+Tab from the losses table, has its editor over its
// first cell that takes typing, the caret blinking in it; 1102's tax
// withheld, clicked once its description is typed and the keyboard has gone
// on to the buttons, takes the keys typed next.
TEST_F(InterviewAtTheDisplay, AGridEnteredFromAnotherControlShowsWhereTheKeysGo) {
  StartANewReturn();
  TXGrid* choices = GridOfPage(23, 18);
  ASSERT_NE(choices, nullptr);
  ASSERT_TRUE(PumpUntil([] { return KeyboardAt("XGrid1"); }));
  vclxinput::Press("Tab", false, false, true);
  ASSERT_TRUE(PumpUntil([] { return KeyboardAt("XGrid2"); }));
  vclxinput::Press("Tab", true, false, true);
  ASSERT_TRUE(PumpUntil([] { return KeyboardAt("XGrid1"); }));
  ASSERT_TRUE(PumpUntil([&] { return choices->InplaceEditor() != nullptr && choices->InplaceEditor()->Focused(); }))
      << "the current cell (" << choices->Col() << ", " << choices->Row() << ") shows no editor";
  EXPECT_GE(choices->Col(), choices->FixedCols());
  // The caret shows in the cell: a pixel of the empty cell's editor turns dark.
  int x = 0;
  int y = 0;
  TInplaceEdit* editor = choices->InplaceEditor();
  Fl_Window* w = WindowOf(editor, &x, &y);
  ASSERT_NE(w, nullptr);
  const int left = w->x() + x - editor->Width() / 2;
  const int top = w->y() + y - editor->Height() / 2;
  EXPECT_TRUE(PumpUntil(
      [&] {
        for (const long c : vclxinput::ScreenColours(left, top, editor->Width(), editor->Height()))
          if (((c >> 16) & 0xFF) < 128 && ((c >> 8) & 0xFF) < 128 && (c & 0xFF) < 128) return true;
        return false;
      },
      5.0))
      << "no caret shows in the cell";

  TXGrid* payments = GridOfPage(11, 2);
  ASSERT_NE(payments, nullptr);
  ASSERT_TRUE(PumpUntil([] { return KeyboardAt("XGrid1"); }));
  vclxinput::Type("Acme");
  vclxinput::Press("Tab", false, false, true);
  ASSERT_TRUE(PumpUntil([] { return !KeyboardAt("XGrid1"); }));
  ClickInCell(payments, 2, 1, 10);
  ASSERT_TRUE(PumpUntil([&] { return KeyboardAt("XGrid1") && payments->Col() == 2 && payments->Row() == 1; }))
      << "the current cell is (" << payments->Col() << ", " << payments->Row() << ")";
  vclxinput::Type("55");
  EXPECT_TRUE(PumpUntil([&] { return payments->Cells(2, 1) == "55"; })) << payments->Cells(2, 1);
  EXPECT_EQ(payments->Cells(0, 1), "Acme");
}

// By the keyboard alone past the tables: Tab moves between a grid's cells
// and Ctrl+Tab leaves it, for 3804's kind of clothing, for 4402's "Schedule
// of Additional Information" (Space presses it: 4403), and for 2318's second
// table and its four choice buttons; on 1707 the life typed opens the
// new-life question, which Tab reaches next, Yes then No.
TEST_F(InterviewAtTheDisplay, TablesAndTheQuestionsTheyOpenAreReachedByKeysAlone) {
  StartANewReturn();
  const auto tab = [](bool ctrl, const std::string& to) {
    vclxinput::Press("Tab", false, false, ctrl);
    return PumpUntil([&] { return KeyboardAt(to); });
  };
  ASSERT_TRUE(ShowStep(38, 4)) << Shown();
  ASSERT_TRUE(PumpUntil([] { return KeyboardAt("XGrid1"); }));
  auto* grid = OnPage<TXGrid>("XGrid1");
  const int column = grid->Col();
  vclxinput::Press("Tab");
  ASSERT_TRUE(PumpUntil([&] { return grid->Col() != column; })) << "Tab moves within the table";
  EXPECT_TRUE(KeyboardAt("XGrid1"));
  ASSERT_TRUE(tab(true, "OccupationRadio")) << "Ctrl+Tab does not leave the table";
  vclxinput::Press("space");
  EXPECT_TRUE(PumpUntil([] { return OnPage<TRadioButton>("OccupationRadio")->Checked(); }));

  ASSERT_TRUE(ShowStep(44, 2)) << Shown();
  ASSERT_TRUE(PumpUntil([] { return KeyboardAt("XGrid1"); }));
  ASSERT_TRUE(tab(true, "SpeedButton2")) << "Ctrl+Tab does not reach the schedule's button";
  vclxinput::Press("space");
  EXPECT_TRUE(PumpUntil([] { return Shown() == 4403; })) << Shown();

  ASSERT_TRUE(ShowStep(23, 18)) << Shown();
  ASSERT_TRUE(PumpUntil([] { return KeyboardAt("XGrid1"); }));
  ASSERT_TRUE(tab(true, "XGrid2"));
  for (const char* button : {"ApplyLossBtn", "DeferBtn", "MethodBtn", "RestartBtn"})
    EXPECT_TRUE(tab(std::string(button) == "ApplyLossBtn", button)) << button << " is not reached";

  CurrentDepreciationKind = 181;
  ASSERT_TRUE(ShowStep(17, 7)) << Shown();
  TypeInto(OnPage("edDesc"), "Laptop");
  TypeInto(OnPage("edEffLife"), "5");
  EXPECT_TRUE(tab(false, "cbNewEffLifeYes")) << "Tab passes the question the life opened";
  vclxinput::Press("space");
  EXPECT_TRUE(PumpUntil([] { return OnPage<TCheckBox>("cbNewEffLifeYes")->Checked(); }));
  EXPECT_TRUE(tab(false, "cbNewEffLifeNo"));
  vclxinput::Press("Tab", true);
  EXPECT_TRUE(PumpUntil([] { return KeyboardAt("cbNewEffLifeYes"); })) << "Shift+Tab goes another way";
  CurrentDepreciationKind = 0;
}

}  // namespace

}  // namespace atthedisplay::interview_display_test

int main(int argc, char** argv) {
  return vclxinput::RunDisplayTests(argc, argv, "the interview's display test is", 240);
}
