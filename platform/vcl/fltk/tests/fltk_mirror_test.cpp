// The display mirror on a real X display (Xvfb in the test run): input given
// to the windows reaches the model, dialogs are real, timers run on real
// time, and the screenshot shows what the model paints.
#include "platform/vcl/fltk/fltk_mirror.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/vcl/fltk/fltk_internal.h"
#include "platform/vcl/fltk/fltk_x11.h"
#include "platform/vcl/fltk/testing/xinput.h"
#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/vcl.h"

namespace fltk_mirror_test {

namespace {

// A file of this run's own (the tests run once without and once under a
// window manager, perhaps at the same time).
std::string TempPng(const std::string& name) {
  return ::testing::TempDir() + "vcl_fltk_" + name + "_" + std::to_string(getpid()) + ".png";
}

using vclxinput::PumpFor;
using vclxinput::PumpUntil;

// Events as the X server would hand them to FLTK.
void InjectClick(Fl_Window* w, int x, int y) {
  Fl::e_x = x;
  Fl::e_y = y;
  Fl::e_x_root = w->x() + x;
  Fl::e_y_root = w->y() + y;
  Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
  Fl::e_clicks = 0;
  Fl::e_is_click = 1;
  Fl::e_state = FL_BUTTON1;
  Fl::handle(FL_PUSH, w);
  Fl::e_state = 0;
  Fl::handle(FL_RELEASE, w);
}

void InjectKey(Fl_Window* w, int key, const char* text, int state = 0) {
  static char buffer[8];
  std::strncpy(buffer, text, sizeof buffer - 1);
  Fl::e_keysym = key;
  Fl::e_text = buffer;
  Fl::e_length = static_cast<int>(std::strlen(buffer));
  Fl::e_state = state;
  Fl::handle(FL_KEYBOARD, w);
  Fl::e_length = 0;
  Fl::handle(FL_KEYUP, w);
  Fl::e_state = 0;
}

void InjectText(Fl_Window* w, const std::string& text) {
  for (char c : text) {
    const bool upper = c >= 'A' && c <= 'Z';
    const char s[2] = {c, 0};
    InjectKey(w, upper ? c - 'A' + 'a' : c, s, upper ? FL_SHIFT : 0);
  }
}

Fl_Window* WindowLabelled(const std::string& label) {
  for (Fl_Window* w = Fl::first_window(); w != nullptr; w = Fl::next_window(w))
    if (w->label() != nullptr && label == w->label()) return w;
  return nullptr;
}

// The message of a dialog box: the widget with the longest label that is no button.
Fl_Widget* MessageOf(Fl_Window* box) {
  Fl_Widget* message = nullptr;
  for (int i = 0; i < box->children(); ++i) {
    Fl_Widget* c = box->child(i);
    if (c->label() == nullptr || dynamic_cast<Fl_Button*>(c) != nullptr) continue;
    if (message == nullptr || std::strlen(c->label()) > std::strlen(message->label())) message = c;
  }
  return message;
}

// A dialog box that shows (a window that is no form's); null when none.
Fl_Window* ShownBox() {
  for (Fl_Window* w = Fl::first_window(); w != nullptr; w = Fl::next_window(w)) {
    bool form = false;
    for (int i = 0; i < Screen->FormCount(); ++i) form = form || vclfltk::WindowOf(Screen->Forms(i)) == w;
    if (!form && w->shown() && MessageOf(w) != nullptr) return w;
  }
  return nullptr;
}

// A window's picture as it shows.
std::unique_ptr<TBitmap> WindowPicture(Fl_Window* window) {
  window->make_current();
  std::unique_ptr<unsigned char[]> rgb(vclfltk_internal::ReadCurrentWindow(window->w(), window->h()));
  auto bmp = std::make_unique<TBitmap>(window->w(), window->h());
  if (!rgb) return bmp;
  for (int y = 0; y < window->h(); ++y)
    for (int x = 0; x < window->w(); ++x) {
      const unsigned char* p = rgb.get() + (static_cast<std::size_t>(y) * window->w() + x) * 3;
      bmp->Canvas()->SetPixel(x, y, static_cast<TColor>(p[0] | (p[1] << 8) | (p[2] << 16)));
    }
  return bmp;
}

// Waits for the message box captioned with the application title, reads its
// text and presses Enter in it.
struct BoxAnswer {
  std::string text;
  int tries = 0;
};

void AnswerBox(void* data) {
  auto* a = static_cast<BoxAnswer*>(data);
  ++a->tries;
  Fl_Window* box = WindowLabelled(Application->Title);
  if (box == nullptr) {
    if (a->tries < 20) Fl::repeat_timeout(0.2, AnswerBox, data);
    return;
  }
  a->text = MessageOf(box)->label();
  Fl::handle(FL_FOCUS, box);
  InjectKey(box, FL_Enter, "\r");
}

// Types into the input box captioned "Name" (UTF-8 from the display), then
// presses Enter, or Escape when `data` is set.
void TypeIntoBox(void* data) {
  Fl_Window* box = WindowLabelled("Name");
  if (box == nullptr) {
    Fl::repeat_timeout(0.1, TypeIntoBox, data);
    return;
  }
  Fl::handle(FL_FOCUS, box);
  InjectKey(box, 'z', "Z", FL_SHIFT);
  InjectKey(box, 'o', "o");
  InjectKey(box, 0xEB, "\xC3\xAB");  // e with diaeresis
  if (data != nullptr)
    InjectKey(box, FL_Escape, "\x1B");
  else
    InjectKey(box, FL_Enter, "\r");
}

class FltkMirror : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->Reset();
    ASSERT_TRUE(vclfltk::Install());
    form = CreateNew<TForm>(Application);
    form->SetCaption("Mirror test");
    form->SetBounds(40, 40, 360, 200);
    label = new TLabel(form);
    label->SetParent(form);
    label->SetBounds(10, 12, 120, 16);
    label->SetCaption("Your name:");
    edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetBounds(10, 32, 200, 24);
    edit->TabStop = true;
    button = new TButton(form);
    button->SetParent(form);
    button->SetBounds(10, 70, 90, 28);
    button->SetCaption("Greet");
    button->TabStop = true;
  }
  void TearDown() override {
    vclfltk::Uninstall();
    Application->Reset();
  }
  // A pane laid over the form's client area from `top` down, on top of it
  // and without a border, as the program's interview lies over its main
  // window, holding an edit at its top left.
  TForm* PaneOver(int top, TEdit*& field) {
    const int side = (form->Width() - form->ClientWidth()) / 2;
    const int caption = form->Height() - form->ClientHeight() - side;
    TForm* pane = CreateNew<TForm>(form);
    pane->FormStyle = fsStayOnTop;
    pane->SetBorderStyle(bsNone);
    pane->SetBounds(form->Left() + side, form->Top() + caption + top, form->ClientWidth(), form->ClientHeight() - top);
    field = new TEdit(pane);
    field->SetParent(pane);
    field->SetBounds(10, 10, 150, 24);
    field->TabStop = true;
    return pane;
  }
  Fl_Window* ShowForm() {
    form->Show();
    vclfltk::Pump(0);
    Fl_Window* w = vclfltk::WindowOf(form);
    if (w != nullptr) {
      EXPECT_TRUE(vclfltk_internal::WaitForExpose(w, 30.0)) << "the window was never drawn";
    }
    return w;
  }

