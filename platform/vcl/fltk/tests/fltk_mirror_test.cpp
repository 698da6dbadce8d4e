// The display mirror on a real X display (Xvfb in the test run): input given
// to the windows reaches the model, dialogs are real, timers run on real
// time, and the screenshot shows what the model paints.
#include "platform/vcl/fltk/fltk_mirror.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/vcl/fltk/fltk_internal.h"
#include "platform/vcl/fltk/fltk_mirror_internal.h"
#include "platform/vcl/fltk/fltk_x11.h"
#include "platform/vcl/fltk/testing/xinput.h"
#include "platform/vcl/fltk/tests/fltk_mirror_testing.h"
#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/vcl.h"

namespace fltk_mirror_test {

namespace {

TEST_F(FltkMirror, WindowFollowsTheForm) {
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  EXPECT_STREQ(w->label(), "Mirror test");
  EXPECT_EQ(w->w(), form->ClientWidth());
  EXPECT_EQ(w->h(), form->ClientHeight());

  // The model changes: the window follows.
  form->SetCaption("Renamed @ & co");
  form->SetWidth(400);
  vclfltk::Pump(0);
  EXPECT_STREQ(w->label(), "Renamed @ & co");
  EXPECT_EQ(w->w(), form->ClientWidth());

  // The user sizes the window: the model follows (once a window manager has
  // answered the sizes asked of it so far).
  w->resize(w->x(), w->y(), 300, 150);
  EXPECT_TRUE(PumpUntil([&] { return form->ClientWidth() == 300 && form->ClientHeight() == 150; }))
      << form->ClientWidth() << "x" << form->ClientHeight();

  form->Hide();
  vclfltk::Pump(0);
  EXPECT_EQ(vclfltk::WindowOf(form), nullptr);
}

// A dialog offers neither minimise nor maximise; a sizeable window keeps them.
TEST_F(FltkMirror, DialogsOfferNoMinimiseOrMaximise) {
  constexpr long kResize = 2, kMinimize = 8, kMaximize = 16;
  form->SetBorderStyle(bsDialog);
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  long functions = vclfltk_internal::WindowFunctions(w);
  ASSERT_NE(functions, -1);
  EXPECT_EQ(functions & (kResize | kMinimize | kMaximize), 0);
  // A window manager takes the hint: it allows neither sizing nor maximising
  // (openbox still draws its maximise button, disabled, and keeps minimise
  // for every window that asks otherwise).
  const auto allows = [&](Fl_Window* window, const std::string& action) {
    const std::vector<std::string> actions = vclfltk_internal::AllowedActions(window);
    return std::find(actions.begin(), actions.end(), action) != actions.end();
  };
  const bool managed = vclfltk_internal::WindowManagerRunning();
  if (managed) {
    ASSERT_TRUE(PumpUntil([&] { return allows(w, "_NET_WM_ACTION_CLOSE") && !allows(w, "_NET_WM_ACTION_RESIZE"); }));
    EXPECT_FALSE(allows(w, "_NET_WM_ACTION_MAXIMIZE_HORZ"));
    EXPECT_FALSE(allows(w, "_NET_WM_ACTION_MAXIMIZE_VERT"));
  }
  form->Hide();
  vclfltk::Pump(0);

  form->SetBorderStyle(bsSizeable);
  w = ShowForm();
  ASSERT_NE(w, nullptr);
  functions = vclfltk_internal::WindowFunctions(w);
  EXPECT_EQ(functions & (kResize | kMinimize | kMaximize), kResize | kMinimize | kMaximize);
  if (managed) {
    EXPECT_TRUE(PumpUntil([&] { return allows(w, "_NET_WM_ACTION_MAXIMIZE_HORZ"); }));
  }
}

// A form shown maximised (the print preview) is held maximised by the
// window manager, and the model keeps the manager's size; restored, the
// window is smaller than the screen.
TEST_F(FltkMirror, AFormShownMaximisedIsHeldMaximised) {
  if (!vclfltk_internal::WindowManagerRunning()) GTEST_SKIP() << "only a window manager holds a window maximised";
  form->WindowState = wsMaximized;
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(PumpUntil([&] { return vclfltk_internal::HeldMaximised(w); }));
  EXPECT_TRUE(PumpUntil([&] { return w->w() == form->ClientWidth() && w->h() == form->ClientHeight(); }));
  EXPECT_EQ(form->WindowState, wsMaximized);
  form->Hide();
  vclfltk::Pump(0);
}

// A form shown maximised shows maximised from its first appearance: the
// window manager takes it on maximised, so that it never shows at the
// form's own size first and then grows under the user's pointer.
TEST_F(FltkMirror, AFormShownMaximisedShowsMaximisedFromTheFirst) {
  if (!vclfltk_internal::WindowManagerRunning()) GTEST_SKIP() << "only a window manager holds a window maximised";
  form->WindowState = wsMaximized;
  form->Show();
  vclfltk::Pump(0);
  Fl_Window* w = vclfltk::WindowOf(form);
  ASSERT_NE(w, nullptr);
  // As soon as it can be seen, without letting the program handle anything
  // meanwhile.
  int width = 0;
  int height = 0;
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!vclxinput::ViewableSize(w, &width, &height)) {
    ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the window never showed";
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Once the manager has done with it, the model following.
  ASSERT_TRUE(PumpUntil([&] {
    return vclxinput::Managed(w) && vclxinput::Settled(w) && w->w() == form->ClientWidth() &&
           w->h() == form->ClientHeight();
  }));
  int finalWidth = 0;
  int finalHeight = 0;
  ASSERT_TRUE(vclxinput::ViewableSize(w, &finalWidth, &finalHeight));
  EXPECT_EQ(width, finalWidth) << "the window showed at another width first";
  EXPECT_EQ(height, finalHeight) << "the window showed at another height first";
  form->Hide();
  vclfltk::Pump(0);
}

TEST_F(FltkMirror, InputReachesTheModelAndDialogsAreReal) {
  int greeted = 0;
  std::string shown;
  button->OnClick = TNotifyEvent([&](TObject*) {
    ShowMessage("Hello, " + edit->Text());
    ++greeted;
  });
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);

