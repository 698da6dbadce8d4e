// The program at a real display (Xvfb in the test run), used as a new user
// would: the mouse and the keyboard go through the X server, dialogs are the
// real ones. It starts in an empty folder, creates a new return, walks the
// welcome pages with Next, Prev, Yes and No, fills in the personal details,
// saves through the toolbar, is sized by the window manager and is closed
// through the main window's close box.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "platform/vcl/fltk/fltk_mirror.h"
#include "platform/vcl/fltk/testing/xinput.h"
#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/vcl.h"
#include "program/app/tests/atthedisplay.h"
#include "program/app/tests/calculatorwindow.h"
#include "program/engine/fieldstore.h"
#include "program/engine/navstate.h"
#include "program/engine/returnfile.h"
#include "program/engine/textutil.h"
#include "program/shell/childform.h"
#include "program/shell/framewnd.h"
#include "program/shell/mainform.h"
#include "program/shell/pages/pages.h"
#include "program/shell/preview.h"
#include "program/shell/printdialog.h"
#include "program/shell/savebox.h"
#include "program/shell/taxedit.h"
#include "program/shell/textlbl.h"

namespace atthedisplay::program_display_test {

namespace {

// The interview frame lies above the main window on the screen.
bool FrameAboveMainWindow() {
  vclxinput::Flush();
  return vclxinput::IsAbove(vclfltk::WindowOf(FrameWnd), vclfltk::WindowOf(MainForm));
}

TfrmSaveBox* SaveBoxShown() {
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (auto* box = dynamic_cast<TfrmSaveBox*>(Screen->Forms(i)); box != nullptr && box->Showing()) return box;
  return nullptr;
}

// How much of a picture is not its first pixel's colour (0 to 1).
double NotBackground(TBitmap* bmp) {
  const TColor first = bmp->Canvas()->Pixel(0, 0);
  int other = 0;
  int all = 0;
  for (int y = 0; y < bmp->Height(); y += 2)
    for (int x = 0; x < bmp->Width(); x += 2, ++all) other += bmp->Canvas()->Pixel(x, y) != first ? 1 : 0;
  return all == 0 ? 0.0 : static_cast<double>(other) / all;
}

class ProgramAtTheDisplay : public ProgramFixture {
 protected:
  // The program with the shell's own pages, and a new return created
  // through page 1: page 3 shows.
  static void StartANewReturn() {
    StartTheProgram({RegisterWelcomePages});
    if (!HasFatalFailure()) NameANewReturn("smith");
  }
};

TEST_F(ProgramAtTheDisplay, ANewUserCreatesAReturnSavesItResizesAndCloses) {
  // The splash, then two seconds later the first page: an empty folder
  // starts a new return.
  StartTheProgram({RegisterWelcomePages});
  {
    // The interview frame shows over the main window's client area, as the
    // model draws it (once both windows show and are drawn).
    const std::string png = root_ + "/first.png";
    auto frame = vcltest::Render(FrameWnd);
    const int side = (MainForm->Width() - MainForm->ClientWidth()) / 2;
    const int caption = MainForm->Height() - MainForm->ClientHeight() - side;
    const int fx = FrameWnd->Left() - (MainForm->Left() + side);
    const int fy = FrameWnd->Top() - (MainForm->Top() + caption);
    EXPECT_GT(fy, 30);  // below the toolbar
    TBitmap shot;
    int all = 0;
    double share = 0.0;
    auto shows_the_frame = [&] {
      if (!vclxinput::Settled(vclfltk::WindowOf(MainForm)) || !vclxinput::Settled(vclfltk::WindowOf(FrameWnd)))
        return false;
      if (!VclFltkScreenshot(png)) return false;
      shot.LoadFromFile(png);
      int same = 0;
      all = 0;
      for (int y = 0; y < frame->Height() && fy + y < shot.Height(); y += 3)
        for (int x = 0; x < frame->Width() && fx + x < shot.Width(); x += 3, ++all)
          same += shot.Canvas()->Pixel(fx + x, fy + y) == frame->Canvas()->Pixel(x, y) ? 1 : 0;
      share = all == 0 ? 0.0 : static_cast<double>(same) / all;
      return share > 0.98;
    };
    EXPECT_TRUE(PumpUntil(shows_the_frame)) << share;
    EXPECT_EQ(shot.Width(), MainForm->ClientWidth());
    EXPECT_EQ(shot.Height(), MainForm->ClientHeight());
    EXPECT_GT(NotBackground(&shot), 0.2);
    EXPECT_GT(all, 1000);
  }

  // A file name and a tax file number, typed; Next creates the return.
  TypeInto(OnPage("TaxEdit1"), "jones");
  auto* tfn_edit = OnPage<TTaxEdit>("TaxEdit2");
  {
    // A tax file number that is refused when the edit is left: Enter closes
    // the message, and the edit keeps the focus and takes the keys again.
    TypeInto(tfn_edit, "123");
    std::string refusal;
    vclxinput::Script refuse;
    refuse.Step(
        "the refusal", [&] { return BoxReady("OK", &refusal); }, [] { vclxinput::Press("Return"); });
    refuse.Start();
    ClickOn(OnPage("TaxEdit1"));
    ASSERT_TRUE(PumpUntil([&] { return refuse.Finished() && !DialogBoxShown(); }))
        << "waiting for " << refuse.Waiting();
    ASSERT_EQ(refuse.Failed(), "");
    EXPECT_EQ(refusal, "Invalid Tax File Number (TFN)");
    EXPECT_TRUE(tfn_edit->Focused());
    ASSERT_TRUE(PumpUntil([] { return vclxinput::HasFocus(vclfltk::WindowOf(FrameWnd)); }));
    vclxinput::Press("End");
    vclxinput::Press("Home", true);
    vclxinput::Type(kTfn);
    ASSERT_TRUE(PumpUntil([&] { return tfn_edit->Text() == kTfn; })) << tfn_edit->Text();
  }
  ClickOn(FrameWnd->BtnNext);
  ASSERT_TRUE(PumpUntil([] { return Shown() == 3; })) << Shown();
  EXPECT_TRUE(std::filesystem::exists(dir_ + "/JONES.TAX"));
  EXPECT_EQ(FilterChars(GetFieldStr(1), DigitChars()), kTfn);

  // Next and Prev, by the mouse and by the keyboard (Alt and the letter
  // the caption underlines).
  for (int expected : {4, 5}) {
    ClickOn(FrameWnd->BtnNext);
    ASSERT_TRUE(PumpUntil([expected] { return Shown() == expected; })) << Shown();
  }
  vclxinput::Press("n", false, true);
  ASSERT_TRUE(PumpUntil([] { return Shown() == 6; })) << Shown();
  ClickOn(FrameWnd->BtnPrev);
  ASSERT_TRUE(PumpUntil([] { return Shown() == 5; })) << Shown();
  for (int expected : {6, 7, 101, 102}) {
    ClickOn(FrameWnd->BtnNext);
    ASSERT_TRUE(PumpUntil([expected] { return Shown() == expected; })) << Shown();
  }

  // The personal details.
  TypeInto(OnPage("TitleComboBox1"), "doc");
  vclxinput::Press("Tab");
  TypeInto(OnPage("TaxEdit1"), "Jones");
  TypeInto(OnPage("TaxEdit2"), "Pat");
  TypeInto(OnPage("TaxEdit3"), "30/06/1970");
  ClickOn(OnPage<TRadioButton>("RadioButton1"));
  ASSERT_TRUE(PumpUntil([] { return OnPage<TRadioButton>("RadioButton1")->Checked(); }));
  ClickOn(FrameWnd->BtnNext);
  ASSERT_TRUE(PumpUntil([] { return Shown() == 103; })) << Shown();
  ClickOn(FrameWnd->BtnNext);
  ASSERT_TRUE(PumpUntil([] { return Shown() == 104; })) << Shown();
  TypeInto(OnPage("TaxEdit1"), "PO Box 12");
  TypeInto(OnPage("TaxEdit3"), "Hobart");
  TypeInto(OnPage("TaxEdit4"), "t");
  TypeInto(OnPage("TaxEdit5"), "7000");
  for (int expected : {105, 106}) {
    ClickOn(FrameWnd->BtnNext);
    ASSERT_TRUE(PumpUntil([expected] { return Shown() == expected; })) << Shown();
  }
  {
    // The spouse's dates: a date from outside the year is refused with a
    // message of two lines.
    TypeInto(OnPage("TaxEdit4"), "01/01/1999");
    TypeInto(OnPage("TaxEdit5"), "30/06/2001");
    std::string message;
    vclxinput::Script dates;
    dates.Step(
        "the date message", [&] { return BoxReady("OK", &message); }, [] { vclxinput::Press("Return"); });
    dates.Start();
    ClickOn(FrameWnd->BtnNext);
    ASSERT_TRUE(PumpUntil([&] { return dates.Finished() && !DialogBoxShown(); })) << "waiting for " << dates.Waiting();
    EXPECT_EQ(message,
              "If date from is entered then date from must\n" + std::string(17, ' ') + "be within the current year");
    EXPECT_EQ(Shown(), 106);
    EXPECT_TRUE(OnPage("TaxEdit4")->Focused());
    TypeInto(OnPage("TaxEdit4"), "");
    vclxinput::Press("End");
    vclxinput::Press("Home", true);
    vclxinput::Type("01/07/2000");
    ASSERT_TRUE(PumpUntil([] { return OnPage("TaxEdit4")->Text() == "01/07/2000"; })) << OnPage("TaxEdit4")->Text();
  }
  ClickOn(FrameWnd->BtnNext);
  ASSERT_TRUE(PumpUntil([] { return Shown() == 107; })) << Shown();
  // Yes and No.
  ASSERT_TRUE(FrameWnd->BtnYes->Visible());
  ClickOn(FrameWnd->BtnYes);
  ASSERT_TRUE(PumpUntil([] { return Shown() == 108; })) << Shown();
  ClickOn(FrameWnd->BtnNo);
  ASSERT_TRUE(PumpUntil([] { return Shown() == 201; })) << Shown();
  EXPECT_TRUE(FieldChecked(2));  // a resident

  // Save from the toolbar: the save box, then the question whether to
  // overwrite the file the new return was created in.
  ASSERT_TRUE(ReturnModified);
  ASSERT_TRUE(MainForm->SaveBtn->Visible());
  std::string question;
  vclxinput::Script save;
  save.Step(
          "the save box",
          [] { return SaveBoxShown() != nullptr && vclxinput::Settled(vclfltk::WindowOf(SaveBoxShown())); },
          [] { ClickOn(SaveBoxShown()->btnAction); })
      .Step(
          "the overwrite question",
          [&] { return BoxButton("Yes", &question) != nullptr && vclxinput::Settled(BoxButton("Yes")->window()); },
          [] { ClickBoxButton("Yes"); });
  save.Start();
  ClickOn(MainForm->SaveBtn);
  ASSERT_TRUE(PumpUntil([&] { return save.Finished() && SaveBoxShown() == nullptr && !DialogBoxShown(); }))
      << "waiting for " << save.Waiting();
  ASSERT_EQ(save.Failed(), "");
  EXPECT_EQ(question, "File exists - Overwrite?");
  // The toolbar's window took the click; the interview stays above it.
  EXPECT_TRUE(PumpUntil(FrameAboveMainWindow));
  EXPECT_FALSE(ReturnModified);
  EXPECT_EQ(MainForm->Caption(), "Morvane'2001 - " + dir_ + "/JONES.TAX");
  {
    // What was saved reads back with the tax file number.
    const std::string kept = GetFieldStr(7);
    ClearFieldStore();
    ASSERT_TRUE(LoadReturnFile(dir_ + "/JONES.TAX", TReturnKey(kTfn)));
    EXPECT_EQ(GetFieldStr(7), kept);
    EXPECT_EQ(GetFieldStr(7), "Jones");
    EXPECT_EQ(GetFieldStr(6), "DR");
    EXPECT_EQ(GetFieldStr(13), "Hobart");
    EXPECT_EQ(GetFieldStr(14), "TAS");
  }

  // The About box over the interview, closed with Enter: the interview stays
  // above the main window meanwhile and after, and has the keyboard again.
  {
    auto about_shown = []() -> TCustomForm* {
      for (int i = 0; i < Screen->FormCount(); ++i)
        if (Screen->Forms(i)->ClassName() == "TAboutForm" && Screen->Forms(i)->Showing()) return Screen->Forms(i);
      return nullptr;
    };
    vclxinput::Script about;
    about.Step(
        "the About box, with the interview above the main window",
        [&] {
          Fl_Window* w = about_shown() != nullptr ? vclfltk::WindowOf(about_shown()) : nullptr;
          return w != nullptr && vclxinput::Settled(w) && vclxinput::HasFocus(w) && FrameAboveMainWindow() &&
                 vclxinput::IsAbove(w, vclfltk::WindowOf(FrameWnd));
        },
        [&] { vclxinput::Press("Return"); });
    about.Start();
    ClickOn(MainForm->AboutBtn);
    ASSERT_TRUE(PumpUntil([&] { return about.Finished() && about_shown() == nullptr; }))
        << "waiting for " << about.Waiting();
    ASSERT_EQ(about.Failed(), "");
    EXPECT_TRUE(PumpUntil([] { return FrameWnd->Active() && vclxinput::HasFocus(vclfltk::WindowOf(FrameWnd)); }));
    EXPECT_TRUE(PumpUntil(FrameAboveMainWindow));
  }

  // The window manager sizes the main window: it stays 4:3, and the
  // interview frame follows it.
  Fl_Window* main_window = vclfltk::WindowOf(MainForm);
  ASSERT_NE(main_window, nullptr);
  const int chrome_w = MainForm->Width() - MainForm->ClientWidth();
  const int chrome_h = MainForm->Height() - MainForm->ClientHeight();
  // The window has taken the model's answer once its size is the model's.
  auto window_follows = [main_window] {
    return main_window->w() == MainForm->ClientWidth() && main_window->h() == MainForm->ClientHeight();
  };
  vclxinput::Resize(main_window, 900 - chrome_w, 560 - chrome_h);
  ASSERT_TRUE(PumpUntil([&] { return MainForm->Width() >= 700 && window_follows(); }))
      << MainForm->Width() << " x " << MainForm->Height();
  // 4:3 as the height gives it: its thirds make the width's quarters.
  EXPECT_EQ(MainForm->Width(), MainForm->Height() / 3 * 4) << MainForm->Width() << " x " << MainForm->Height();
  EXPECT_EQ(main_window->w(), MainForm->ClientWidth());
  EXPECT_EQ(main_window->h(), MainForm->ClientHeight());
  Fl_Window* frame_window = vclfltk::WindowOf(FrameWnd);
  ASSERT_NE(frame_window, nullptr);
  EXPECT_EQ(FrameWnd->Width(), MainForm->ClientWidth());
  EXPECT_EQ(FrameWnd->Height(), MainForm->ClientHeight() - 36);
  EXPECT_EQ(frame_window->w(), FrameWnd->ClientWidth());
  EXPECT_EQ(frame_window->h(), FrameWnd->ClientHeight());
  // The frame's buttons follow its right edge (Close as near it as the
  // frame's resource has it, in proportion).
  EXPECT_EQ(FrameWnd->BtnPanel->Width(), FrameWnd->ClientWidth());
  EXPECT_LE(FrameWnd->BtnPanel->Width() - (FrameWnd->BtnCancel->Left() + FrameWnd->BtnCancel->Width()),
            10 * FrameWnd->Width() / 628 + 1);
  // Never below 500 x 400.
  vclxinput::Resize(main_window, 200, 150);
  ASSERT_TRUE(PumpUntil([&] { return MainForm->Width() < 700 && window_follows(); }));
  EXPECT_GE(MainForm->Width(), 500);
  EXPECT_GE(MainForm->Height(), 400);
  EXPECT_EQ(MainForm->Width(), MainForm->Height() / 3 * 4) << MainForm->Width() << " x " << MainForm->Height();
  // The window manager learns the smallest size (less the model's frame,
  // which the window does not show).
  int least_w = 0;
  int least_h = 0;
  ASSERT_TRUE(vclxinput::MinimumSize(main_window, &least_w, &least_h));
  EXPECT_EQ(least_w, 500 - chrome_w);
  EXPECT_EQ(least_h, 400 - chrome_h);
  // From a larger size to 524 x 373, below the smallest height: the model
  // makes it 532 x 400, and the window takes that.
  vclxinput::Resize(main_window, 900 - chrome_w, 560 - chrome_h);
  ASSERT_TRUE(PumpUntil([] { return MainForm->Width() >= 700; })) << MainForm->Width() << " x " << MainForm->Height();
  vclxinput::Resize(main_window, 524 - chrome_w, 373 - chrome_h);
  ASSERT_TRUE(PumpUntil([main_window] {
    return MainForm->Height() == 400 && main_window->w() == MainForm->ClientWidth() &&
           main_window->h() == MainForm->ClientHeight();
  })) << MainForm->Width()
      << " x " << MainForm->Height() << ", window " << main_window->w() << " x " << main_window->h();
  EXPECT_EQ(MainForm->Width(), 532);
  // Sized back to the size it started with (a client area of 640 x 480), the
  // window gets that size.
  vclxinput::Resize(main_window, 640, 480);
  ASSERT_TRUE(PumpUntil([&] { return MainForm->Height() != 400 && window_follows(); }))
      << MainForm->Width() << " x " << MainForm->Height();
  EXPECT_EQ(main_window->w(), 640);
  EXPECT_EQ(main_window->h(), 480);
  EXPECT_EQ(MainForm->Width(), 640 + chrome_w);
  EXPECT_EQ(MainForm->Height(), 480 + chrome_h);

  // A change, then the close box: the save question, answered No; the
  // program ends.
  ClickOn(FrameWnd->BtnPrev);
  ASSERT_TRUE(PumpUntil([] { return Shown() == 108; })) << Shown();
  ClickOn(FrameWnd->BtnPrev);
  ASSERT_TRUE(PumpUntil([] { return Shown() == 107; })) << Shown();
  ClickOn(FrameWnd->BtnNo);  // not a resident after all
  ASSERT_TRUE(PumpUntil([] { return Shown() == 108; })) << Shown();
  ASSERT_TRUE(ReturnModified);
  std::string close_question;
  vclxinput::Script close;
  close.Step(
      "the save question",
      [&] { return BoxButton("No", &close_question) != nullptr && vclxinput::Settled(BoxButton("No")->window()); },
      [] { ClickBoxButton("No"); });
  close.Start();
  vclxinput::AskToClose(main_window);
  ASSERT_TRUE(PumpUntil([] { return Application->Terminated(); })) << "waiting for " << close.Waiting();
  ASSERT_EQ(close.Failed(), "");
  EXPECT_EQ(close_question, "Do you wish to save your current Tax Return?");
}

// A handler that raises (here the toolbar's Notes button, with the error
// that a popup menu raised for an item it could not find) ends nothing: its
// message shows in the error box, Enter closes it, the typing goes on where
// it was, and the return saved holds all that was typed.
TEST_F(ProgramAtTheDisplay, AHandlersErrorIsShownAndTheReturnIsSavedWithWhatWasTyped) {
  StartANewReturn();
  CurSection = 1;
  CurStep = 4;
  FrameWnd->ShowPage();
  ASSERT_TRUE(PumpUntil([] { return Shown() == 104; })) << Shown();
  auto* street = OnPage("TaxEdit1");
  TypeInto(street, "PO Box 12");
  MainForm->NotesBtn->OnClick = TNotifyEvent([](TObject*) {
    throw EDialogScriptError("Popup menu PaymentsMenu has no item \"6 - Pensions & allowances\" to choose");
  });
  std::string message;
  vclxinput::Script error;
  error.Step(
      "the error box", [&] { return BoxReady("OK", &message); }, [] { vclxinput::Press("Return"); });
  error.Start();
  ClickWhereShown(MainForm->NotesBtn);
  ASSERT_TRUE(PumpUntil([&] { return error.Finished() && !DialogBoxShown(); })) << "waiting for " << error.Waiting();
  ASSERT_EQ(error.Failed(), "");
  EXPECT_EQ(message, "Popup menu PaymentsMenu has no item \"6 - Pensions & allowances\" to choose.");
  EXPECT_FALSE(Application->Terminated());
  // The keys go on into the street, after what was typed.
  ASSERT_TRUE(PumpUntil([&] { return street->Focused() && vclxinput::HasFocus(vclfltk::WindowOf(FrameWnd)); }));
  vclxinput::Type("3");
  ASSERT_TRUE(PumpUntil([&] { return street->Text() == "PO Box 123"; })) << street->Text();

  vclxinput::Script save;
  save.Step(
          "the save box",
          [] { return SaveBoxShown() != nullptr && vclxinput::Settled(vclfltk::WindowOf(SaveBoxShown())); },
          [] { ClickOn(SaveBoxShown()->btnAction); })
      .Step(
          "the overwrite question", [] { return BoxReady("Yes"); }, [] { ClickBoxButton("Yes"); });
  save.Start();
  ClickWhereShown(MainForm->SaveBtn);
  ASSERT_TRUE(PumpUntil([&] { return save.Finished() && SaveBoxShown() == nullptr && !DialogBoxShown(); }))
      << "waiting for " << save.Waiting();
  ASSERT_EQ(save.Failed(), "");
  EXPECT_FALSE(ReturnModified);
  const int field = street->Tag;
  ClearFieldStore();
  ASSERT_TRUE(LoadReturnFile(dir_ + "/SMITH.TAX", TReturnKey(kTfn)));
  EXPECT_EQ(GetFieldStr(field), "PO Box 123");
}

// The save question answers the letters of its buttons: C cancels the
// close, N closes without saving.
TEST_F(ProgramAtTheDisplay, TheSaveQuestionAnswersTheLettersOfItsButtons) {
  StartANewReturn();
  ClickOn(FrameWnd->BtnNext);
  ASSERT_TRUE(PumpUntil([] { return Shown() == 4; })) << Shown();
  ReturnModified = true;
  Fl_Window* main_window = vclfltk::WindowOf(MainForm);
  ASSERT_NE(main_window, nullptr);
  for (const char* letter : {"c", "n"}) {
    SCOPED_TRACE(letter);
    std::string question;
    vclxinput::Script close;
    close.Step(
        "the save question", [&] { return BoxReady("Cancel", &question); }, [letter] { vclxinput::Type(letter); });
    close.Start();
    vclxinput::AskToClose(main_window);
    ASSERT_TRUE(PumpUntil([&] { return close.Finished() && !DialogBoxShown(); })) << "waiting for " << close.Waiting();
    ASSERT_EQ(close.Failed(), "");
    EXPECT_EQ(question, "Do you wish to save your current Tax Return?");
    if (std::string(letter) == "c") {
      vclxinput::Settle();
      EXPECT_FALSE(Application->Terminated());
      EXPECT_EQ(Shown(), 4);
    } else {
      EXPECT_TRUE(PumpUntil([] { return Application->Terminated(); }));
    }
  }
}

// The interview is part of the main window: the window manager's close on
// its window (Alt+F4 where a manager runs, its close request everywhere)
// does what the main window's close does, the save question; Cancel keeps
// the interview where it was, No ends the program. A modal window's close
// request (About) closes only that window.
TEST_F(ProgramAtTheDisplay, ClosingTheInterviewsWindowClosesTheMainWindow) {
  StartANewReturn();
  ClickOn(FrameWnd->BtnNext);
  ASSERT_TRUE(PumpUntil([] { return Shown() == 4; })) << Shown();
  ReturnModified = true;
  Fl_Window* frame_window = vclfltk::WindowOf(FrameWnd);
  ASSERT_NE(frame_window, nullptr);

  vclxinput::Script about;
  about.Step(
      "the About box", [] { return ReadyForKeys("TAboutForm"); },
      [] { vclxinput::AskToClose(vclfltk::WindowOf(ShownForm("TAboutForm"))); });
  about.Start();
  ClickOn(MainForm->AboutBtn);
  ASSERT_TRUE(PumpUntil([&] { return about.Finished() && ShownForm("TAboutForm") == nullptr; }))
      << "waiting for " << about.Waiting();
  vclxinput::Settle();
  EXPECT_FALSE(DialogBoxShown());
  EXPECT_TRUE(FrameWnd->Visible());

  const bool manager = vclxinput::AWindowManagerRuns();
  const char* const letters[] = {"c", "c", "n"};
  for (int round = 0; round < 3; ++round) {
    const char* letter = letters[round];
    // Alt+F4 first where a window manager takes it; then its close request.
    const bool alt_f4 = manager && round == 0;
    SCOPED_TRACE(std::string(alt_f4 ? "Alt+F4, " : "the close request, ") + letter);
    ASSERT_TRUE(PumpUntil([&] { return vclxinput::HasFocus(frame_window); }));
    std::string question;
    vclxinput::Script close;
    close.Step(
        "the save question", [&] { return BoxReady("Cancel", &question); }, [letter] { vclxinput::Type(letter); });
    close.Start();
    if (alt_f4)
      vclxinput::Press("F4", false, true);
    else
      vclxinput::AskToClose(frame_window);
    ASSERT_TRUE(PumpUntil([&] { return close.Finished() && !DialogBoxShown(); })) << "waiting for " << close.Waiting();
    ASSERT_EQ(close.Failed(), "");
    EXPECT_EQ(question, "Do you wish to save your current Tax Return?");
    if (std::string(letter) == "c") {
      vclxinput::Settle();
      EXPECT_FALSE(Application->Terminated());
      EXPECT_TRUE(FrameWnd->Visible());
      EXPECT_EQ(vclfltk::WindowOf(FrameWnd), frame_window);
      EXPECT_EQ(Shown(), 4);
    } else {
      EXPECT_TRUE(PumpUntil([] { return Application->Terminated(); }));
    }
  }
}

// After a modal window (About) and a modeless one (the preview) close, the
// interview takes the keys at once: Alt and a button's letter, and the
// first click on a button.
TEST_F(ProgramAtTheDisplay, TheInterviewTakesTheKeysAgainAfterAnotherWindowCloses) {
  StartANewReturn();
  for (int expected : {4, 5}) {
    ClickOn(FrameWnd->BtnNext);
    ASSERT_TRUE(PumpUntil([expected] { return Shown() == expected; })) << Shown();
  }
  vclxinput::Script about;
  about.Step(
      "the About box", [] { return ReadyForKeys("TAboutForm"); }, [] { vclxinput::Press("Return"); });
  about.Start();
  ClickOn(MainForm->AboutBtn);
  ASSERT_TRUE(PumpUntil([&] { return about.Finished() && ShownForm("TAboutForm") == nullptr; }))
      << "waiting for " << about.Waiting();
  ASSERT_EQ(about.Failed(), "");
  for (int expected : {4, 3}) {
    vclxinput::Press("p", false, true);
    ASSERT_TRUE(PumpUntil([expected] { return Shown() == expected; })) << "Alt+P after About: " << Shown();
  }

  // The print dialog, OK, the preview; the preview closed from its tool bar.
  ClickOn(FrameWnd->BtnNext);
  ASSERT_TRUE(PumpUntil([] { return Shown() == 4 && MainForm->PrintBtn->Visible(); })) << Shown();
  ClickWhereShown(MainForm->PrintBtn);
  ASSERT_TRUE(PumpUntil([] { return ReadyForKeys("TFormPrint"); })) << NotReadyBecause("TFormPrint");
  ClickWhereShown(dynamic_cast<TFormPrint*>(ShownForm("TFormPrint"))->OkBtn);
  ASSERT_TRUE(PumpUntil([] { return PreviewShown && ReadyForKeys("TPreviewForm"); }))
      << NotReadyBecause("TPreviewForm");
  // The preview shows in front of the interview, and stays there when clicked.
  auto preview_in_front = [] {
    vclxinput::Flush();
    return vclxinput::IsAbove(vclfltk::WindowOf(PreviewForm), vclfltk::WindowOf(FrameWnd));
  };
  EXPECT_TRUE(PumpUntil(preview_in_front));
  ClickWhereShown(PreviewForm->MaxPage);
  vclxinput::Settle();
  EXPECT_TRUE(PumpUntil(preview_in_front));
  ClickWhereShown(PreviewForm->BtnExit);
  ASSERT_TRUE(PumpUntil([] {
    return !PreviewShown && ShownForm("TPreviewForm") == nullptr && vclxinput::HasFocus(vclfltk::WindowOf(FrameWnd));
  })) << "the interview has not got the keyboard back";
  vclxinput::Press("n", false, true);
  ASSERT_TRUE(PumpUntil([] { return Shown() == 5; })) << "Alt+N after the preview: " << Shown();
  vclxinput::Press("p", false, true);
  ASSERT_TRUE(PumpUntil([] { return Shown() == 4; })) << Shown();

  // Again, and the first click on Next moves on.
  ClickWhereShown(MainForm->PrintBtn);
  ASSERT_TRUE(PumpUntil([] { return ReadyForKeys("TFormPrint"); })) << NotReadyBecause("TFormPrint");
  ClickWhereShown(dynamic_cast<TFormPrint*>(ShownForm("TFormPrint"))->OkBtn);
  ASSERT_TRUE(PumpUntil([] { return PreviewShown && ReadyForKeys("TPreviewForm"); }))
      << NotReadyBecause("TPreviewForm");
  ClickWhereShown(PreviewForm->BtnExit);
  ASSERT_TRUE(PumpUntil([] { return !PreviewShown && ShownForm("TPreviewForm") == nullptr; }));
  ClickWhereShown(FrameWnd->BtnNext);
  ASSERT_TRUE(PumpUntil([] { return Shown() == 5; })) << "the first click on Next after the preview: " << Shown();
}

// An error about a window that no longer exists (a window manager that
// quit) leaves the program running; a lost display connection ends it, the
// modified return saved first as the autosave would save it.
TEST_F(ProgramAtTheDisplay, AGoneWindowIsNoFaultAndALostDisplaySavesTheReturn) {
  StartANewReturn();
  ASSERT_FALSE(ReturnFileName.empty());
  vclxinput::AskAboutAGoneWindow();
  ClickOn(FrameWnd->BtnNext);
  ASSERT_TRUE(PumpUntil([] { return Shown() == 4; })) << Shown();

  SetFieldStr(7, "Brown", false);
  ReturnModified = true;
  std::cout.flush();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The program in a process of its own loses its display.
    vclfltk::OnDisplayLost([] { MainForm->SaveForLostDisplay(); });
    vclxinput::BreakTheConnection();
    for (int i = 0; i < 100; ++i) vclfltk::Pump(0.01);
    _exit(3);  // still running: the loss went unseen
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  ClearFieldStore();
  ASSERT_TRUE(LoadReturnFile(ReturnFileName, TReturnKey(kTfn)));
  EXPECT_EQ(GetFieldStr(7), "Brown");
}

// The estimate's "Tax Offsets used" line, clicked at the display on each
// part of its hot spot, shows the offsets page.
TEST_F(ProgramAtTheDisplay, TheEstimatesOffsetsLineOpensTheOffsetsPage) {
  StartANewReturn();
  auto show_estimate = [] {
    CurSection = 78;
    CurStep = 1;
    FrameWnd->ShowPage();
    return PumpUntil([] { return Shown() == 7801 && !OnPage<TTextLbl>("TextLbl1")->ScreenHotSpots().empty(); });
  };
  ASSERT_TRUE(show_estimate());
  const std::vector<THotSpot> spots = OnPage<TTextLbl>("TextLbl1")->ScreenHotSpots();
  for (const THotSpot& spot : spots) {
    SCOPED_TRACE(spot.left);
    ASSERT_TRUE(show_estimate());
    auto* label = OnPage<TTextLbl>("TextLbl1");
    int x = 0;
    int y = 0;
    Fl_Window* w = WindowOf(label, &x, &y);
    ASSERT_NE(w, nullptr);
    x += (spot.left + spot.right) / 2 - label->Width() / 2;
    y += (spot.top + spot.bottom) / 2 - label->Height() / 2;
    vclxinput::MoveTo(w, x, y);
    vclxinput::Settle();
    vclxinput::Click(w, x, y);
    EXPECT_TRUE(PumpUntil([] { return Shown() == 7802; })) << Shown();
  }
}

// On a machine set up by the project's script, the toolbar's Calculator
// finds a calculator of the desktop and opens it.
TEST_F(ProgramAtTheDisplay, TheCalculatorButtonOpensACalculator) {
  const std::string calculator = FindCalculator();
  ASSERT_FALSE(calculator.empty()) << "no calculator on PATH (scripts/install-deps installs xcalc, package x11-apps)";
  StartANewReturn();
  ASSERT_FALSE(ACalculatorWindowShows());
  // The toolbar's working buttons show once the welcome pages are passed.
  ClickOn(FrameWnd->BtnNext);
  ASSERT_TRUE(PumpUntil([] { return Shown() == 4 && MainForm->CalculBtn->Visible(); })) << Shown();
  ClickWhereShown(MainForm->CalculBtn);
  ASSERT_TRUE(PumpUntil([] { return MainForm->CalculatorProcess != 0; }));
  const auto process = static_cast<pid_t>(MainForm->CalculatorProcess);
  EXPECT_GT(MainForm->CalculatorInstance, 32);
  EXPECT_TRUE(PumpUntil(ACalculatorWindowShows)) << calculator << " showed no window";
  EXPECT_TRUE(PumpUntil([] { return MainForm->CalculBtn->Enabled(); }));
  // The calculator is the user's to close; the test closes the one it opened.
  kill(process, SIGTERM);
  int status = 0;
  EXPECT_EQ(waitpid(process, &status, 0), process);
}

// Maximised, the interview's window covers the screen: the calculator that
// the toolbar starts opens in front of it (the window manager raises the new
// window as it gives it the keyboard), and the interview does not take the
// keyboard back from it. The user maximises the window as users do, by a
// double click on its title bar, which gives the main window the keyboard
// to pass on to the interview, and clicks the toolbar's button at once,
// whether the interview has the keyboard yet or not.
TEST_F(ProgramAtTheDisplay, MaximisedTheCalculatorOpensInFrontOfTheInterview) {
  if (!vclxinput::AWindowManagerRuns()) GTEST_SKIP() << "only a window manager maximises a window";
  const std::string calculator = FindCalculator();
  ASSERT_FALSE(calculator.empty()) << "no calculator on PATH (scripts/install-deps installs xcalc, package x11-apps)";
  StartANewReturn();
  ClickOn(FrameWnd->BtnNext);
  ASSERT_TRUE(PumpUntil([] { return Shown() == 4 && MainForm->CalculBtn->Visible(); })) << Shown();
  Fl_Window* main_window = vclfltk::WindowOf(MainForm);
  const int title_bar = -(MainForm->Height() - MainForm->ClientHeight()) / 4 - 4;
  vclxinput::Click(main_window, main_window->w() / 2, title_bar);
  vclxinput::Click(main_window, main_window->w() / 2, title_bar);
  ASSERT_TRUE(
      PumpUntil([&] { return vclxinput::ShownMaximised(main_window) && MainForm->WindowState == wsMaximized; }));
  ClickWhereShown(MainForm->CalculBtn);
  ASSERT_TRUE(PumpUntil([] { return MainForm->CalculatorProcess != 0; }));
  const auto process = static_cast<pid_t>(MainForm->CalculatorProcess);
  Fl_Window* frame_window = vclfltk::WindowOf(FrameWnd);
  EXPECT_TRUE(PumpUntil([frame_window] { return ACalculatorWindowLiesAbove(frame_window); }))
      << calculator << " showed no window in front";
  // It stays there: the program hands the keyboard back to none of its own
  // windows, and raises none over it, while the user works in the calculator
  // (here, for as long as the program's display loop turns a few hundred
  // times).
  EXPECT_TRUE(PumpUntil([] { return !vclfltk::ReturningKeyboard(); }));
  vclxinput::PumpFor(2.0);
  vclxinput::Settle();
  EXPECT_TRUE(ACalculatorWindowLiesAbove(frame_window)) << "the interview came in front of " << calculator;
  kill(process, SIGTERM);
  int status = 0;
  EXPECT_EQ(waitpid(process, &status, 0), process);
}

}  // namespace

}  // namespace atthedisplay::program_display_test

int main(int argc, char** argv) { return vclxinput::RunDisplayTests(argc, argv, "the program's display test is", 240); }