  TForm* form = nullptr;
  TLabel* label = nullptr;
  TEdit* edit = nullptr;
  TButton* button = nullptr;
};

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

TEST_F(FltkMirror, InputBoxIsReal) {
  ASSERT_NE(ShowForm(), nullptr);
  std::string value;
  Fl::add_timeout(0.1, TypeIntoBox, nullptr);
  EXPECT_TRUE(InputQuery("Name", "Your name:", value));
  EXPECT_EQ(value, "Zo\xEB");  // Windows-1252 in the model

  std::string kept = "Kept";
  static int escape = 1;
  Fl::add_timeout(0.1, TypeIntoBox, &escape);
  EXPECT_FALSE(InputQuery("Name", "Your name:", kept));
  EXPECT_EQ(kept, "Kept");
  EXPECT_EQ(WindowLabelled("Name"), nullptr);
}

// Picks the n-th item of the popup menu that is showing, with the keys.
void PickItem(void* data) {
  Fl_Window* menu = Fl::grab();
  if (menu == nullptr) {
    Fl::repeat_timeout(0.1, PickItem, data);
    return;
  }
  for (int i = *static_cast<int*>(data); i > 0; --i) InjectKey(menu, FL_Down, "");
  InjectKey(menu, FL_Enter, "\r");
}