  // A click in the edit gives it the focus; keys type into it.
  InjectClick(w, edit->Left() + 20, edit->Top() + 10);
  ASSERT_TRUE(PumpUntil([&] { return form->FocusedControl() == edit; }));
  InjectText(w, "Ann Lee");
  InjectKey(w, FL_BackSpace, "\b");
  InjectText(w, "e!");
  InjectKey(w, 0xEB, "\xC3\xAB");  // a letter without a key of its own on a US keyboard
  ASSERT_TRUE(PumpUntil([&] { return edit->Text() == "Ann Lee!\xEB"; })) << edit->Text();

  // Tab moves the focus to the button; the click shows a real message box,
  // which Enter closes.
  InjectKey(w, FL_Tab, "\t");
  ASSERT_TRUE(PumpUntil([&] { return form->FocusedControl() == button; }));
  BoxAnswer answer;
  Fl::add_timeout(0.2, AnswerBox, &answer);
  InjectClick(w, button->Left() + 45, button->Top() + 14);
  ASSERT_TRUE(PumpUntil([&] { return greeted == 1; }));
  EXPECT_EQ(answer.text, "Hello, Ann Lee!\xC3\xAB");  // UTF-8 on the display
  EXPECT_EQ(WindowLabelled(Application->Title), nullptr);
}

// The display settles though every turn of its loop outlasts the caret's
// blink, as on a loaded machine a turn that draws a large window does: the
// blink's timer, due again after each turn, is nothing to wait for.
TEST_F(FltkMirror, TheDisplaySettlesThoughEveryTurnOutlastsTheCaretsBlink) {
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  InjectClick(w, edit->Left() + 20, edit->Top() + 10);
  ASSERT_TRUE(PumpUntil([&] { return form->FocusedControl() == edit; }));  // its caret blinks
  // A control that paints slowly: longer than the caret shows or hides.
  struct SlowPicture : TGraphicControl {
    using TGraphicControl::TGraphicControl;
    void Paint() override {
      ++paints;
      usleep(600000);
    }
    int paints = 0;
  };
  auto* slow = new SlowPicture(form);
  slow->SetParent(form);
  slow->SetBounds(220, 32, 40, 24);
  vclxinput::Settle();
  EXPECT_LT(slow->paints, 20);
}

// The picture goes to the display as it is where the display's pixels are
// laid out as the picture's (through memory shared with the X server, or
// through the connection), converted elsewhere: all show the same.
TEST_F(FltkMirror, ScreenshotShowsWhatTheModelPaints) {
  edit->SetText("Painted text");
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  struct Path {
    const char* name;
    bool socket;
    bool converted;
  };
  for (const Path& path :
       {Path{"shared memory", false, false}, Path{"connection", true, false}, Path{"converted", false, true}}) {
    SCOPED_TRACE(path.name);
    vclfltk_internal::ForceSocketPuts(path.socket);
    vclfltk_internal::ForcePictureConversion(path.converted);
    w->redraw();
    vclfltk::Pump(0.05);
    TBitmap shot;
    ASSERT_TRUE(Screenshot(form, shot));
    ASSERT_EQ(shot.Width(), form->ClientWidth());
    ASSERT_EQ(shot.Height(), form->ClientHeight());
    const TColor first = shot.Canvas()->Pixel(0, 0);
    int other = 0;
    for (int y = 0; y < shot.Height(); y += 2)
      for (int x = 0; x < shot.Width(); x += 2) other += shot.Canvas()->Pixel(x, y) != first ? 1 : 0;
    EXPECT_GT(other, 100);
    auto model = vcltest::Render(form);
    EXPECT_LT(vcltest::PixelDifference(&shot, model.get(), 8), 0.001);
    // (The test display is the X server on this machine: it shares memory.)
    EXPECT_EQ(vclfltk_internal::PutsThroughSharedMemory(), !path.socket && !path.converted);
  }
  vclfltk_internal::ForceSocketPuts(false);
  vclfltk_internal::ForcePictureConversion(false);
}

// Pictures put one after another, in one batch of requests, through shared
// memory too small for both: the second waits until the X server has read
// the first before it takes its place, and each window shows its own.
TEST_F(FltkMirror, PicturesStagedInSharedMemoryEachShowTheirOwn) {
  // The screen is read over the windows as they were put, with nothing
  // handled meanwhile: a window manager's frames, which it draws and moves
  // meanwhile, may lie over them.
  if (vclfltk_internal::WindowManagerRunning()) GTEST_SKIP() << "read where no window manager draws";
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  TForm* other = CreateNew<TForm>(Application);
  other->SetBounds(form->Left() + form->Width() + 20, form->Top(), form->Width(), form->Height());
  other->Show();
  vclfltk::Pump(0);
  Fl_Window* ow = vclfltk::WindowOf(other);
  ASSERT_NE(ow, nullptr);
  ASSERT_TRUE(vclfltk_internal::WaitForExpose(w, 30.0));
  ASSERT_TRUE(vclfltk_internal::WaitForExpose(ow, 30.0));
  vclfltk_internal::SyncDisplay();
  const auto filled = [](Fl_Window* window, TColor colour) {
    auto bmp = std::make_unique<TBitmap>(window->w(), window->h());
    bmp->Canvas()->Brush()->SetColor(colour);
    bmp->Canvas()->FillRect(RECT{0, 0, window->w(), window->h()});
    return bmp;
  };
  const auto shows = [](Fl_Window* window, TColor colour) -> ::testing::AssertionResult {
    std::vector<unsigned char> rgb(static_cast<std::size_t>(window->w()) * window->h() * 3);
    if (!vclfltk_internal::ReadScreenOverWindow(window, rgb.data(), window->w(), window->h()))
      return ::testing::AssertionFailure() << "the screen was not read";
    RECT other{window->w(), window->h(), 0, 0};
    int count = 0;
    for (std::size_t i = 0; i < rgb.size(); i += 3)
      if (static_cast<TColor>(rgb[i] | (rgb[i + 1] << 8) | (rgb[i + 2] << 16)) != colour) {
        const int x = static_cast<int>(i / 3 % window->w());
        const int y = static_cast<int>(i / 3 / window->w());
        other = RECT{std::min<int>(other.left, x), std::min<int>(other.top, y), std::max<int>(other.right, x + 1),
                     std::max<int>(other.bottom, y + 1)};
        ++count;
      }
    if (count == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << count << " pixels of other colours within " << other.left << ","
                                         << other.top << "-" << other.right << "," << other.bottom
                                         << " of the window at " << window->x() << "," << window->y();
  };
  const std::size_t picture = static_cast<std::size_t>(w->w()) * static_cast<std::size_t>(w->h()) * 4;
  vclfltk_internal::SetSharedStageBytes(picture + picture / 2);
  for (const auto& [mine, its] : {std::pair{clLime, clNavy}, std::pair{clFuchsia, clSilver}}) {
    SCOPED_TRACE(static_cast<int>(mine));
    auto first = filled(w, mine);
    auto second = filled(ow, its);
    // Both put before any request reaches the server.
    w->make_current();
    vclfltk_internal::DrawFramePart(vclfltk_internal::PixelsOf(first.get()), 0, 0, w->w(), w->h());
    ow->make_current();
    vclfltk_internal::DrawFramePart(vclfltk_internal::PixelsOf(second.get()), 0, 0, ow->w(), ow->h());
    EXPECT_TRUE(vclfltk_internal::PutsThroughSharedMemory());
    vclfltk_internal::SyncDisplay();
    EXPECT_TRUE(shows(w, mine));
    EXPECT_TRUE(shows(ow, its));
  }
  vclfltk_internal::SetSharedStageBytes(0);
  other->Free();
}

TEST_F(FltkMirror, FormLaidOverAClientAreaShowsWhereTheModelPutsIt) {
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  // The client area lies inside the model's frame: the window shows it there,
  // once a window manager has placed it (while it takes the window into its
  // frame, the X server may report it elsewhere for a moment, and the model
  // follows each report).
  const int side = (form->Width() - form->ClientWidth()) / 2;
  const int caption = form->Height() - form->ClientHeight() - side;
  EXPECT_TRUE(PumpUntil([&] {
    return vclfltk_internal::ShownWhereReported(w) && w->x() == form->Left() + side && w->y() == form->Top() + caption;
  })) << w->x()
      << "," << w->y() << " for " << form->Left() + side << "," << form->Top() + caption;
  EXPECT_EQ(form->Left(), 40);
  EXPECT_EQ(form->Top(), 40);

  // A borderless form over the lower part of the client area, as a program
  // lays a pane of its own over its main window.
  TForm* pane = CreateNew<TForm>(Application);
  pane->SetBorderStyle(bsNone);
  pane->SetColor(clRed);
  pane->SetBounds(form->Left() + side, form->Top() + caption + 100, form->ClientWidth(), form->ClientHeight() - 100);
  pane->Show();
  vclfltk::Pump(0);
  Fl_Window* pw = vclfltk::WindowOf(pane);
  ASSERT_NE(pw, nullptr);
  ASSERT_TRUE(vclfltk_internal::WaitForExpose(pw, 30.0));
  EXPECT_TRUE(PumpUntil([&] { return pw->x() == w->x() && pw->y() == w->y() + 100; }))
      << pw->x() - w->x() << "," << pw->y() - w->y();

  // The screenshot of the form shows the pane over it (once a window manager
  // has stacked it there), and the form's own picture above the pane.
  TBitmap shot;
  auto pane_shows = [&] {
    if (!Screenshot(form, shot)) return false;
    return shot.Canvas()->Pixel(5, 100) == clRed && shot.Canvas()->Pixel(shot.Width() - 1, shot.Height() - 1) == clRed;
  };
  EXPECT_TRUE(PumpUntil(pane_shows));
  ASSERT_EQ(shot.Height(), form->ClientHeight());
  auto model = vcltest::Render(form);
  EXPECT_EQ(shot.Canvas()->Pixel(5, 99), model->Canvas()->Pixel(5, 99));
  EXPECT_EQ(shot.Canvas()->Pixel(button->Left() + 2, button->Top() + 2),
            model->Canvas()->Pixel(button->Left() + 2, button->Top() + 2));

  // The user moves the window: the model's form moves by as much.
  const int left = form->Left();
  const int top = form->Top();
  w->resize(w->x() + 30, w->y() + 20, w->w(), w->h());
  EXPECT_TRUE(PumpUntil([&] { return form->Left() == left + 30 && form->Top() == top + 20; }))
      << form->Left() - left << "," << form->Top() - top;
  pane->Free();
}

// Where a window stands, for a failure's message: as the toolkit has it, as
// the window system last reported it, and as the X server has it now.
std::string Standing(vclfltk_internal::FormWindow* window) {
  const auto place = [](int x, int y, int w, int h) {
    return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) + "x" + std::to_string(h);
  };
  const RECT r = window->Reported();
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  const bool viewable = vclxinput::ViewablePlace(window, &x, &y, &w, &h);
  return "at " + place(window->x(), window->y(), window->w(), window->h()) + ", reported " +
         place(r.left, r.top, r.right - r.left, r.bottom - r.top) + ", shown " +
         (viewable ? place(x, y, w, h) : std::string("nowhere"));
}

// The window system reported the window at the size it has, where it shows.
bool StandsWhereReported(vclfltk_internal::FormWindow* window) {
  const RECT r = window->Reported();
  return r.right - r.left == window->w() && r.bottom - r.top == window->h() &&
         vclfltk_internal::ShownWhereReported(window);
}

// A window manager that leaves the program's request to size a window as
// it was (it holds the window maximised down, not across, so the form stays
// a normal one): the form takes the size the window kept, once the manager
// has had time to answer, and the window stands where it is reported. (The
// manager holds it still: the request did not tell it, for a moment, that
// the window keeps one size alone, which would have made it let go.)
TEST_F(FltkMirror, AFormTakesTheSizeThatTheWindowManagerKeeps) {
  if (!vclfltk_internal::WindowManagerRunning()) GTEST_SKIP() << "only a window manager leaves a request as it was";
  auto* w = dynamic_cast<vclfltk_internal::FormWindow*>(ShowForm());
  ASSERT_NE(w, nullptr);
  const int shown = form->ClientHeight();
  vclxinput::AskToMaximise(w, true, false);
  ASSERT_TRUE(PumpUntil([&] { return form->ClientHeight() > shown && StandsWhereReported(w); }));
  const int held = form->ClientHeight();
  EXPECT_EQ(form->WindowState, wsNormal);
  form->SetBounds(form->Left(), form->Top(), form->Width(), form->Height() - 40);
  EXPECT_NE(form->ClientHeight(), held);
  EXPECT_TRUE(PumpUntil([&] { return form->ClientHeight() == held && w->h() == held && StandsWhereReported(w); }))
      << "the form is " << form->ClientHeight() << " high, its window " << w->h() << ", the manager's " << held;
}

// What a window that stays on top covers is left out when the window below
// is drawn whole (a main window maximised under the interview), and shows
// as the model paints it once uncovered: the covering window hidden, or
// moved away.
TEST_F(FltkMirror, WhatAWindowThatStaysOnTopCoveredShowsOnceUncovered) {
  form->SetColor(clYellow);
  edit->SetText("Under the pane");
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  TForm* pane = PaneOver(form->ClientHeight() / 4);
  pane->SetColor(clRed);
  const auto over_the_lower_part = [&] { LayOver(pane, form->ClientHeight() / 4); };
  auto* over = ShowPane(pane);
  auto* main = dynamic_cast<vclfltk_internal::FormWindow*>(w);
  ASSERT_NE(main, nullptr);
  ASSERT_NE(over, nullptr);
  ASSERT_TRUE(vclfltk_internal::WaitForExpose(over, 30.0));
  // Where no window manager tells of a window's place, a move by the
  // program is told of.
  form->SetBounds(form->Left() + 10, form->Top(), form->Width(), form->Height());
  over_the_lower_part();
  // What the screen shows over the form's window (not drawn anew for the
  // asking) is the model's picture of the form.
  const auto shows_the_model = [&] {
    vclfltk_internal::SyncDisplay();
    std::vector<unsigned char> rgb(static_cast<std::size_t>(main->w()) * main->h() * 3);
    if (!vclfltk_internal::ReadScreenOverWindow(main, rgb.data(), main->w(), main->h())) return false;
    auto model = vcltest::Render(form);
    if (model->Width() != main->w() || model->Height() != main->h()) return false;
    TBitmap shot(main->w(), main->h());
    for (int y = 0; y < main->h(); ++y)
      for (int x = 0; x < main->w(); ++x) {
        const unsigned char* p = rgb.data() + (static_cast<std::size_t>(y) * main->w() + x) * 3;
        shot.Canvas()->SetPixel(x, y, static_cast<TColor>(p[0] | (p[1] << 8) | (p[2] << 16)));
      }
    return vcltest::PixelDifference(&shot, model.get(), 8) < 0.001;
  };

  for (const bool hide : {true, false}) {
    SCOPED_TRACE(hide ? "hidden" : "moved away");
    ASSERT_TRUE(PumpUntil([&] {
      return StandsWhereReported(main) && StandsWhereReported(over) && over->y() == main->y() + main->h() / 4;
    }));
    ASSERT_TRUE(vclfltk_internal::WaitForExpose(over, 30.0));
    vclfltk::Pump(0.05);
    // The form grows under the pane: drawn whole, but for the part covered
    // (at most twice: a window manager may tell of the new size twice).
    const unsigned long long before = main->PixelsPutHere();
    form->SetBounds(form->Left(), form->Top(), form->Width() + 20, form->Height());
    ASSERT_TRUE(PumpUntil(
        [&] { return StandsWhereReported(main) && StandsWhereReported(over) && main->w() == form->ClientWidth(); }));
    vclfltk::Pump(0.05);
    EXPECT_LT(main->PixelsPutHere() - before,
              static_cast<unsigned long long>(main->w()) * static_cast<unsigned long long>(main->h()));
    if (hide) {
      pane->Hide();
    } else {
      pane->SetBounds(pane->Left(), pane->Top() + pane->Height() + 50, pane->Width(), pane->Height());
    }
    EXPECT_TRUE(PumpUntil(shows_the_model));
    over_the_lower_part();
    over = ShowPane(pane);
    ASSERT_NE(over, nullptr);
  }
  pane->Free();
}

// A window that stays on top and a window below it change in one turn (the
// interview over a main window being maximised): the window below leaves
// out what the one on top was asked to cover, before the window system
// reports it there.
TEST_F(FltkMirror, AWindowBelowLeavesOutWhatAWindowOnTopWasAskedToCover) {
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  // Over the lower `part` of the form's client area.
  const auto top_of = [&](double part) { return static_cast<int>(form->ClientHeight() * (1.0 - part)); };
  TForm* pane = PaneOver(top_of(0.25));
  pane->SetColor(clRed);
  auto* over = ShowPane(pane);
  auto* main = dynamic_cast<vclfltk_internal::FormWindow*>(w);
  ASSERT_NE(main, nullptr);
  ASSERT_NE(over, nullptr);
  const auto stands = [&] {
    return StandsWhereReported(main) && StandsWhereReported(over) && main->w() == form->ClientWidth() &&
           over->y() + over->h() == main->y() + main->h();
  };
  const auto where = [&] {
    return "the form " + Standing(main) + " for " + std::to_string(form->ClientWidth()) + " wide; the pane " +
           Standing(over);
  };
  ASSERT_TRUE(PumpUntil(stands)) << where();
  ASSERT_TRUE(vclfltk_internal::WaitForExpose(over, 30.0));
  vclfltk::Pump(0.05);

  const unsigned long long before = main->PixelsPutHere();
  form->SetBounds(form->Left(), form->Top(), form->Width() + 40, form->Height());
  LayOver(pane, top_of(0.75));
  ASSERT_TRUE(PumpUntil(stands)) << where();
  vclfltk::Pump(0.05);
  // A quarter of the form shows (at most twice); what the pane covered
  // before is three quarters. (A window manager may size a growing window
  // where it stood before it moves it, as openbox does, and the window below
  // is drawn for the place the pane is reported at meanwhile: the count is
  // the X server's alone.)
  if (!vclfltk_internal::WindowManagerRunning()) {
    const unsigned long long area =
        static_cast<unsigned long long>(main->w()) * static_cast<unsigned long long>(main->h());
    EXPECT_LE(main->PixelsPutHere() - before, area / 2);
  }
  // What shows of the form is the model's picture.
  TBitmap shot;
  ASSERT_TRUE(Screenshot(form, shot));
  auto model = vcltest::Render(form);
  ASSERT_EQ(shot.Width(), model->Width());
  ASSERT_LT(label->Top() + label->Height(), main->h() / 4);
  for (const POINT p : {POINT{2, 2}, POINT{label->Left() + 2, label->Top() + 2}, POINT{main->w() - 2, 2}})
    EXPECT_EQ(shot.Canvas()->Pixel(p.x, p.y), model->Canvas()->Pixel(p.x, p.y)) << p.x << "," << p.y;
  pane->Free();
}

TEST_F(FltkMirror, ModalFormGetsARealModalWindow) {
  TForm* ask = CreateNew<TForm>(Application);
  ask->SetCaption("Ask");
  ask->SetBounds(100, 100, 220, 120);
  auto* ok = new TButton(ask);
  ok->SetParent(ask);
  ok->SetBounds(20, 20, 80, 26);
  ok->SetCaption("OK");
  ok->ModalResult = mrOk;
  TModalResult result = mrNone;
  button->OnClick = TNotifyEvent([&](TObject*) { result = ask->ShowModal(); });
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  struct Press {
    TButton* ok;
    TForm* ask;
    bool pressed = false;
  } press{ok, ask};
  Fl::add_timeout(
      0.3,
      [](void* data) {
        auto* p = static_cast<Press*>(data);
        Fl_Window* m = vclfltk::WindowOf(p->ask);
        if (m == nullptr || Fl::modal() != m) return;
        InjectClick(m, p->ok->Left() + 10, p->ok->Top() + 10);
        p->pressed = true;
      },
      &press);
  InjectClick(w, button->Left() + 10, button->Top() + 10);
  ASSERT_TRUE(PumpUntil([&] { return result != mrNone; }));
  EXPECT_TRUE(press.pressed);
  EXPECT_EQ(result, mrOk);
  vclfltk::Pump(0);
  EXPECT_EQ(vclfltk::WindowOf(ask), nullptr);
}

TEST_F(FltkMirror, RunOnRealTimeUntilTheMainFormCloses) {
  Application->SetMainForm(form);
  const auto start = std::chrono::steady_clock::now();
  auto* timer = new TTimer(form);
  int ticks = 0;
  timer->SetInterval(20);
  // The fifth tick presses the close box of the main window.
  timer->SetOnTimer(TNotifyEvent([&](TObject*) {
    if (++ticks != 5) return;
    if (Fl_Window* w = vclfltk::WindowOf(form)) w->do_callback();
  }));
  EXPECT_EQ(VclFltkRun(), 0);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_TRUE(Application->Terminated());
  EXPECT_EQ(ticks, 5);
  // Five intervals of 20 ms on the real clock; a loaded machine may take
  // longer, never less.
  EXPECT_GE(seconds, 0.095);
}

// The columns where the window's picture differs from the model's: the
// caret, which the window draws over the model's picture. Empty when they agree.
std::vector<int> ColumnsOverThePicture(TForm* form, int* rows) {
  TBitmap shot;
  EXPECT_TRUE(Screenshot(form, shot));
  auto model = vcltest::Render(form);
  std::vector<int> columns;
  *rows = 0;
  for (int x = 0; x < shot.Width(); ++x) {
    int differ = 0;
    for (int y = 0; y < shot.Height(); ++y)
      differ += shot.Canvas()->Pixel(x, y) != model->Canvas()->Pixel(x, y) ? 1 : 0;
    if (differ > 0) {
      columns.push_back(x);
      *rows = std::max(*rows, differ);
    }
  }
  return columns;
}

TEST_F(FltkMirror, TheCaretStandsWhereTypingGoesAndBlinks) {
  edit->SetText("abc");
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  bool pressed = false;
  edit->OnMouseDown = TMouseEvent([&](TObject*, TMouseButton, TShiftState, int, int) { pressed = true; });
  vclxinput::Click(w, edit->Left() + 150, edit->Top() + 10);
  // (A window manager gives the window the keyboard when the click reaches it.)
  ASSERT_TRUE(PumpUntil([&] { return pressed && form->FocusedControl() == edit; }));
  vclxinput::Press("End");
  ASSERT_TRUE(PumpUntil([&] { return edit->SelStart() == 3 && edit->SelLength() == 0; }));

  // The caret shows (one column inside the edit, at the end of the text) and
  // hides: a blink takes about a second, a loaded display longer.
  auto watch = [&](int* column) {
    bool shown = false;
    bool hidden = false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!(shown && hidden) && std::chrono::steady_clock::now() < end) {
      vclfltk::Pump(0.05);
      int rows = 0;
      const std::vector<int> columns = ColumnsOverThePicture(form, &rows);
      if (columns.empty()) {
        hidden = true;
        continue;
      }
      EXPECT_EQ(columns.size(), 1u);
      EXPECT_GE(rows, 10);
      EXPECT_LE(rows, edit->Height());
      *column = columns.front();
      shown = true;
    }
    EXPECT_TRUE(shown);
    EXPECT_TRUE(hidden);
  };
  int at_end = -1;
  watch(&at_end);
  EXPECT_GT(at_end, edit->Left());
  EXPECT_LT(at_end, edit->Left() + edit->Width());

