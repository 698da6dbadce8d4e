// The mirror's side of who has the keyboard (fltk_keyboard.h decides): the
// port through which the keyboard's owner asks the X server, the window
// manager and the process layer; the activation of a form whose window was
// clicked or given the keyboard; the keyboard handed back before a modal
// window or a box hides; and what the display told of the keyboard, passed
// on at each Sync.
#include <FL/Fl.H>

#include <memory>
#include <utility>
#include <vector>

#include "platform/vcl/fltk/fltk_internal.h"
#include "platform/vcl/fltk/fltk_mirror.h"
#include "platform/vcl/fltk/fltk_mirror_internal.h"
#include "platform/vcl/fltk/fltk_x11.h"
#include "platform/vcl/forms.h"
#include "platform/win32/win32.h"

namespace vclfltk_internal {

namespace {

// The keyboard's owner at the display: the X server, the window manager
// and the process layer.
class DisplayKeyboardPort : public TKeyboardPort {
 public:
  TFocusPlace FocusPlace(TCustomForm** form) override {
    *form = nullptr;
    Fl_Window* window = nullptr;
    switch (vclfltk_internal::WhereTheKeyboardIs(&window)) {
      case vclfltk_internal::TXFocus::Nowhere:
        return TFocusPlace::Nowhere;
      case vclfltk_internal::TXFocus::OtherProgram:
        return TFocusPlace::OtherProgram;
      case vclfltk_internal::TXFocus::Program:
        break;
    }
    *form = FormOfWindow(window);
    return *form != nullptr ? TFocusPlace::Form : TFocusPlace::Program;
  }
  bool GiveFocus(TCustomForm* form) override {
    const auto it = Windows().find(form);
    return it != Windows().end() && it->second->shown() && vclfltk_internal::GiveFocus(it->second.get());
  }
  bool BoxShows() override { return Fl::modal() != nullptr && FormOfWindow(Fl::modal()) == nullptr; }
  std::vector<unsigned long> ManagedWindows() override { return vclfltk_internal::ManagedWindows(); }
  unsigned long NewWindowOfAnotherProgram(const std::vector<unsigned long>& before) override {
    return vclfltk_internal::NewWindowOfAnotherProgram(before);
  }
  void ActivateWindow(unsigned long window) override { vclfltk_internal::ActivateWindow(window); }
  unsigned long ProcessesStarted() override { return ::ProcessesStarted(); }
  bool AProcessStartedSinceRuns(unsigned long count) override { return ::AProcessStartedSinceRuns(count); }
  TClock::time_point Now() override { return TClock::now(); }
};

// The window that gets the keyboard when the modal window of `closing` (a
// dialog box's when null) closes: that of another modal form that still
// shows, else that of the form the keyboard returns to.
Fl_Window* ReturnWindow(const TCustomForm* closing) {
  TCustomForm* target = nullptr;
  for (int i = Screen->FormCount() - 1; i >= 0 && target == nullptr; --i) {
    TCustomForm* f = Screen->Forms(i);
    if (f != closing && f->Modal() && f->Showing()) target = f;
  }
  if (target == nullptr) target = Keyboard().ReturnForm(closing);
  const auto it = Windows().find(target);
  return it != Windows().end() && it->second && it->second->shown() ? it->second.get() : nullptr;
}

}  // namespace

TKeyboardPort& KeyboardPort() {
  static DisplayKeyboardPort port;
  return port;
}

TKeyboard& Keyboard() {
  MirrorState& s = State();
  if (!s.keyboard) s.keyboard = std::make_unique<TKeyboard>(KeyboardPort());
  return *s.keyboard;
}

// The window of `form` was clicked or given the keyboard: the form becomes
// active at the next Sync, outside FLTK's event handling.
void AskToActivate(TCustomForm* form) {
  MirrorState& s = State();
  s.pending_activate = form;
  s.pending_over = Screen->ActiveForm();
}

// The activation asked for, unless a modal form shows or the model has
// activated another form since it was asked (the click opened a window).
void ApplyPendingActivation() {
  MirrorState& s = State();
  if (s.pending_activate == nullptr) return;
  TCustomForm* f = s.pending_activate;
  s.pending_activate = nullptr;
  TCustomForm* modal = ShowingModalForm();
  // (A dialog box that shows keeps the keyboard: no form is activated under it.)
  const bool box = Fl::modal() != nullptr && Fl::modal() != vclfltk::WindowOf(f);
  if (FormAlive(f) && f->Showing() && (modal == nullptr || modal == f) && !box &&
      Screen->ActiveForm() == s.pending_over)
    f->Activate();
  s.dirty = true;
}

// A modal window shown next belongs to the window that gets the keyboard
// back when it closes (it is transient for the first window), so that a
// window manager gives the keyboard back there too.
void OwnedByReturnWindow(const TCustomForm* modal) {
  const auto it = Windows().find(Keyboard().ReturnForm(modal));
  if (it != Windows().end() && it->second && it->second->shown()) Fl::first_window(it->second.get());
}

// The keyboard goes where it returns before a modal window hides, so that
// the window system never finds the focus on a window that is gone: a
// window manager would hand it to a window of its own choosing first (or
// to none for a moment, and keys typed then are lost), and without one it
// would go nowhere.
void HandFocusBackFromForm(const TCustomForm* closing, Fl_Window* window) {
  if (Fl_Window* w = ReturnWindow(closing)) FocusBeforeClosing(window, w);
}

void ReturnFocus() { Keyboard().BoxClosed(); }
void OwnNextBox() { OwnedByReturnWindow(nullptr); }
void HandFocusBack(Fl_Window* box) {
  Keyboard().UserInput();  // the box was answered
  HandFocusBackFromForm(nullptr, box);
}

// What the display told of the keyboard since the last Sync reaches its
// owner, and the owner acts on the model's state as the messages and the
// windows' changes left it.
void FollowKeyboard() {
  MirrorState& s = State();
  ApplyPendingActivation();  // (the window system's choice first)
  TKeyboard& keyboard = Keyboard();
  if (std::exchange(s.focus_moved, false)) keyboard.FocusMoved();
  if (std::exchange(s.windows_managed, false)) keyboard.WindowsManaged();
  keyboard.Tick();
}

}  // namespace vclfltk_internal