TEST_F(FltkMirror, PopupMenuIsReal) {
  auto* popup = new TPopupMenu(form);
  std::string chosen;
  for (const char* caption : {"&Open", "&Delete", "-", "&Print"}) {
    auto* item = new TMenuItem(form);
    item->SetCaption(caption);
    item->OnClick = TNotifyEvent([&chosen, item](TObject*) { chosen = item->Caption(); });
    popup->Items()->Add(item);
  }
  SetPopupMenu(edit, popup);
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  // The separator is no item of the menu: the third item is the one after it.
  for (const auto& [n, expected] : {std::pair{2, "&Delete"}, std::pair{3, "&Print"}}) {
    chosen.clear();
    int pick = n;
    Fl::add_timeout(0.1, PickItem, &pick);
    popup->Popup(20, 20);
    Application->ProcessMessages();  // the choice arrives once Popup has returned
    EXPECT_EQ(chosen, expected);
  }
}

TEST_F(FltkMirror, PopupSeparatorsAreDividers) {
  TDialogRecord record;
  record.Kind = "Popup";
  record.Buttons = {"-", "&Open", "Delete", "-", "Print", "-", "-", "Quit", "-"};
  vclfltk_internal::TPopupItems popup;
  vclfltk_internal::BuildPopupItems(record, popup);
  ASSERT_EQ(popup.Items.size(), 5u);
  EXPECT_EQ(popup.Buttons, (std::vector<std::size_t>{1, 2, 4, 7}));
  const std::vector<bool> divided{false, true, true, true};
  for (std::size_t i = 0; i < divided.size(); ++i) {
    EXPECT_EQ((popup.Items[i].flags & FL_MENU_DIVIDER) != 0, divided[i]) << record.Buttons[popup.Buttons[i]];
    EXPECT_EQ(popup.Items[i].label(), popup.Labels[i]);
    EXPECT_EQ(popup.Items[i].labelsize(), 12);  // the boxes' size, not the toolkit's 14
  }
  EXPECT_EQ(popup.Items.back().label(), nullptr);
}