  vclxinput::Type("d");
  ASSERT_TRUE(PumpUntil([&] { return edit->Text() == "abcd"; }));
  int after = -1;
  watch(&after);
  TBitmap measure(1, 1);
  measure.Canvas()->SetFont(edit->Font());
  EXPECT_EQ(after - at_end, measure.Canvas()->TextWidth("d"));

  // Without the focus there is no caret.
  vclxinput::Click(w, button->Left() + 10, button->Top() + 10);
  ASSERT_TRUE(PumpUntil([&] { return form->FocusedControl() == button; }));
  vclfltk::Pump(0.05);
  int rows = 0;
  EXPECT_TRUE(ColumnsOverThePicture(form, &rows).empty());
}

// A key typed into an edit puts the edit's part of the picture to the
// display, not the window: what the mirror draws for it lies within a tenth
// of the window's pixels (the edit, and the caret's place in it).
TEST_F(FltkMirror, AKeyTypedIntoAnEditPutsTheEditAlone) {
  edit->SetText("1234");
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  vclxinput::Click(w, edit->Left() + 20, edit->Top() + 10);
  ASSERT_TRUE(PumpUntil([&] { return form->FocusedControl() == edit; }));
  vclxinput::Press("Home");
  vclxinput::Press("Right");
  vclxinput::Press("Right");
  ASSERT_TRUE(PumpUntil([&] { return edit->SelStart() == 2 && edit->SelLength() == 0; }));
  vclxinput::Settle();
  Fl::flush();
  const unsigned long long before = vclfltk_internal::PixelsPut();
  vclxinput::Type("7");
  ASSERT_TRUE(PumpUntil([&] { return edit->Text() == "12734"; }));
  vclxinput::Settle();
  Fl::flush();
  const unsigned long long put = vclfltk_internal::PixelsPut() - before;
  EXPECT_GT(put, 0u);
  EXPECT_LE(put * 10, static_cast<unsigned long long>(w->w()) * static_cast<unsigned long long>(w->h()));
}

