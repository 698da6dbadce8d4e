// What the program's display tests share: their fixture (the program in
// folders of its own), the interview's page and its controls, and a user's
// clicks and keys on them through the X server's test extension
// (vclxinput), with the dialog boxes and forms that show.
#pragma once

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/vcl/fltk/fltk_mirror.h"
#include "platform/vcl/fltk/testing/xinput.h"
#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/vcl.h"
#include "program/engine/fieldstore.h"
#include "program/engine/navstate.h"
#include "program/shell/framewnd.h"
#include "program/shell/mainform.h"
#include "program/shell/taxedit.h"

namespace atthedisplay {

using vclxinput::PumpUntil;

// The page index of the page shown; -1 when none shows.
inline int Shown() { return PageShown ? CurPageIndex : -1; }

template <class T = TWinControl>
T* OnPage(const std::string& name) {
  return vcltest::Find<T>(name, CurPage);
}

// The window that shows a control (its form's, or its own when it is a
// pop-up), and the control's centre in it.
inline Fl_Window* WindowOf(TControl* control, int* x, int* y) {
  *x = control->Width() / 2;
  *y = control->Height() / 2;
  TControl* c = control;
  for (; c->Parent() != nullptr; c = c->Parent()) {
    *x += c->Left();
    *y += c->Top();
  }
  if (auto* popup = dynamic_cast<TWinControl*>(c); popup != nullptr && popup->Popup())
    return vclfltk::PopupWindowOf(popup);
  return vclfltk::WindowOf(dynamic_cast<TCustomForm*>(c));
}

inline void ClickOn(TControl* control) {
  int x = 0;
  int y = 0;
  Fl_Window* w = WindowOf(control, &x, &y);
  ASSERT_NE(w, nullptr) << control->Name() << " is on no window";
  vclxinput::Click(w, x, y);
}

// A click in the middle of an item of a list box, as the list shows it now
// (a pick list in its own window).
inline void ClickOnItem(TCustomListBox* list, int index) {
  int x = 0;
  int y = 0;
  Fl_Window* w = WindowOf(list, &x, &y);
  ASSERT_NE(w, nullptr) << list->Name() << " is on no window";
  const RECT item = list->ItemRect(index);
  vclxinput::Click(w, x - list->Width() / 2 + (item.left + item.right) / 2,
                   y - list->Height() / 2 + (item.top + item.bottom) / 2);
}

// A click on the navigator's last band, Lodgment: rows 288 to 319 of its
// picture, which the frame stretches over the image. It validates the return.
inline void ClickLodgment() {
  TImage* navigator = FrameWnd->Image1;
  ASSERT_NE(navigator->Picture()->Graphic(), nullptr);
  const int rows = navigator->Picture()->Graphic()->Height();
  int x = 0;
  int y = 0;
  Fl_Window* w = WindowOf(navigator, &x, &y);
  ASSERT_NE(w, nullptr);
  vclxinput::Click(w, x, y - navigator->Height() / 2 + 304 * navigator->Height() / rows);
}

// A control shows on the screen (no window lies over it any more, as a
// closed window's frame may for a moment); then a click on it.
inline void ClickWhereShown(TControl* control) {
  int x = 0;
  int y = 0;
  ASSERT_TRUE(PumpUntil([&] {
    Fl_Window* w = WindowOf(control, &x, &y);
    return w != nullptr && vclxinput::Placed(w) && vclxinput::ShowsAt(w, x, y);
  })) << control->Name()
      << " does not show";
  ClickOn(control);
}

// Where the keyboard is, in the model and at the display (for a failure's
// message).
inline std::string WhereTheKeyboardIs(TWinControl* control) {
  int x = 0;
  int y = 0;
  Fl_Window* w = WindowOf(control, &x, &y);
  const TCustomForm* active = Screen->ActiveForm();
  const TWinControl* focused = active != nullptr ? active->FocusedControl() : nullptr;
  return std::string("; focused in the model: ") + (focused != nullptr ? focused->Name() : "nothing") + " of " +
         (active != nullptr ? active->ClassName() : "no active form") + "; the control's window " +
         (w != nullptr && vclxinput::HasFocus(w) ? "has" : "lacks") + " the keyboard" +
         (vclfltk::ReturningKeyboard() ? ", which is being given back" : "");
}

// Clicks into a control and types, as the user would: the keys once its
// window has the keyboard; the display has handled them on return.
inline void TypeInto(TWinControl* control, const std::string& text) {
  ClickOn(control);
  ASSERT_TRUE(PumpUntil([control] {
    int x = 0;
    int y = 0;
    return control->Focused() && vclxinput::HasFocus(WindowOf(control, &x, &y));
  })) << control->Name()
      << " took no focus" << WhereTheKeyboardIs(control);
  vclxinput::Type(text);
  vclxinput::Settle();
}

// A window of the program's forms or pop-ups (not a dialog box).
inline bool IsFormWindow(Fl_Window* w) {
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (vclfltk::WindowOf(Screen->Forms(i)) == w) return true;
  for (const TWinControl* popup : ShownPopups())
    if (vclfltk::PopupWindowOf(popup) == w) return true;
  return false;
}

// The button of that label in a dialog box that shows (a window that is no
// form of the program's); `text` gets the box's message.
inline Fl_Widget* BoxButton(const std::string& label, std::string* text = nullptr) {
  for (Fl_Window* box = Fl::first_window(); box != nullptr; box = Fl::next_window(box)) {
    if (IsFormWindow(box)) continue;
    Fl_Widget* found = nullptr;
    std::string message;  // the longest label that is no button's
    for (int i = 0; i < box->children(); ++i) {
      Fl_Widget* c = box->child(i);
      if (c->label() == nullptr) continue;
      if (label == c->label() && dynamic_cast<Fl_Button*>(c) != nullptr)
        found = c;
      else if (dynamic_cast<Fl_Button*>(c) == nullptr && std::string(c->label()).size() > message.size())
        message = c->label();
    }
    if (found == nullptr) continue;
    if (text != nullptr) *text = message;
    return found;
  }
  return nullptr;
}

// The box with that button shows, placed for good and with the keyboard: a
// key pressed now reaches it. `text` gets its message.
inline bool BoxReady(const std::string& label, std::string* text = nullptr) {
  Fl_Widget* button = BoxButton(label, text);
  return button != nullptr && vclxinput::Settled(button->window()) && vclxinput::HasFocus(button->window());
}

inline bool DialogBoxShown() {
  for (Fl_Window* w = Fl::first_window(); w != nullptr; w = Fl::next_window(w))
    if (!IsFormWindow(w)) return true;
  return false;
}

inline void ClickBoxButton(const std::string& label) {
  Fl_Widget* b = BoxButton(label);
  ASSERT_NE(b, nullptr);
  vclxinput::Click(b->window(), b->x() + b->w() / 2, b->y() + b->h() / 2);
}

inline TCustomForm* ShownForm(const std::string& className) {
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (Screen->Forms(i)->ClassName() == className && Screen->Forms(i)->Showing()) return Screen->Forms(i);
  return nullptr;
}

// The window of a form of that class shows where the window manager has
// placed it for good, stands still and has the keyboard.
inline bool ReadyForKeys(const std::string& className) {
  TCustomForm* f = ShownForm(className);
  Fl_Window* w = f != nullptr ? vclfltk::WindowOf(f) : nullptr;
  return w != nullptr && vclxinput::Placed(w) && vclxinput::Settled(w) && vclxinput::HasFocus(w);
}

// What ReadyForKeys still waits for.
inline std::string NotReadyBecause(const std::string& className) {
  TCustomForm* f = ShownForm(className);
  if (f == nullptr) {
    std::string shown;
    for (int i = 0; i < Screen->FormCount(); ++i)
      if (Screen->Forms(i)->Showing()) shown += " " + Screen->Forms(i)->ClassName();
    for (Fl_Window* box = Fl::first_window(); box != nullptr; box = Fl::next_window(box)) {
      if (IsFormWindow(box)) continue;
      shown += " and a box:";
      for (int i = 0; i < box->children(); ++i)
        if (box->child(i)->label() != nullptr) shown += std::string(" \"") + box->child(i)->label() + "\"";
    }
    return className + " is not shown; shown:" + shown;
  }
  Fl_Window* w = vclfltk::WindowOf(f);
  if (w == nullptr) return className + " has no window";
  std::string why;
  if (!vclxinput::Placed(w)) why += " is not placed by the window manager yet";
  if (!vclxinput::Settled(w)) why += " moves";
  if (!vclxinput::HasFocus(w)) why += " lacks the keyboard";
  if (Screen->ActiveForm() != f)
    why += std::string(" (active: ") + (Screen->ActiveForm() ? Screen->ActiveForm()->ClassName() : "none") + ")";
  return className + (why.empty() ? " is ready" : why);
}

// The program at the display in folders of its own: the working folder
// (`dir_`, the current folder while the test runs), the program folder and
// the Windows folder under one temporary root, which goes with the test, as
// do the program's windows and its return.
class ProgramFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/morvanedisplayXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    dir_ = root_ + "/work";
    prog_ = root_ + "/prog";
    for (const std::string& d : {dir_, prog_, root_ + "/win"}) std::filesystem::create_directories(d);
    SetEnv("MORVANE_PROGDIR", prog_);
    SetEnv("MORVANE_WINDIR", root_ + "/win");
    old_dir_ = std::filesystem::current_path().string();
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    vclfltk::Uninstall();
    if (MainForm != nullptr) MainForm->Free();
    FreeFieldStore();  // as the program's close does: the next test's window makes its own
    Application->Reset();
    std::filesystem::current_path(old_dir_);
    for (auto it = saved_env_.rbegin(); it != saved_env_.rend(); ++it) {
      if (it->second.first)
        ::setenv(it->first.c_str(), it->second.second.c_str(), 1);
      else
        ::unsetenv(it->first.c_str());
    }
    saved_env_.clear();
    std::filesystem::remove_all(root_);
  }
  // An environment variable for the test's run; the test's end puts back
  // what it was.
  void SetEnv(const std::string& name, const std::string& value) {
    const char* before = std::getenv(name.c_str());
    saved_env_.emplace_back(name, std::make_pair(before != nullptr, before != nullptr ? before : ""));
    ::setenv(name.c_str(), value.c_str(), 1);
  }

  // The page libraries registered as the program's main registers them, the
  // program started with its windows at the display, and its first page
  // shown.
  static void StartTheProgram(std::initializer_list<std::function<void()>> registrations) {
    for (const auto& r : registrations) r();
    ASSERT_TRUE(StartProgram());
    ASSERT_TRUE(vclfltk::Install());
    MainForm->Show();
    ASSERT_TRUE(PumpUntil([] { return Shown() == 1 && vclfltk::WindowOf(FrameWnd) != nullptr; }));
  }
  // A new return, named as the first page asks (a name and a valid tax file
  // number), and the interview on its next page.
  static void NameANewReturn(const std::string& name) {
    TypeInto(OnPage("TaxEdit1"), name);
    TypeInto(OnPage<TTaxEdit>("TaxEdit2"), kTfn);
    ClickOn(FrameWnd->BtnNext);
    ASSERT_TRUE(PumpUntil([] { return Shown() == 3; })) << Shown();
  }

  static constexpr const char* kTfn = "123456782";  // a valid tax file number
  std::string root_, dir_, prog_, old_dir_;

 private:
  std::vector<std::pair<std::string, std::pair<bool, std::string>>> saved_env_;
};

}  // namespace atthedisplay