TEST_F(FltkMirror, ScreenshotShowsWhatTheModelPaints) {
  edit->SetText("Painted text");
  ASSERT_NE(ShowForm(), nullptr);
  vclfltk::Pump(0.05);
  const std::string png = TempPng("shot");
  ASSERT_TRUE(vclfltk::ScreenshotForm(form, png));
  TBitmap shot;
  shot.LoadFromFile(png);
  ASSERT_EQ(shot.Width(), form->ClientWidth());
  ASSERT_EQ(shot.Height(), form->ClientHeight());
  const TColor first = shot.Canvas()->Pixel(0, 0);
  int other = 0;
  for (int y = 0; y < shot.Height(); y += 2)
    for (int x = 0; x < shot.Width(); x += 2) other += shot.Canvas()->Pixel(x, y) != first ? 1 : 0;
  EXPECT_GT(other, 100);
  auto model = vcltest::Render(form);
  EXPECT_LT(vcltest::PixelDifference(&shot, model.get(), 8), 0.001);
  unlink(png.c_str());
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
    const std::string png = TempPng("overlay");
    if (!vclfltk::ScreenshotForm(form, png)) return false;
    shot.LoadFromFile(png);
    unlink(png.c_str());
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
  const std::string png = TempPng("caret");
  EXPECT_TRUE(vclfltk::ScreenshotForm(form, png));
  TBitmap shot;
  shot.LoadFromFile(png);
  unlink(png.c_str());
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
    const std::string png = TempPng("droplist");
    if (!vclfltk::ScreenshotForm(form, png)) return false;
    TBitmap shot;
    shot.LoadFromFile(png);
    unlink(png.c_str());
    const int y = list_top + 2 + item * combo->ItemHeight;  // above the item's text
    return ColorToRGB(shot.Canvas()->Pixel(combo->Left() + 4, y)) == ColorToRGB(clHighlight);
  };
  vclxinput::Type("d");
  ASSERT_TRUE(PumpUntil([&] { return combo->ItemIndex() == 3; })) << combo->ItemIndex();
  EXPECT_TRUE(combo->DroppedDown());
  EXPECT_TRUE(PumpUntil([&] { return marked(3); }));
  // The pointer over the list marks the item under it; a letter typed then
  // still chooses, and the list marks the item chosen.
  vclxinput::MoveTo(w, combo->Left() + 30, list_top + 1 + combo->ItemHeight / 2);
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
  const std::string png = TempPng("memo");
  ASSERT_TRUE(vclfltk::ScreenshotForm(form, png));
  TBitmap shot;
  shot.LoadFromFile(png);
  unlink(png.c_str());
  auto model = vcltest::Render(form);
  EXPECT_LT(vcltest::PixelDifference(&shot, model.get(), 8), 0.001);
}

// A window under a message box keeps the picture the user last saw: what
// the handler changed before it asked shows once the box is answered.
TEST_F(FltkMirror, AWindowUnderAMessageBoxKeepsItsLastPicture) {
  edit->OnKeyPress = TKeyPressEvent([&](TObject*, char& key) {
    if (key != '!') return;
    key = 0;
    form->SetColor(clRed);
    ShowMessage("Please Select either Male or Female");
  });
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  vclxinput::Click(w, edit->Left() + 20, edit->Top() + 10);
  ASSERT_TRUE(PumpUntil([&] { return form->FocusedControl() == edit && vclxinput::HasFocus(w); }));
  const auto colour = [w] { return WindowPicture(w)->Canvas()->Pixel(300, 150) & 0xFFFFFF; };
  ASSERT_TRUE(PumpUntil([&] { return colour() == (ColorToRGB(clBtnFace) & 0xFFFFFF); }));

  TColor under_box = clNone;
  vclxinput::Script script;
  script.Step(
      "the box", [] { return ShownBox() != nullptr && vclxinput::Settled(ShownBox()); },
      [&] {
        under_box = colour();
        vclxinput::Press("Return");
      });
  script.Start();
  vclxinput::Type("!");
  ASSERT_TRUE(PumpUntil([&] { return script.Finished() && ShownBox() == nullptr; })) << script.Waiting();
  EXPECT_EQ(script.Failed(), "");
  EXPECT_EQ(under_box, ColorToRGB(clBtnFace) & 0xFFFFFF);
  EXPECT_TRUE(PumpUntil([&] { return colour() == (ColorToRGB(clRed) & 0xFFFFFF); }));
}