TEST_F(FltkMirror, TheMouseOverAControlEntersItAndShowsItsHint) {
  std::vector<std::string> events;
  label->SetMessageHandler(CM_MOUSEENTER, [&](TMessage&) { events.push_back("enter label"); });
  label->SetMessageHandler(CM_MOUSELEAVE, [&](TMessage&) { events.push_back("leave label"); });
  button->SetMessageHandler(CM_MOUSEENTER, [&](TMessage&) { events.push_back("enter button"); });
  button->Hint = "Says hello|Shows a message box that greets you by name.";
  button->SetShowHint(true);
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  vclxinput::MoveTo(w, -20, -20);  // the pointer starts outside the window
  vclfltk::Pump(0.1);
  events.clear();

  vclxinput::MoveTo(w, label->Left() + 5, label->Top() + 5);
  ASSERT_TRUE(PumpUntil([&] { return events.size() == 1; }));
  vclxinput::MoveTo(w, button->Left() + 20, button->Top() + 10);
  ASSERT_TRUE(PumpUntil([&] { return events.size() == 3; }));
  EXPECT_EQ(events, (std::vector<std::string>{"enter label", "leave label", "enter button"}));

  // The hint shows after a pause, only its short part; the application cancels it.
  // (The hint is a window of its own, titled with its text.)
  auto other_windows = [w] {
    int n = 0;
    for (Fl_Window* x = Fl::first_window(); x != nullptr; x = Fl::next_window(x)) n += x != w ? 1 : 0;
    return n;
  };
  ASSERT_TRUE(PumpUntil([] { return WindowLabelled("Says hello") != nullptr; }));
  EXPECT_EQ(other_windows(), 1);
  Application->CancelHint();
  ASSERT_TRUE(PumpUntil([&] { return other_windows() == 0; }));

  // A control without a hint (nor a parent with one) shows none.
  vclxinput::MoveTo(w, edit->Left() + 20, edit->Top() + 10);
  PumpFor(1.2);
  EXPECT_EQ(other_windows(), 0);
  EXPECT_EQ(events.size(), 3u);  // the edit has no handler; the button got no second enter
}

