// The display's input to the model: keys become the model's virtual keys
// and characters, posted to the focused control; the mouse becomes its
// messages, posted to the control under it (or to the one that took the
// button down); the wheel its notches. A form's window takes input only
// while no other form or box is modal.
#include <FL/Fl.H>

#include <cstddef>
#include <string>

#include "platform/vcl/fltk/fltk_internal.h"
#include "platform/vcl/fltk/fltk_mirror_internal.h"
#include "platform/vcl/forms.h"
#include "platform/win32/win32.h"

namespace vclfltk_internal {

namespace {

constexpr WPARAM kClickActive = 2;  // the activation's cause: a click

LPARAM KeyParam(bool shift, bool ctrl, bool alt, bool up) {
  LPARAM l = 1;
  if (shift) l |= KF_HEADLESS_SHIFT;
  if (ctrl) l |= KF_HEADLESS_CONTROL;
  if (alt) l |= KF_ALTDOWN_BIT;
  if (up) l |= static_cast<LPARAM>(0xC0000000u);
  return l;
}

// The virtual key of an FLTK key that has no character of its own (or a
// letter or digit key); 0 for the rest.
WORD SpecialKey(int key) {
  switch (key) {
    case FL_BackSpace:
      return VK_BACK;
    case FL_Tab:
      return VK_TAB;
    case FL_Enter:
    case FL_KP_Enter:
      return VK_RETURN;
    case FL_Escape:
      return VK_ESCAPE;
    case FL_Home:
      return VK_HOME;
    case FL_End:
      return VK_END;
    case FL_Left:
      return VK_LEFT;
    case FL_Right:
      return VK_RIGHT;
    case FL_Up:
      return VK_UP;
    case FL_Down:
      return VK_DOWN;
    case FL_Page_Up:
      return VK_PRIOR;
    case FL_Page_Down:
      return VK_NEXT;
    case FL_Insert:
      return VK_INSERT;
    case FL_Delete:
      return VK_DELETE;
    default:
      break;
  }
  if (key > FL_F && key <= FL_F + 12) return static_cast<WORD>(VK_F1 + (key - FL_F - 1));
  return 0;
}

// The virtual key of a letter, digit or punctuation key by its unshifted character.
WORD CharKey(int key) {
  if (key >= 'a' && key <= 'z') return static_cast<WORD>(key - 'a' + 'A');
  if (key >= '0' && key <= '9') return static_cast<WORD>(key);
  if (key == ' ') return VK_SPACE;
  if (key > ' ' && key < 0x7F) {
    WORD vk = 0;
    bool shift = false;
    if (win32msg::KeyForChar(static_cast<char>(key), &vk, &shift)) return vk;
  }
  return 0;
}

}  // namespace

LPARAM PointParam(int x, int y) { return static_cast<LPARAM>(((y & 0xFFFF) << 16) | (x & 0xFFFF)); }

TWinControl* WindowedAt(TWinControl* parent, int& x, int& y) {
  // A point outside the client area (on a scroll bar) is the control's own.
  if (x >= parent->ClientWidth() || y >= parent->ClientHeight()) return parent;
  for (int i = parent->ControlCount() - 1; i >= 0; --i) {
    auto* c = dynamic_cast<TWinControl*>(parent->Controls(i));
    if (c == nullptr || !c->Visible()) continue;
    if (x >= c->Left() && x < c->Left() + c->Width() && y >= c->Top() && y < c->Top() + c->Height()) {
      x -= c->Left();
      y -= c->Top();
      return WindowedAt(c, x, y);
    }
  }
  return parent;
}

TControl* ControlUnder(TCustomForm* form, int x, int y) {
  TWinControl* windowed = WindowedAt(form, x, y);
  if (TControl* graphic = windowed->ControlAtPos(x, y)) return graphic;
  return windowed;
}

UINT MouseMessage(int event, WPARAM* buttons) {
  const bool right = Fl::event_button() == FL_RIGHT_MOUSE;
  *buttons = 0;
  if (event == FL_PUSH) {
    *buttons = right ? 2 : 1;
    if (!right && Fl::event_clicks() > 0) return WM_LBUTTONDBLCLK;
    return right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
  }
  if (event == FL_RELEASE) return right ? WM_RBUTTONUP : WM_LBUTTONUP;
  return WM_MOUSEMOVE;
}

void PostWheel(TWinControl* target, int notches) {
  const auto delta = static_cast<unsigned short>(static_cast<short>(-notches * WHEEL_DELTA));
  PostMessage(target->Handle(), WM_MOUSEWHEEL, static_cast<WPARAM>(delta) << 16,
              PointParam(Fl::event_x_root(), Fl::event_y_root()));
}

int FormWindow::handle(int event) {
  if (!FormAlive(form_)) return Fl_Window::handle(event);
  UpdateKeyState();
  switch (event) {
    case FL_FOCUS:
      State().restack = true;
      MarkDirty();
      // (The keyboard's owner may overrule the window system's choice.)
      if (TCustomForm* form = Keyboard().Focused(form_)) AskToActivate(form);
      return 1;
    case FL_UNFOCUS:
      State().focus_moved = true;  // (where it went is looked up at the next Sync)
      return 1;
    case FL_ENTER:
    case FL_LEAVE:
      mouse_inside_ = event == FL_ENTER;
      mouse_x_ = Fl::event_x();
      mouse_y_ = Fl::event_y();
      MarkDirty();
      return 1;
    case FL_PUSH:
    case FL_RELEASE:
    case FL_DRAG:
    case FL_MOVE:
      mouse_inside_ = Fl::event_inside(0, 0, w(), h()) != 0;
      mouse_x_ = Fl::event_x();
      mouse_y_ = Fl::event_y();
      if (event == FL_PUSH) {
        HideHint();
        Keyboard().Clicked(form_);  // the user chooses where the keyboard goes
        WakeCaret();
      }
      if (!TakesInput()) return 1;
      Mouse(event);
      MarkDirty();
      return 1;
    case FL_KEYBOARD:
    case FL_KEYUP:
      if (event == FL_KEYBOARD) {
        Keyboard().UserInput();
        WakeCaret();
      }
      if (!TakesInput()) return 1;
      Key(event == FL_KEYUP);
      MarkDirty();
      return 1;
    case FL_MOUSEWHEEL:
      if (const unsigned paints = drop_.Paints(); drop_.Wheel(Fl::event_dy())) {
        if (drop_.Paints() != paints) damaged_.Add(*this, drop_.Area());
        return 1;
      }
      if (Fl::event_dy() == 0 || !TakesInput()) return 0;
      Wheel(Fl::event_dy());
      MarkDirty();
      return 1;
    case FL_SHORTCUT:
      return 0;
    default:
      return Fl_Window::handle(event);
  }
}

bool FormWindow::TakesInput() const {
  if (!form_->Enabled()) return false;
  if (Fl::modal() != nullptr && Fl::modal() != this) return false;
  TCustomForm* modal = ShowingModalForm();
  return modal == nullptr || modal == form_;
}

void FormWindow::UpdateKeyState() {
  win32msg::SetKeyState(VK_SHIFT, Fl::event_shift() != 0);
  win32msg::SetKeyState(VK_CONTROL, Fl::event_ctrl() != 0);
}

void FormWindow::Mouse(int event) {
  // What the list took and drew anew is put again, that alone (a press
  // elsewhere closes it at the next turn, drawn as the box follows).
  if (const unsigned paints = drop_.Paints(); drop_.Mouse(event, Fl::event_x(), Fl::event_y())) {
    if (drop_.Paints() != paints) damaged_.Add(*this, drop_.Area());
    return;
  }
  if (event == FL_PUSH) {
    if (!form_->Active()) {
      // As the window system does, the click activates the form before
      // the control under the mouse gets the button: a button of a form
      // that was not active (the interview after a click on the toolbar
      // or in another program's window) clicks at once.
      AskToActivate(form_);
      PostMessage(State().activation_window, WM_ACTIVATE, kClickActive, 0);
    }
    take_focus();  // FLTK raises the window
    State().restack = true;
  }
  int x = Fl::event_x();
  int y = Fl::event_y();
  TWinControl* target = nullptr;
  if ((event == FL_RELEASE || event == FL_DRAG) && captured_ != nullptr && FindControl(captured_) != nullptr) {
    // The control that took the button down keeps the mouse until it goes up.
    target = FindControl(captured_);
    const POINT at = OriginInForm(target);
    x -= at.x;
    y -= at.y;
  } else {
    target = WindowedAt(form_, x, y);
  }
  if (event == FL_PUSH) captured_ = target->Handle();
  if (event == FL_RELEASE) captured_ = nullptr;
  WPARAM buttons = 0;
  const UINT msg = MouseMessage(event, &buttons);
  PostMessage(target->Handle(), msg, buttons, PointParam(x, y));
}

void FormWindow::Wheel(int notches) {
  int x = Fl::event_x();
  int y = Fl::event_y();
  PostWheel(WindowedAt(form_, x, y), notches);
}

void FormWindow::Key(bool up) {
  // Keys that reach another window while the keyboard goes back after a
  // modal window belong where it goes back to.
  TCustomForm* owner = Keyboard().Wanted().KeysTo;
  if (owner == nullptr) owner = form_;
  TWinControl* target = owner->FocusedControl();
  if (target == nullptr) target = owner;
  const int key = Fl::event_key();
  const bool shift = Fl::event_shift() != 0;
  const bool ctrl = Fl::event_ctrl() != 0;
  const bool alt = Fl::event_alt() != 0;
  if (up) {
    WORD vk = SpecialKey(key);
    if (vk == 0) vk = CharKey(key);
    if (vk != 0) PostMessage(target->Handle(), alt ? WM_SYSKEYUP : WM_KEYUP, vk, KeyParam(shift, ctrl, alt, true));
    return;
  }
  WORD vk = SpecialKey(key);
  if (vk == 0 && !ctrl && !alt && Fl::event_length() > 0) {
    // A character: the key that types it, so that the model makes the same character.
    const std::string text = Utf8ToAnsi(std::string(Fl::event_text(), static_cast<std::size_t>(Fl::event_length())));
    for (char c : text) {
      WORD cvk = 0;
      bool cshift = false;
      if (win32msg::KeyForChar(c, &cvk, &cshift)) {
        PostMessage(target->Handle(), WM_KEYDOWN, cvk, KeyParam(cshift, false, false, false));
      } else {
        PostMessage(target->Handle(), WM_CHAR, static_cast<unsigned char>(c), 1);
      }
    }
    return;
  }
  if (vk == 0) vk = CharKey(key);
  if (vk == 0) return;
  PostMessage(target->Handle(), alt ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, KeyParam(shift, ctrl, alt, false));
}

}  // namespace vclfltk_internal