TEST_F(FltkMirror, AMessageBoxBreaksItsLinesInThePagesFaceShowsAFrameAndGivesTheKeyboardBack) {
  const std::string text =
      "If date from is entered then date from must\r" + std::string(17, ' ') + "be within the current year";
  edit->OnKeyPress = TKeyPressEvent([&](TObject*, char& key) {
    if (key != '!') return;
    key = 0;
    ShowMessage(text);
  });
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  vclxinput::Click(w, edit->Left() + 20, edit->Top() + 10);
  ASSERT_TRUE(PumpUntil([&] { return form->FocusedControl() == edit && vclxinput::HasFocus(w); }));

  std::string label;
  int message_w = 0;
  int message_h = 0;
  double differs = 1.0;
  bool title_drawn = false;
  vclxinput::Script script;
  script.Step(
      "the box",
      [] { return ShownBox() != nullptr && vclxinput::Settled(ShownBox()) && vclxinput::HasFocus(ShownBox()); },
      [&] {
        Fl_Window* box = ShownBox();
        Fl_Widget* message = MessageOf(box);
        label = message->label();
        message_w = message->w();
        message_h = message->h();
        // The message on the screen is the model's drawing of it.
        auto shot = WindowPicture(box);
        TBitmap part(message->w(), message->h());
        part.Canvas()->CopyRect(
            RECT{0, 0, message->w(), message->h()}, shot->Canvas(),
            RECT{message->x(), message->y(), message->x() + message->w(), message->y() + message->h()});
        TBitmap model(message->w(), message->h());
        model.Canvas()->Brush()->SetColor(shot->Canvas()->Pixel(message->x() - 1, message->y()));
        model.Canvas()->FillRect(RECT{0, 0, model.Width(), model.Height()});
        DrawMessageText(model.Canvas(), text, RECT{0, 0, model.Width(), model.Height()});
        differs = vcltest::PixelDifference(&part, &model, 8);
        // Our own title bar (dark blue) across the top, where no window manager draws one.
        title_drawn = shot->Canvas()->Pixel(box->w() - 8, 10) == static_cast<TColor>(0x800000);
        vclxinput::Press("Return");
      });
  script.Start();
  vclxinput::Type("!");
  ASSERT_TRUE(PumpUntil([&] { return script.Finished() && ShownBox() == nullptr; })) << script.Waiting();
  EXPECT_EQ(script.Failed(), "");

  // Each carriage return breaks a line; the box is as wide as the longest line.
  EXPECT_EQ(label,
            "If date from is entered then date from must\n" + std::string(17, ' ') + "be within the current year");
  const SIZE size = MessageTextSize(text, 10000);
  EXPECT_EQ(message_w, size.cx);
  EXPECT_EQ(message_h, size.cy);
  EXPECT_LT(differs, 0.001);
  EXPECT_EQ(title_drawn, !vclfltk_internal::WindowManagerRunning());

  // The form's window has the keyboard again: typing goes on into the edit.
  ASSERT_TRUE(PumpUntil([&] { return vclxinput::HasFocus(w); }));
  vclxinput::Type("ok");
  EXPECT_TRUE(PumpUntil([&] { return edit->Text() == "ok"; })) << edit->Text();
}

// The user clicks into the edit and types; the window manager, acting late
// on something earlier, focuses no window: the keyboard comes back to the
// edit, and the letters typed next land there.
TEST_F(FltkMirror, TheKeyboardComesBackWhenTheWindowManagerFocusesNoWindow) {
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  vclxinput::Click(w, edit->Left() + 20, edit->Top() + 10);
  ASSERT_TRUE(PumpUntil([&] { return form->FocusedControl() == edit && vclxinput::HasFocus(w); }));
  vclxinput::Type("a");
  ASSERT_TRUE(PumpUntil([&] { return edit->Text() == "a"; }));
  vclxinput::FocusNoWindow();
  ASSERT_TRUE(PumpUntil([&] { return vclxinput::HasFocus(w); })) << "nothing asks for the keyboard back";
  vclxinput::Type("b");
  EXPECT_TRUE(PumpUntil([&] { return edit->Text() == "ab"; })) << edit->Text();
}