TEST_F(FltkMirror, ADroppedDownComboBoxShowsItsListWhichTheMouseChoosesFrom) {
  auto* combo = new TComboBox(form);
  combo->SetParent(form);
  combo->SetBounds(220, 32, 120, 24);
  combo->TabStop = true;
  for (const char* title : {"Mr", "Mrs", "Ms", "Dr", "Rev"}) combo->Items()->Add(title);
  std::vector<std::string> changes;
  combo->OnChange = TNotifyEvent([&](TObject*) { changes.push_back(combo->Text()); });
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  const int list_top = combo->Top() + combo->Height();
  const int list_h = 5 * combo->ItemHeight + 2;
  // The window's picture below the box: the model's, or the list over it.
  auto list_shows = [&] {
    int rows = 0;
    for (int x : ColumnsOverThePicture(form, &rows))
      if (x >= combo->Left() && x < combo->Left() + combo->Width() && rows >= list_h - 4) return true;
    return false;
  };
  auto picture_is_the_models = [&] {
    int rows = 0;
    return ColumnsOverThePicture(form, &rows).empty();
  };

  // The arrow drops the list down; a click on an item chooses it.
  vclxinput::Click(w, combo->Left() + combo->Width() - 8, combo->Top() + 12);
  ASSERT_TRUE(PumpUntil([&] { return combo->DroppedDown(); }));
  ASSERT_TRUE(PumpUntil(list_shows));
  vclxinput::Click(w, combo->Left() + 30, list_top + 1 + 3 * combo->ItemHeight + 8);
  ASSERT_TRUE(PumpUntil([&] { return !combo->DroppedDown(); }));
  EXPECT_EQ(combo->ItemIndex(), 3);
  EXPECT_EQ(changes, std::vector<std::string>{"Dr"});
  EXPECT_TRUE(PumpUntil(picture_is_the_models));

  // The keys move the box's item while the list is down, and the list
  // follows; a press elsewhere closes it without a choice.
  vclxinput::Click(w, combo->Left() + combo->Width() - 8, combo->Top() + 12);
  ASSERT_TRUE(PumpUntil([&] { return combo->DroppedDown(); }));
  vclxinput::Press("Down");
  ASSERT_TRUE(PumpUntil([&] { return combo->ItemIndex() == 4; }));
  ASSERT_TRUE(PumpUntil(list_shows));
  vclxinput::Click(w, 5, form->ClientHeight() - 5);
  ASSERT_TRUE(PumpUntil([&] { return !combo->DroppedDown(); }));
  EXPECT_EQ(combo->ItemIndex(), 4);
  EXPECT_EQ(changes, (std::vector<std::string>{"Dr", "Rev"}));
  EXPECT_TRUE(PumpUntil(picture_is_the_models));
}