// The user works in the form; another program's new window takes the
// keyboard before the window manager lists it among the windows it
// manages: the keyboard is the other program's, and the program does not
// ask for it back.
TEST_F(FltkMirror, AnotherProgramsNewWindowKeepsTheKeyboardItTookBeforeTheManagerListedIt) {
  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  vclxinput::Click(w, edit->Left() + 20, edit->Top() + 10);
  ASSERT_TRUE(PumpUntil([&] { return form->FocusedControl() == edit && vclxinput::HasFocus(w); }));
  vclxinput::OtherProgramWindow other(true);
  ASSERT_TRUE(other.Ready());
  ASSERT_TRUE(PumpUntil([&] { return !vclxinput::HasFocus(w); }));
  vclxinput::Settle();  // (what the program made of it)
  EXPECT_FALSE(vclfltk::ReturningKeyboard()) << "the program asks for the keyboard back";
  EXPECT_FALSE(vclxinput::HasFocus(w));
}

// Every kind of box at the display, answered with the keys a user presses:
// Tab (and Shift+Tab) move the focus from the default button (from the
// input or the choice, where the box has one) round the box, Return and
// Space press the focused button (Return the default one from the input or
// the choice), Escape and the close box give the box's cancel answer (in a
// box that only a button closes they do nothing), a question's letters
// press its Yes, No and Cancel.
TEST_F(FltkMirror, EveryKindOfBoxAnswersTheKeysOfTheButtonThatHasTheFocus) {
  ASSERT_NE(ShowForm(), nullptr);
  struct Try {
    std::string keys;                                   // what is pressed, for the failure's message
    std::vector<std::pair<std::string, bool>> presses;  // key names, with Shift
    std::string expected;                               // the answer; "" when the keys leave the box open
    bool close_box = false;                             // the window manager's close instead of keys
  };
  int boxes = 0;
  for (const vcltest::TBoxKind& kind : vcltest::BoxKinds()) {
    SCOPED_TRACE(kind.Name);
    const TDialogRecord box = vcltest::BoxRecord([&] { kind.Show(); });
    const bool field = box.Kind == "InputQuery" || box.Kind == "PrinterSetup";
    // The focus goes round these, from the first one that has it.
    std::vector<std::string> order;
    if (field) order.push_back("");
    order.insert(order.end(), box.Buttons.begin(), box.Buttons.end());
    const std::size_t start =
        field ? 0 : static_cast<std::size_t>(std::find(order.begin(), order.end(), box.DefaultButton) - order.begin());
    const std::size_t n = order.size();
    std::vector<Try> tries;
    for (std::size_t tabs = 0; tabs < n; ++tabs) {
      const std::string focused = order[(start + tabs) % n];
      std::vector<std::pair<std::string, bool>> presses(tabs, {"Tab", false});
      const std::string where = std::to_string(tabs) + " Tab ";
      presses.push_back({"Return", false});
      tries.push_back({where + "Return", presses, focused.empty() ? box.DefaultButton : focused});
      if (focused.empty()) continue;  // (Space types into the input, opens the choice)
      presses.back() = {"space", false};
      tries.push_back({where + "Space", presses, focused});
    }
    if (n > 1) {
      const std::string before = order[(start + n - 1) % n];
      tries.push_back(
          {"Shift+Tab Return", {{"Tab", true}, {"Return", false}}, before.empty() ? box.DefaultButton : before});
    }
    tries.push_back({"Escape", {{"Escape", false}}, BoxEscapeAnswer(box)});
    tries.push_back({"the close box", {}, BoxEscapeAnswer(box), true});
    if (box.Kind != "InputQuery")
      for (const char* letter : {"y", "n", "c"}) {
        const std::string button = letter[0] == 'y' ? "Yes" : letter[0] == 'n' ? "No" : "Cancel";
        if (std::find(box.Buttons.begin(), box.Buttons.end(), button) != box.Buttons.end())
          tries.push_back({letter, {{letter, false}}, button});
      }
    for (const Try& t : tries) {
      SCOPED_TRACE(t.keys);
      bool stayed = false;
      vclxinput::Script keys;
      keys.Step(
          "the box",
          [] { return ShownBox() != nullptr && vclxinput::Settled(ShownBox()) && vclxinput::HasFocus(ShownBox()); },
          [&] {
            if (t.close_box) {
              vclxinput::AskToClose(ShownBox());
            } else {
              for (const auto& [key, shift] : t.presses) vclxinput::Press(key, shift);
            }
            if (!t.expected.empty()) return;
            // Nothing answers the box: it stays; Return then takes the default.
            vclxinput::PumpFor(0.3);
            stayed = ShownBox() != nullptr;
            vclxinput::Press("Return");
          });
      keys.Start();
      const std::string answer = kind.Show();
      keys.Stop();
      ++boxes;
      EXPECT_EQ(keys.Failed(), "");
      EXPECT_EQ(answer, t.expected.empty() ? box.DefaultButton : t.expected);
      if (t.expected.empty()) {
        EXPECT_TRUE(stayed) << "the box closed";
      }
    }
  }
  EXPECT_GT(boxes, 60);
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

TEST_F(FltkMirror, AfterAModalFormTheControlThatHadTheFocusTypesAgainAndThePaneStaysAbove) {
  // A main window with a tool button, and a pane laid over its client area
  // that stays on top and holds the edit being typed into, as the program's
  // interview lies over its main window.
  Application->SetMainForm(form);
  auto* tool = new TSpeedButton(form);
  tool->SetParent(form);
  tool->SetBounds(250, 5, 60, 22);
  tool->SetCaption("About");
  TEdit* field = nullptr;
  TForm* pane = PaneOver(110, field);
  TForm* about = CreateNew<TForm>(form);
  about->SetCaption("About");
  about->SetBorderStyle(bsDialog);
  about->SetBounds(120, 90, 240, 130);
  auto* ok = new TButton(about);
  ok->SetParent(about);
  ok->SetBounds(80, 50, 75, 25);
  ok->SetCaption("OK");
  ok->Default = true;
  ok->ModalResult = mrOk;
  ok->TabStop = true;
  TModalResult result = mrNone;
  tool->OnClick = TNotifyEvent([&](TObject*) { result = about->ShowModal(); });

  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  pane->Show();
  ASSERT_TRUE(PumpUntil([&] { return vclxinput::Settled(vclfltk::WindowOf(pane)); }));
  Fl_Window* pw = vclfltk::WindowOf(pane);
  auto pane_above = [&] {
    vclxinput::Flush();
    return vclxinput::IsAbove(pw, w);
  };
  vclxinput::Click(pw, field->Left() + 20, field->Top() + 10);
  ASSERT_TRUE(PumpUntil([&] { return pane->Active() && pane->FocusedControl() == field && vclxinput::HasFocus(pw); }));
  vclxinput::Type("a");
  ASSERT_TRUE(PumpUntil([&] { return field->Text() == "a"; }));

  // The tool button opens the modal form, above the pane and the main
  // window, in a frame with its caption bar (the window manager's, else
  // the mirror's own); Enter closes it.
  bool modal_above = false;
  long caption_colour = -1;
  const auto caption_bar = [&] {
    const int edge = (about->Width() - about->ClientWidth()) / 2;
    return vclxinput::ScreenColour(about->Left() + about->Width() - 2 * edge - 4, about->Top() + edge + 2);
  };
  vclxinput::Script script;
  script.Step(
      "the modal form",
      [&] {
        // (The mirror's own caption bar is drawn a moment after the form shows.)
        Fl_Window* m = vclfltk::WindowOf(about);
        return m != nullptr && vclxinput::Settled(m) && vclxinput::HasFocus(m) &&
               (vclfltk_internal::WindowManagerRunning() || caption_bar() == 0x000080);
      },
      [&] {
        Fl_Window* m = vclfltk::WindowOf(about);
        vclxinput::Flush();
        modal_above = vclxinput::IsAbove(m, pw) && vclxinput::IsAbove(m, w);
        caption_colour = caption_bar();
        vclxinput::Press("Return");
      });
  script.Start();
  vclxinput::Click(w, tool->Left() + 10, tool->Top() + 10);
  ASSERT_TRUE(PumpUntil([&] { return result != mrNone; })) << script.Waiting();
  EXPECT_EQ(result, mrOk);
  EXPECT_TRUE(modal_above);
  if (!vclfltk_internal::WindowManagerRunning()) {
    EXPECT_EQ(caption_colour, 0x000080) << std::hex << caption_colour;
  }

  // The pane has the keyboard again, its edit types, and the pane lies above
  // the main window.
  ASSERT_TRUE(PumpUntil([&] { return vclxinput::HasFocus(pw) && pane->Active(); }));
  vclxinput::Type("b");
  EXPECT_TRUE(PumpUntil([&] { return field->Text() == "ab"; })) << field->Text();
  EXPECT_TRUE(PumpUntil(pane_above));
}

// A main window whose tool bar takes no keys, with a pane laid over its
// client area that holds the edit being typed into: when the main window
// gets the keyboard (a click on a greyed tool button, the window system's
// choice of the main window), the edit types on at once.
TEST_F(FltkMirror, TheMainWindowPassesTheKeyboardBackToThePaneLaidOverIt) {
  Application->SetMainForm(form);
  edit->SetVisible(false);
  button->SetVisible(false);
  auto* greyed = new TSpeedButton(form);
  greyed->SetParent(form);
  greyed->SetBounds(250, 5, 60, 22);
  greyed->SetCaption("Save");
  greyed->SetEnabled(false);
  bool clicked = false;
  greyed->OnClick = TNotifyEvent([&](TObject*) { clicked = true; });
  TEdit* field = nullptr;
  TForm* pane = PaneOver(40, field);
  auto* other = new TEdit(pane);
  other->SetParent(pane);
  other->SetBounds(10, 50, 150, 24);
  other->TabStop = true;

  Fl_Window* w = ShowForm();
  ASSERT_NE(w, nullptr);
  pane->Show();
  ASSERT_TRUE(PumpUntil([&] { return vclxinput::Settled(vclfltk::WindowOf(pane)); }));
  Fl_Window* pw = vclfltk::WindowOf(pane);
  vclxinput::Click(pw, field->Left() + 20, field->Top() + 10);
  ASSERT_TRUE(PumpUntil([&] { return pane->Active() && field->Focused() && vclxinput::HasFocus(pw); }));
  vclxinput::Type("a");
  ASSERT_TRUE(PumpUntil([&] { return field->Text() == "a"; }));

  // Each way the main window takes the keyboard, then a letter and Tab.
  const std::vector<std::pair<std::string, std::function<void()>>> ways = {
      {"a click on the greyed tool button", [&] { vclxinput::Click(w, greyed->Left() + 10, greyed->Top() + 10); }},
      {"the window system's choice of the main window", [&] { vclfltk_internal::GiveFocus(w); }},
  };
  for (const auto& [way, act] : ways) {
    SCOPED_TRACE(way);
    field->SetFocus();
    field->SetText("");
    act();
    vclxinput::Settle();
    ASSERT_TRUE(PumpUntil([&] { return vclxinput::HasFocus(pw) && pane->Active() && field->Focused(); }))
        << "the keyboard stays with the main window";
    vclxinput::Type("b");
    EXPECT_TRUE(PumpUntil([&] { return field->Text() == "b"; })) << field->Text();
    vclxinput::Press("Tab");
    EXPECT_TRUE(PumpUntil([&] { return other->Focused(); }));
  }
  EXPECT_FALSE(clicked);
}

}  // namespace

}  // namespace fltk_mirror_test

int main(int argc, char** argv) { return vclxinput::RunDisplayTests(argc, argv, "the mirror tests are", 180); }