// A letter typed into a list-only box chooses the next item it begins, with
// the list dropped down as with it closed; the list stays down.
TEST_F(FltkMirror, ALetterChoosesInADroppedDownList) {
  auto* combo = new TComboBox(form);
  combo->SetParent(form);
  combo->SetBounds(220, 32, 120, 24);
  combo->SetStyle(csDropDownList);
  combo->TabStop = true;
  for (const char* title : {"Mr", "Mrs", "Ms", "Dr", "Rev"}) combo->Items()->Add(title);
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  vclxinput::Click(w, combo->Left() + combo->Width() - 8, combo->Top() + 12);
  ASSERT_TRUE(PumpUntil([&] { return combo->DroppedDown(); }));
  // The list as the window shows it marks the item chosen.
  const int list_top = combo->Top() + combo->Height();
  auto marked = [&](int item) {
    TBitmap shot;
    if (!Screenshot(form, shot)) return false;
    const int y = list_top + 2 + item * combo->ItemHeight;  // above the item's text
    return ColorToRGB(shot.Canvas()->Pixel(combo->Left() + 4, y)) == ColorToRGB(clHighlight);
  };
  vclxinput::Type("d");
  ASSERT_TRUE(PumpUntil([&] { return combo->ItemIndex() == 3; })) << combo->ItemIndex();
  EXPECT_TRUE(combo->DroppedDown());
  EXPECT_TRUE(PumpUntil([&] { return marked(3); }));
  // The pointer over the list marks the item under it, and the window puts
  // the list's part alone (the picture under it and the list over it); a
  // letter typed then still chooses, and the list marks the item chosen.
  vclxinput::Settle();
  Fl::flush();
  const unsigned long long before = vclfltk_internal::PixelsPut();
  vclxinput::MoveTo(w, combo->Left() + 30, list_top + 1 + combo->ItemHeight / 2);
  ASSERT_TRUE(PumpUntil([&] {
    Fl::flush();
    return vclfltk_internal::PixelsPut() > before;
  }));
  vclxinput::Settle();
  Fl::flush();
  EXPECT_LE(vclfltk_internal::PixelsPut() - before,
            2ull * static_cast<unsigned long long>(combo->Width()) * (5 * combo->ItemHeight + 2));
  ASSERT_TRUE(PumpUntil([&] { return marked(0); }));
  vclxinput::Type("r");
  ASSERT_TRUE(PumpUntil([&] { return combo->ItemIndex() == 4; })) << combo->ItemIndex();
  EXPECT_TRUE(PumpUntil([&] { return marked(4) && !marked(0); }));
  vclxinput::Press("Return");
  ASSERT_TRUE(PumpUntil([&] { return !combo->DroppedDown(); }));
  EXPECT_EQ(combo->Text(), "Rev");
}

TEST_F(FltkMirror, AFormThatStaysOnTopStaysAboveTheMainWindow) {
  Application->SetMainForm(form);
  TForm* pane = CreateNew<TForm>(Application);
  pane->FormStyle = fsStayOnTop;
  pane->SetBorderStyle(bsNone);
  pane->SetBounds(60, 80, 200, 100);
  TForm* plain = CreateNew<TForm>(Application);
  plain->SetBounds(300, 300, 100, 100);
  pane->Show();  // shown before the main window: still kept above it
  plain->Show();
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  vclfltk::Pump(0);
  ASSERT_NE(vclfltk::WindowOf(pane), nullptr);
  ASSERT_NE(vclfltk::WindowOf(plain), nullptr);
  EXPECT_TRUE(vclxinput::IsTransientFor(vclfltk::WindowOf(pane), w));
  EXPECT_FALSE(vclxinput::IsTransientFor(vclfltk::WindowOf(plain), w));
  // (A window manager stacks the windows it maps a moment later.)
  auto pane_above = [&] {
    vclxinput::Flush();
    return vclxinput::IsAbove(vclfltk::WindowOf(pane), w);
  };
  EXPECT_TRUE(PumpUntil(pane_above));

  // A click on the main window raises it; the pane goes above it again
  // (also where no window manager keeps it there).
  bool pressed = false;
  form->OnMouseDown = TMouseEvent([&](TObject*, TMouseButton, TShiftState, int, int) { pressed = true; });
  vclxinput::Click(w, w->w() - 5, 5);
  ASSERT_TRUE(PumpUntil([&] { return pressed && form->Active(); }));
  EXPECT_TRUE(PumpUntil(pane_above));
  pane->Free();
  plain->Free();
}

TEST_F(FltkMirror, TheWheelAndTheBarScrollAMemo) {
  auto* memo = new TMemo(form);
  memo->SetParent(form);
  memo->SetBounds(120, 70, 200, 100);
  memo->ScrollBars = ssVertical;
  for (int i = 0; i < 40; ++i) memo->Lines()->Add("note " + std::to_string(i));
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  auto first = [memo] { return static_cast<int>(memo->Perform(EM_GETFIRSTVISIBLELINE, 0, 0)); };
  vclxinput::Wheel(w, memo->Left() + 50, memo->Top() + 50, 2);
  ASSERT_TRUE(PumpUntil([&] { return first() == 6; })) << first();
  vclxinput::Wheel(w, memo->Left() + 50, memo->Top() + 50, -1);
  ASSERT_TRUE(PumpUntil([&] { return first() == 3; })) << first();
  // The bar's lower arrow.
  vclxinput::Click(w, memo->Left() + memo->Width() - 10, memo->Top() + memo->Height() - 10);
  ASSERT_TRUE(PumpUntil([&] { return first() == 4; })) << first();
  // The picture shows the lines from there.
  vclfltk::Pump(0.05);
  TBitmap shot;
  ASSERT_TRUE(Screenshot(form, shot));
  auto model = vcltest::Render(form);
  EXPECT_LT(vcltest::PixelDifference(&shot, model.get(), 8), 0.001);
}

// A picture whose painting raises while `fails` is set.
class FailingPicture : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  bool fails = false;
  int painted = 0;

 protected:
  void Paint() override {
    if (fails) throw std::runtime_error("The picture cannot be drawn");
    ++painted;
    Canvas()->Brush()->SetColor(clNavy);
    Canvas()->FillRect(ClientRect());
  }
};

// Whatever a handler raises, from whatever the display hands on (a key, a
// click, the close box, a timer, a posted message, the window manager's
// sizing, the idle time, a paint), the display's loop shows its message in
// the error box and goes on: Enter closes the box, the form stays and takes
// the keys again. A paint that keeps failing shows its error once.
TEST_F(FltkMirror, NoHandlersExceptionEndsTheDisplaysLoop) {
  constexpr UINT WM_BREAK = WM_USER + 11;
  form->SetBorderStyle(bsSizeable);
  auto* picture = new FailingPicture(form);
  picture->SetParent(form);
  picture->SetBounds(250, 10, 40, 40);
  auto* timer = new TTimer(form);
  timer->SetEnabled(false);
  timer->SetInterval(30);
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  vclxinput::Click(w, edit->Left() + 20, edit->Top() + 10);
  ASSERT_TRUE(PumpUntil([&] { return form->FocusedControl() == edit && vclxinput::HasFocus(w); }));
  bool armed = false;
  // Each handler raises once, when armed.
  const auto raise_once = [&armed](const std::function<void()>& raise) {
    if (!armed) return;
    armed = false;
    raise();
  };
  form->SetMessageHandler(WM_BREAK,
                          [&](TMessage&) { raise_once([] { throw EListError("List index out of bounds (9)"); }); });
  struct Event {
    std::string kind;
    std::string message;           // as the error box shows it
    std::function<void()> happen;  // as the user (or the system) makes it happen
  };
  const std::vector<Event> events = {
      {"a key", "The key cannot be taken.",
       [&] {
         edit->OnKeyPress = TKeyPressEvent([&](TObject*, char& key) {
           if (key == '!') raise_once([] { throw std::runtime_error("The key cannot be taken"); });
         });
         vclxinput::Type("!");
       }},
      {"a click", "Popup menu Menu1 has no item \"6 - Pensions & allowances\" to choose.",
       [&] {
         button->OnClick = TNotifyEvent([&](TObject*) {
           raise_once([] {
             throw EDialogScriptError("Popup menu Menu1 has no item \"6 - Pensions & allowances\" to choose");
           });
         });
         vclxinput::Click(w, button->Left() + 10, button->Top() + 10);
       }},
      {"the close box", "The program met an unexpected error.",
       [&] {
         form->OnCloseQuery = TCloseQueryEvent([&](TObject*, bool&) { raise_once([] { throw 7; }); });
         vclxinput::AskToClose(w);
       }},
      {"a timer", "Division by zero.",
       [&] {
         timer->SetOnTimer(TNotifyEvent([&](TObject*) {
           timer->SetEnabled(false);
           raise_once([] { throw Exception("Division by zero"); });
         }));
         timer->SetEnabled(true);
       }},
      {"a posted message", "List index out of bounds (9)", [&] { PostMessage(form->Handle(), WM_BREAK, 0, 0); }},
      {"the window's sizing", "The size cannot be taken.",
       [&] {
         form->OnResize =
             TNotifyEvent([&](TObject*) { raise_once([] { throw std::length_error("The size cannot be taken"); }); });
         vclxinput::Resize(w, w->w() + 30, w->h() + 20);
       }},
      {"the idle time", "Idle work failed.",
       [&] {
         Application->OnIdle = TNotifyEvent([&](TObject*) { raise_once([] { throw Exception("Idle work failed"); }); });
       }},
      {"a paint", "The picture cannot be drawn.",
       [&] {
         picture->fails = true;
         picture->painted = 0;
         picture->Invalidate();
         vclfltk_internal::MarkDirty();
       }},
  };
  for (const Event& event : events) {
    SCOPED_TRACE(event.kind);
    armed = true;
    std::string shown;
    vclxinput::Script answer;
    answer.Step(
        "the error box",
        [] { return ShownBox() != nullptr && vclxinput::Settled(ShownBox()) && vclxinput::HasFocus(ShownBox()); },
        [&] {
          shown = MessageOf(ShownBox())->label();
          vclxinput::Press("Return");
        });
    answer.Start();
    event.happen();
    EXPECT_TRUE(PumpUntil([&] { return answer.Finished() && ShownBox() == nullptr; }))
        << "waiting for " << answer.Waiting();
    answer.Stop();
    Application->OnIdle.Clear();  // (the idle time comes again and again)
    EXPECT_EQ(answer.Failed(), "");
    EXPECT_EQ(shown, event.message);
    if (event.kind == "a paint") {
      // Failing again and again, the paint shows no other box; painted
      // again, the picture shows.
      vclxinput::PumpFor(0.5);
      EXPECT_EQ(ShownBox(), nullptr);
      picture->fails = false;
      picture->Invalidate();
      EXPECT_TRUE(PumpUntil([&] { return picture->painted > 0; }));
    }
    // The loop goes on: the form shows and its edit takes the keys again.
    EXPECT_FALSE(Application->Terminated());
    ASSERT_EQ(vclfltk::WindowOf(form), w);
    edit->SetText("");
    vclxinput::Click(w, edit->Left() + 20, edit->Top() + 10);
    ASSERT_TRUE(PumpUntil([&] { return form->FocusedControl() == edit && vclxinput::HasFocus(w); }));
    vclxinput::Type("ok");
    EXPECT_TRUE(PumpUntil([&] { return edit->Text() == "ok"; })) << edit->Text();
  }
}

}  // namespace

}  // namespace fltk_mirror_test

int main(int argc, char** argv) { return vclxinput::RunDisplayTests(argc, argv, "the mirror tests are", 180); }
