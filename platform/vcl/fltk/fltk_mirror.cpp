#include "platform/vcl/fltk/fltk_mirror.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Tooltip.H>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/vcl/fltk/fltk_droplist.h"
#include "platform/vcl/fltk/fltk_idle.h"
#include "platform/vcl/fltk/fltk_internal.h"
#include "platform/vcl/fltk/fltk_keyboard.h"
#include "platform/vcl/fltk/fltk_x11.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "platform/win32/win32.h"

namespace vclfltk_internal {

std::string Utf8ToAnsi(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    char32_t cp = b;
    std::size_t n = 1;
    if (b >= 0xF0) {
      cp = b & 0x07;
      n = 4;
    } else if (b >= 0xE0) {
      cp = b & 0x0F;
      n = 3;
    } else if (b >= 0xC0) {
      cp = b & 0x1F;
      n = 2;
    } else if (b >= 0x80) {
      cp = 0xFFFD;
    }
    for (std::size_t k = 1; k < n; ++k) {
      if (i + k >= utf8.size() || (static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80) {
        cp = 0xFFFD;
        n = k;
        break;
      }
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    i += n;
    if (cp < 0x80) {
      out += static_cast<char>(cp);
      continue;
    }
    char byte = '?';
    for (int c = 0x80; c < 0x100; ++c) {
      if (AnsiCharToUnicode(static_cast<unsigned char>(c)) == cp) {
        byte = static_cast<char>(c);
        break;
      }
    }
    out += byte;
  }
  return out;
}

std::string LabelText(const std::string& ansi) {
  std::string out;
  for (char c : AnsiToUtf8(ansi)) {
    if (c == '@' || c == '&') out += c;
    out += c;
  }
  return out;
}

POINT OriginInForm(const TControl* control) {
  POINT p{0, 0};
  for (const TControl* c = control; c != nullptr && c->Parent() != nullptr; c = c->Parent()) {
    p.x += c->Left();
    p.y += c->Top();
  }
  return p;
}

std::vector<unsigned char> BitmapRgb(TBitmap* bitmap, int* width, int* height) {
  cairo_surface_t* s = bitmap->Surface();
  cairo_surface_flush(s);
  const int bw = cairo_image_surface_get_width(s);
  const int bh = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  std::vector<unsigned char> rgb(static_cast<std::size_t>(bw) * bh * 3);
  for (int y = 0; y < bh; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    unsigned char* out = rgb.data() + static_cast<std::size_t>(y) * bw * 3;
    for (int x = 0; x < bw; ++x) {
      out[3 * x] = static_cast<unsigned char>(row[x] >> 16);
      out[3 * x + 1] = static_cast<unsigned char>(row[x] >> 8);
      out[3 * x + 2] = static_cast<unsigned char>(row[x]);
    }
  }
  *width = bw;
  *height = bh;
  return rgb;
}

}  // namespace vclfltk_internal

using vclfltk_internal::ActivateWindow;
using vclfltk_internal::AskMaximised;
using vclfltk_internal::BitmapRgb;
using vclfltk_internal::BoxTitleFont;
using vclfltk_internal::ChangedRects;
using vclfltk_internal::DisplayOpens;
using vclfltk_internal::DrawFrame;
using vclfltk_internal::DrawFramePart;
using vclfltk_internal::DrawInverted;
using vclfltk_internal::DrawWindowFrame;
using vclfltk_internal::DropList;
using vclfltk_internal::FocusBeforeClosing;
using vclfltk_internal::GiveFocus;
using vclfltk_internal::HandFocusBack;
using vclfltk_internal::HeldMaximised;
using vclfltk_internal::HoldServer;
using vclfltk_internal::HoldsFocus;
using vclfltk_internal::LabelText;
using vclfltk_internal::MarkDirty;
using vclfltk_internal::MarkRestack;
using vclfltk_internal::OpenDisplay;
using vclfltk_internal::OriginInForm;
using vclfltk_internal::OwnNextBox;
using vclfltk_internal::PlaceBelow;
using vclfltk_internal::RaiseWindow;
using vclfltk_internal::ReadCurrentWindow;
using vclfltk_internal::ReadScreenOverWindow;
using vclfltk_internal::RealDialogHost;
using vclfltk_internal::ReturnFocus;
using vclfltk_internal::SetDisplayLost;
using vclfltk_internal::SetWindowFunctions;
using vclfltk_internal::SyncDisplay;
using vclfltk_internal::SyncKeepingPictures;
using vclfltk_internal::TCaretBlink;
using vclfltk_internal::TFocusPlace;
using vclfltk_internal::TIdleClock;
using vclfltk_internal::TKeyboard;
using vclfltk_internal::TKeyboardPort;
using vclfltk_internal::Utf8ToAnsi;
using vclfltk_internal::WaitForExpose;
using vclfltk_internal::WaitTime;
using vclfltk_internal::WatchKeyboard;
using vclfltk_internal::WindowManagerRunning;

namespace {

// The pictures are drawn again this often when nothing was seen to change,
// for this long after something did (then the program sleeps).
constexpr double kIdleRedrawSeconds = 0.25;
constexpr double kSettleSeconds = 1.0;
constexpr int kMessagesPerTurn = 1000;
constexpr double kCaretBlinkSeconds = std::chrono::duration<double>(TCaretBlink::kPhase).count();
constexpr float kHintPauseSeconds = 0.5f;  // the mouse rests this long before a hint shows
constexpr WPARAM kClickActive = 2;         // the activation's cause: a click

struct MirrorState {
  bool installed = false;
  int screen_width = 0;
  int screen_height = 0;
  TDialogHost* previous_host = nullptr;
  bool dirty = true;
  bool keep_pictures = false;  // windows already shown are not drawn again (a dialog box is about to show)
  std::chrono::steady_clock::time_point last_render{};
  std::chrono::steady_clock::time_point settle_until{};  // the pictures are refreshed until then
  TCustomForm* pending_activate = nullptr;
  // The window of the model's queue through which a click activates its
  // form before the control under the mouse gets the button.
  HWND activation_window = nullptr;
  // The model's active form when the activation above was asked for: when
  // the model has activated another form since (the click opened a window),
  // the model's choice stands.
  const TCustomForm* pending_over = nullptr;
  bool restack = false;  // a window may have come above the forms that stay on top
  // The forms in the order they were last active, the latest last, and the
  // active form last seen (both compared only).
  std::vector<const TCustomForm*> active_order;
  const TCustomForm* last_active = nullptr;
  // Who has the keyboard (fltk_keyboard.h), and what the display told of it
  // since the last Sync: the keyboard moved, the window manager took on a
  // window.
  std::unique_ptr<TKeyboard> keyboard;
  bool focus_moved = false;
  bool windows_managed = false;
  TCaretBlink blink;  // the caret's phase, and whether it blinks
  // The descriptors of win32msg::WatchedDescriptors that the display loop waits on.
  std::set<int> watched;
  int hint_cancels = 0;  // the application's hint cancel count last seen
  // A paint handler raised: the first error of the turn, shown once the turn
  // is over; and whether one was shown since the pictures last all painted.
  std::exception_ptr paint_error;
  bool paint_error_shown = false;
};

MirrorState& State() {
  static MirrorState s;
  return s;
}

// The model's picture of a control; null when a paint handler raised (the
// window keeps the picture it had, and the error is shown after the turn).
std::unique_ptr<TBitmap> PaintOrNote(TControl* control) {
  try {
    return PaintControlImage(control);
  } catch (...) {
    if (!State().paint_error) State().paint_error = std::current_exception();
    return nullptr;
  }
}

// The error of a paint handler, shown as the message loop shows a
// handler's; a paint that keeps failing shows it once, until the pictures
// paint again.
void ShowPaintError() {
  MirrorState& s = State();
  if (!s.paint_error) return;
  const std::exception_ptr error = std::exchange(s.paint_error, nullptr);
  if (s.paint_error_shown) return;
  s.paint_error_shown = true;
  try {
    std::rethrow_exception(error);
  } catch (...) {
    Application->HandleCaughtException(Application);
  }
}

bool FormAlive(const TCustomForm* form) {
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (Screen->Forms(i) == form) return true;
  return false;
}

// A modal form that is showing; null when none.
TCustomForm* ShowingModalForm() {
  for (int i = Screen->FormCount() - 1; i >= 0; --i) {
    TCustomForm* f = Screen->Forms(i);
    if (f->Modal() && f->Showing()) return f;
  }
  return nullptr;
}

LPARAM PointParam(int x, int y) { return static_cast<LPARAM>(((y & 0xFFFF) << 16) | (x & 0xFFFF)); }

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

// The windowed control under a client point of `parent`; the point becomes
// the control's own.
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

// How far the form's client area lies from its top left corner: the model's
// frame is as wide on the left, the right and the bottom, and the caption
// adds to the top. A window shows the client area where the model has it, so
// that forms laid over one another (a borderless form over a main window's
// client area) show as the model places them.
POINT ClientOffset(const TCustomForm* form) {
  const int side = std::max(0, (form->Width() - form->BareClientWidth()) / 2);
  const int top = std::max(0, form->Height() - form->BareClientHeight() - side);
  return POINT{side, top};
}

// The smallest size the form may be dragged to, as it answers
// WM_GETMINMAXINFO (the same question UserResize asks).
POINT MinTrackSize(TCustomForm* form) {
  MINMAXINFO info{};
  info.ptMinTrackSize = POINT{112, 27};
  info.ptMaxTrackSize = POINT{Screen->Width + 12, Screen->Height + 12};
  info.ptMaxSize = POINT{Screen->Width, Screen->Height};
  form->Perform(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  return info.ptMinTrackSize;
}

// `control` is `root` or lies inside it (a control freed since it was seen lies nowhere).
bool Contains(const TWinControl* root, const TControl* control) {
  if (control == root) return true;
  for (int i = 0; i < root->ControlCount(); ++i) {
    const TControl* c = root->Controls(i);
    if (c == control) return true;
    if (const auto* w = dynamic_cast<const TWinControl*>(c); w != nullptr && Contains(w, control)) return true;
  }
  return false;
}

// The control under a client point of the form, windowed or not.
TControl* ControlUnder(TCustomForm* form, int x, int y) {
  TWinControl* windowed = WindowedAt(form, x, y);
  if (TControl* graphic = windowed->ControlAtPos(x, y)) return graphic;
  return windowed;
}

// The hint a control shows: its own or, when it has none, its parent's; only
// the part before a '|'. Empty when hints are off for it.
std::string HintOf(const TControl* control) {
  if (!Application->ShowHint) return {};
  for (const TControl* c = control; c != nullptr; c = c->Parent()) {
    if (c->Hint.empty()) continue;
    if (!c->ShowHint()) return {};
    return c->Hint.substr(0, c->Hint.find('|'));
  }
  return {};
}

bool StaysOnTop(const TCustomForm* form) { return form->FormStyle == fsStayOnTop; }

class FormWindow;
std::map<TCustomForm*, std::unique_ptr<FormWindow>>& Windows();

// A key, a click, a caret that moved: the caret shows and blinks anew.
void WakeCaret();

TKeyboard& Keyboard();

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
void OwnedByReturnWindow(const TCustomForm* modal);

// Where no window manager frames the windows, a modal form's window gets
// the model's frame around it (as the dialog boxes draw theirs): a window of
// its own as large as the form, kept just below the form's window, with a
// raised edge and the caption bar.
class FrameDecoration : public Fl_Window {
 public:
  FrameDecoration() : Fl_Window(0, 0, 1, 1) {
    end();
    box(FL_NO_BOX);
    border(false);
  }

  void Follow(const TCustomForm* form) {
    const RECT b = form->BoundsRect();
    const int fw = std::max(1, form->Width());
    const int fh = std::max(1, form->Height());
    if (b.left != x() || b.top != y() || fw != w() || fh != h()) resize(b.left, b.top, fw, fh);
    const std::string caption = AnsiToUtf8(form->Caption());
    const POINT offset = ClientOffset(form);
    const bool active = form->Active() || form->Modal();
    if (caption != caption_ || offset.x != offset_.x || offset.y != offset_.y || active != active_) {
      caption_ = caption;
      offset_ = offset;
      active_ = active;
      redraw();
    }
  }

  void draw() override {
    // A line of the face's colour stays below the caption bar.
    DrawWindowFrame(w(), h(), offset_.x, offset_.y - offset_.x - 1, active_, caption_.c_str(), BoxTitleFont());
  }

  int handle(int event) override {
    switch (event) {
      case FL_PUSH:
      case FL_RELEASE:
      case FL_DRAG:
        return 1;  // the frame takes the mouse, and does nothing with it
      default:
        return Fl_Window::handle(event);
    }
  }

 private:
  std::string caption_;
  POINT offset_{0, 0};
  bool active_ = false;
};

// The model's message for a mouse event of the display, and its button
// flags in `buttons`: a press of the left button that follows another is a
// double click.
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

// The wheel turned over `target` (`notches` toward the user positive; the
// model counts away from the user), at the pointer's place on the screen.
void PostWheel(TWinControl* target, int notches) {
  const auto delta = static_cast<unsigned short>(static_cast<short>(-notches * WHEEL_DELTA));
  PostMessage(target->Handle(), WM_MOUSEWHEEL, static_cast<WPARAM>(delta) << 16,
              PointParam(Fl::event_x_root(), Fl::event_y_root()));
}

class FormWindow : public Fl_Double_Window {
 public:
  explicit FormWindow(TCustomForm* form)
      : Fl_Double_Window(form->Left() + ClientOffset(form).x, form->Top() + ClientOffset(form).y,
                         std::max(1, form->BareClientWidth()), std::max(1, form->BareClientHeight())),
        form_(form) {
    end();
    callback(
        [](Fl_Widget*, void* data) {
          // The close box (the window manager's close): the model decides
          // (OnCloseQuery, OnClose). A form without a border that the main
          // form owns and that is not modal (the interview laid over the main
          // window's client area) is part of the main window, which closes.
          auto* self = static_cast<FormWindow*>(data);
          if (!FormAlive(self->form_)) return;
          TCustomForm* closing = self->form_;
          TCustomForm* main = Application->MainForm();
          if (main != nullptr && closing != main && closing->Owner() == main && closing->BorderStyle() == bsNone &&
              !closing->Modal())
            closing = main;
          PostMessage(closing->Handle(), WM_CLOSE, 0, 0);
          MarkDirty();
        },
        this);
  }

  // Model -> window. `picture`: draw the model again.
  void Follow(bool picture) {
    following_ = true;
    struct Followed {  // (also when the model's answer to a question raises)
      bool& flag;
      ~Followed() { flag = false; }
    } followed{following_};
    const std::string label = AnsiToUtf8(form_->Caption());  // a title: no label markup
    if (label != label_) {
      label_ = label;
      copy_label(label_.c_str());
    }
    const RECT bounds = form_->BoundsRect();
    const int cw = std::max(1, form_->BareClientWidth());
    const int ch = std::max(1, form_->BareClientHeight());
    if (bounds.left != applied_.left || bounds.top != applied_.top || cw != applied_w_ || ch != applied_h_) {
      // A window of a new size shows the form at that size, also while
      // the pictures are otherwise kept (a box shows over it).
      if (cw != w() || ch != h()) picture = true;
      const POINT offset = ClientOffset(form_);
      resize(bounds.left + offset.x, bounds.top + offset.y, cw, ch);
      applied_ = bounds;
      applied_w_ = cw;
      applied_h_ = ch;
      const bool fixed = form_->BorderStyle() != bsSizeable && form_->BorderStyle() != bsSizeToolWin;
      if (fixed) {
        size_range(cw, ch, cw, ch);
      } else {
        // The window system keeps the window no smaller than the model's
        // smallest size (less the model's frame, which the window does not show).
        const POINT least = MinTrackSize(form_);
        size_range(std::max(1, static_cast<int>(least.x) - (form_->Width() - cw)),
                   std::max(1, static_cast<int>(least.y) - (form_->Height() - ch)));
      }
      TellFunctions();
    }
    const bool modal = form_->Modal();
    if (shown() && modal != modal_) hide();
    if (!shown()) {
      modal_ = modal;
      if (modal)
        set_modal();
      else
        clear_modal_states();
      border(form_->BorderStyle() != bsNone);
      decoration_.reset();
      if (modal && form_->BorderStyle() != bsNone && !WindowManagerRunning()) {
        decoration_ = std::make_unique<FrameDecoration>();
        decoration_->Follow(form_);
        decoration_->show();  // first, so that the form's window shows above it
        State().restack = true;
      }
      if (modal)
        OwnedByReturnWindow(form_);
      else
        KeepAboveMainWindow();
      // A form shown maximised is held so by the window manager, as the
      // platform shows it, from its first appearance: the window manager
      // takes the window on only once its state says maximised, so that it
      // never shows at the form's size first and then grows under the
      // user's pointer. (The form's size in the model is the screen's.)
      const bool maximised = form_->WindowState == wsMaximized && WindowManagerRunning();
      if (maximised) HoldServer(true);
      show();
      TellFunctions();
      if (maximised) {
        AskMaximised(this);
        HoldServer(false);
      }
      // A modal window takes the keyboard, and so does a window that the
      // model made active as it showed it (where no window manager gives a
      // new window the keyboard).
      if (modal || form_ == Screen->ActiveForm()) Keyboard().Shown(form_);
      picture = true;
    }
    if (decoration_ && decoration_->shown()) decoration_->Follow(form_);
    if (picture) Render();
  }

  void hide() override {
    if (decoration_) decoration_->hide();
    Fl_Double_Window::hide();
  }

  // The frame drawn around the window where no window manager draws one;
  // null when there is none.
  Fl_Window* Decoration() const { return decoration_ && decoration_->shown() ? decoration_.get() : nullptr; }

  void draw() override {
    if (frame_w_ <= 0) Render();
    const unsigned char* rgb = rgb_.empty() ? nullptr : rgb_.data();
    // Only the parts that changed go to the display, unless the whole
    // window is to be drawn (shown, exposed, sized).
    const bool whole = (damage() & FL_DAMAGE_ALL) != 0 || damaged_.empty();
    bool caret = whole;
    if (whole) {
      DrawFrame(rgb, frame_w_, frame_h_, w(), h());
    } else {
      for (const RECT& r : damaged_) {
        DrawFramePart(rgb, frame_w_, frame_h_, r.left, r.top, r.right, r.bottom);
        caret = caret || Meets(r, caret_);
      }
    }
    damaged_.clear();
    if (caret && State().blink.Shown()) DrawCaret();
    drop_.Draw();
  }

  // The caret's place is drawn again (it shows or hides).
  void DamageCaret() { Damage(caret_); }

  // A choice in the dropped-down list, or its closing, reaches the box.
  void ApplyDropList() {
    const std::optional<DropList::Action> action = drop_.TakeAction();
    if (!action) return;
    auto* combo = dynamic_cast<TCustomComboBox*>(FindControl(action->combo));
    if (combo == nullptr || !combo->DroppedDown()) return;
    if (action->index >= 0)
      combo->ChooseItem(action->index);
    else
      combo->SetDroppedDown(false);
    MarkDirty();
  }

  // The window is modal.
  bool IsModal() const { return modal_; }

  // The form shown (compared only once the form may be gone).
  const TCustomForm* Form() const { return form_; }

  // The caret's place in the window; empty when the form shows none.
  const RECT& Caret() const { return caret_; }

  // The model learns where the mouse is: the control it left and the one it
  // came over (CM_MOUSELEAVE, CM_MOUSEENTER), and that control's hint shows.
  void ApplyHover() {
    TControl* now = mouse_inside_ ? ControlUnder(form_, mouse_x_, mouse_y_) : nullptr;
    if (now == hovered_) return;
    TControl* before = hovered_;
    hovered_ = now;
    if (before != nullptr && Contains(form_, before)) {
      before->Perform(CM_MOUSELEAVE, 0, 0);
      if (now != nullptr && !Contains(form_, now)) now = nullptr;  // the leave handler freed it
    }
    if (now != nullptr) now->Perform(CM_MOUSEENTER, 0, 0);
    ShowHintOf(now);
    MarkDirty();
  }

  void HideHint() {
    if (Fl_Tooltip::current() == this) Fl_Tooltip::exit(this);
  }

  void resize(int x, int y, int w, int h) override {
    // The window system also reports the geometry the window already has (a
    // restack, an answer to our own request): that is no change by the user.
    const bool changed = x != this->x() || y != this->y() || w != this->w() || h != this->h();
    Fl_Double_Window::resize(x, y, w, h);
    if (following_ || !changed) return;
    if (form_->BorderStyle() == bsNone) {
      // A window without a border is moved and sized by the program alone:
      // what the window system reports otherwise is a late answer to an
      // earlier request (the interview over a main window being
      // maximised). The window takes the model's bounds again.
      applied_w_ = -1;
      MarkDirty();
      return;
    }
    // Moved or sized by the user (the window manager): the model follows at
    // the next Sync, outside FLTK's event handling.
    user_bounds_ = RECT{x, y, w, h};
    user_changed_ = true;
    MarkDirty();
  }

  // The model takes the user's move and size, within its own limits; the
  // window then takes the model's answer.
  void ApplyUserChanges() {
    if (!user_changed_) return;
    user_changed_ = false;
    const RECT u = user_bounds_;
    const int fw = form_->Width() - form_->BareClientWidth();
    const int fh = form_->Height() - form_->BareClientHeight();
    const POINT offset = ClientOffset(form_);
    if (HeldMaximised(this)) {
      // The window manager's size stands while it holds the window
      // maximised: the form's own rules (a kept aspect) would only be
      // refused again, and again. The size it had is kept for the restore.
      if (!held_maximised_) {
        held_maximised_ = true;
        normal_bounds_ = form_->BoundsRect();
        normal_state_ = form_->WindowState;
        form_->WindowState = wsMaximized;
      }
      SetBoundsAsIs(RECT{u.left - offset.x, u.top - offset.y, u.left - offset.x + u.right + fw,
                         u.top - offset.y + u.bottom + fh});
      KeepAppliedBounds(u);
      return;
    }
    if (held_maximised_) {
      // Restored: the form takes back the bounds it had before (which its
      // rules made), and the window takes them.
      held_maximised_ = false;
      form_->WindowState = normal_state_;
      SetBoundsAsIs(normal_bounds_);
      return;
    }
    if (u.left - offset.x != form_->Left() || u.top - offset.y != form_->Top())
      form_->UserMove(u.left - offset.x, u.top - offset.y);
    if (u.right != form_->BareClientWidth() || u.bottom != form_->BareClientHeight())
      form_->UserResize(u.right + fw, u.bottom + fh);
    KeepAppliedBounds(u);
  }

  // Bounds that the form's own size rules (OnCanResize) do not change.
  void SetBoundsAsIs(const RECT& b) {
    const TCanResizeEvent rule = form_->OnCanResize;
    form_->OnCanResize.Clear();
    try {
      form_->SetBounds(b.left, b.top, b.right - b.left, b.bottom - b.top);
    } catch (...) {
      form_->OnCanResize = rule;
      throw;
    }
    form_->OnCanResize = rule;
  }

  // The window shows the model's bounds where the model took the user's
  // (`u`: the window's place and client size); where it did not, the window
  // takes the model's at the next Follow.
  void KeepAppliedBounds(const RECT& u) {
    applied_ = form_->BoundsRect();
    applied_w_ = form_->BareClientWidth() == u.right ? u.right : -1;
    applied_h_ = form_->BareClientHeight() == u.bottom ? u.bottom : -1;
  }

  int handle(int event) override {
    if (!FormAlive(form_)) return Fl_Double_Window::handle(event);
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
        if (drop_.Wheel(Fl::event_dy())) {
          redraw();
          return 1;
        }
        if (Fl::event_dy() == 0 || !TakesInput()) return 0;
        Wheel(Fl::event_dy());
        MarkDirty();
        return 1;
      case FL_SHORTCUT:
        return 0;
      default:
        return Fl_Double_Window::handle(event);
    }
  }

 private:
  // A form that stays on top stays above the main window (the window system
  // keeps a window that is transient for another above it).
  // The window manager offers what the form's border allows: a dialog
  // border, or border icons without them, no minimise or maximise.
  void TellFunctions() {
    const TFormBorderStyle style = form_->BorderStyle();
    if (!shown() || style == bsNone) return;
    const bool sizeable = style == bsSizeable || style == bsSizeToolWin;
    const bool dialog = style == bsDialog || style == bsToolWindow || style == bsSizeToolWin;
    const bool minimize = !dialog && form_->BorderIcons.Contains(biMinimize);
    const bool maximize = !dialog && sizeable && form_->BorderIcons.Contains(biMaximize);
    SetWindowFunctions(this, sizeable, minimize, maximize);
  }

  void KeepAboveMainWindow() {
    TCustomForm* main = Application->MainForm();
    if (!StaysOnTop(form_) || main == nullptr || main == form_) return;
    const auto it = Windows().find(main);
    if (it == Windows().end() || !it->second->shown()) return;
    Fl::first_window(it->second.get());  // the window it is transient for
    set_non_modal();
  }

  void ShowHintOf(TControl* control) {
    HideHint();
    if (control == nullptr) return;
    const std::string hint = HintOf(control);
    if (hint.empty()) return;
    // A text of its own for each hint: the tooltip tells hints apart by their text's address.
    hint_text_[hint_slot_ ^= 1] = AnsiToUtf8(hint);
    const POINT at = OriginInForm(control);
    Fl_Tooltip::enter_area(this, at.x, at.y, control->Width(), control->Height(), hint_text_[hint_slot_].c_str());
  }

  // The caret of the form's focused control, in window coordinates.
  RECT FindCaret() const {
    if (!form_->Active()) return RECT{0, 0, 0, 0};
    TWinControl* focused = form_->FocusedControl();
    RECT r{0, 0, 0, 0};
    if (focused == nullptr || focused == form_ || !focused->CaretRect(r)) return RECT{0, 0, 0, 0};
    const POINT at = OriginInForm(focused);
    return RECT{r.left + at.x, r.top + at.y, r.right + at.x, r.bottom + at.y};
  }

  // A part of the window is drawn again at the next flush, the rest left as it is.
  void Damage(const RECT& r) {
    if (r.right <= r.left || r.bottom <= r.top || !shown()) return;
    damaged_.push_back(r);
    damage(FL_DAMAGE_USER1, r.left, r.top, r.right - r.left, r.bottom - r.top);
  }

  static bool Meets(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  }

  // The caret inverts what lies under it.
  void DrawCaret() const {
    if (caret_.right <= caret_.left || rgb_.empty()) return;
    DrawInverted(rgb_.data(), frame_w_, frame_h_, caret_.left, caret_.top, caret_.right, caret_.bottom);
  }

  // The form takes input: enabled, and no other form is modal.
  bool TakesInput() const {
    if (!form_->Enabled()) return false;
    if (Fl::modal() != nullptr && Fl::modal() != this) return false;
    TCustomForm* modal = ShowingModalForm();
    return modal == nullptr || modal == form_;
  }

  static void UpdateKeyState() {
    win32msg::SetKeyState(VK_SHIFT, Fl::event_shift() != 0);
    win32msg::SetKeyState(VK_CONTROL, Fl::event_ctrl() != 0);
  }

  void Mouse(int event) {
    if (drop_.Mouse(event, Fl::event_x(), Fl::event_y())) {
      redraw();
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

  // The wheel turns over the control under the pointer (`notches` toward
  // the user positive).
  void Wheel(int notches) {
    int x = Fl::event_x();
    int y = Fl::event_y();
    PostWheel(WindowedAt(form_, x, y), notches);
  }

  void Key(bool up) {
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

  void Render() {
    std::unique_ptr<TBitmap> bmp = PaintOrNote(form_);
    if (!bmp) return;
    int bw = 0;
    int bh = 0;
    std::vector<unsigned char> rgb = BitmapRgb(bmp.get(), &bw, &bh);
    const RECT caret = FindCaret();
    const bool caret_moved = std::memcmp(&caret, &caret_, sizeof caret) != 0;
    if (caret_moved) {
      Damage(caret_);
      caret_ = caret;
      Damage(caret_);
      WakeCaret();  // a caret that moves shows at once
    }
    if (drop_.Follow(form_, bw, bh)) redraw();
    if (bw != frame_w_ || bh != frame_h_ || rgb_.empty()) {
      rgb_ = std::move(rgb);
      frame_w_ = bw;
      frame_h_ = bh;
      redraw();
      return;
    }
    // The parts of the picture that changed, and those alone.
    for (const RECT& r : ChangedRects(rgb_.data(), rgb.data(), bw, bh)) Damage(r);
    rgb_ = std::move(rgb);
  }

  TCustomForm* form_;
  std::string label_;
  RECT applied_{-1000000, -1000000, 0, 0};
  int applied_w_ = -1;
  int applied_h_ = -1;
  bool modal_ = false;
  bool following_ = false;
  bool user_changed_ = false;
  RECT user_bounds_{0, 0, 0, 0};
  // The window manager holds the window maximised; the form's bounds and
  // state before.
  bool held_maximised_ = false;
  RECT normal_bounds_{0, 0, 0, 0};
  TWindowState normal_state_ = wsNormal;
  HWND captured_ = nullptr;
  std::vector<unsigned char> rgb_;
  int frame_w_ = 0;
  int frame_h_ = 0;
  RECT caret_{0, 0, 0, 0};
  std::vector<RECT> damaged_;  // the parts to draw at the next flush when not the whole
  DropList drop_;
  std::unique_ptr<FrameDecoration> decoration_;
  bool mouse_inside_ = false;
  int mouse_x_ = 0;
  int mouse_y_ = 0;
  TControl* hovered_ = nullptr;  // compared, and used only once found in the form again
  std::string hint_text_[2];
  int hint_slot_ = 0;
};

std::map<TCustomForm*, std::unique_ptr<FormWindow>>& Windows() {
  static std::map<TCustomForm*, std::unique_ptr<FormWindow>> windows;
  return windows;
}

// The form whose window `window` is; null for any other window.
TCustomForm* FormOfWindow(const Fl_Window* window) {
  for (auto& [form, w] : Windows())
    if (w.get() == window) return FormAlive(form) ? form : nullptr;
  return nullptr;
}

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

TKeyboardPort& KeyboardPort() {
  static DisplayKeyboardPort port;
  return port;
}

TKeyboard& Keyboard() {
  MirrorState& s = State();
  if (!s.keyboard) s.keyboard = std::make_unique<TKeyboard>(KeyboardPort());
  return *s.keyboard;
}

}  // namespace

double vclfltk_internal::WaitTime(double maxWait) {
  using vclfltk_internal::kWaitForever;
  using vclfltk_internal::SecondsUntil;
  const auto now = TIdleClock::now();
  // The keyboard's owner asks a window for the keyboard again when due.
  const double keyboard = SecondsUntil(Keyboard().Due(), now);
  // The model's timers (the autosave, a control's own).
  double timer = kWaitForever;
  if (unsigned long long due = 0; win32msg::NextTimerDue(&due)) {
    const unsigned long long ticks = GetTickCount64();
    timer = due <= ticks ? 0.0 : static_cast<double>(due - ticks) / 1000.0;
  }
  // The pictures' refresh, for a moment after something changed.
  const MirrorState& s = State();
  double refresh = kWaitForever;
  if (now < s.settle_until)
    refresh = SecondsUntil(s.last_render + std::chrono::duration_cast<TIdleClock::duration>(
                                               std::chrono::duration<double>(kIdleRedrawSeconds)),
                           now);
  return vclfltk_internal::WaitUntilDue(maxWait, {keyboard, timer, refresh});
}

namespace {

// The pop-up shows still (compared only once it may be gone).
bool PopupShown(const TWinControl* popup) {
  const std::vector<TWinControl*> shown = ShownPopups();
  return std::find(shown.begin(), shown.end(), popup) != shown.end();
}

// The window of a pop-up of the model (a drop-down list): a window of its
// own over the screen, placed by the program alone (the window manager
// leaves it be) and never given the keyboard, which stays with the window
// that had it. It shows the pop-up's picture and hands it the mouse that
// falls on it.
class PopupWindow : public Fl_Double_Window {
 public:
  explicit PopupWindow(TWinControl* popup)
      : Fl_Double_Window(popup->Left(), popup->Top(), std::max(1, popup->Width()), std::max(1, popup->Height())),
        popup_(popup) {
    end();
    set_override();
  }

  // Model -> window. `picture`: draw the model again.
  void Follow(bool picture) {
    const int pw = std::max(1, popup_->Width());
    const int ph = std::max(1, popup_->Height());
    if (popup_->Left() != x() || popup_->Top() != y() || pw != w() || ph != h())
      resize(popup_->Left(), popup_->Top(), pw, ph);
    if (!shown()) {
      show();
      RaiseWindow(this);
      picture = true;
    }
    if (picture) Render();
  }

  void draw() override { DrawFrame(rgb_.empty() ? nullptr : rgb_.data(), frame_w_, frame_h_, w(), h()); }

  int handle(int event) override {
    if (!PopupShown(popup_)) return Fl_Double_Window::handle(event);
    switch (event) {
      case FL_PUSH:
      case FL_RELEASE:
      case FL_DRAG:
      case FL_MOVE:
        Mouse(event);
        MarkDirty();
        return 1;
      case FL_ENTER:
      case FL_LEAVE:
        return 1;
      case FL_MOUSEWHEEL:
        if (Fl::event_dy() == 0) return 0;
        PostWheel(popup_, Fl::event_dy());
        MarkDirty();
        return 1;
      case FL_FOCUS:
        return 0;  // the keyboard stays where it is
      default:
        return Fl_Double_Window::handle(event);
    }
  }

 private:
  void Mouse(int event) {
    WPARAM buttons = 0;
    const UINT msg = MouseMessage(event, &buttons);
    PostMessage(popup_->Handle(), msg, buttons, PointParam(Fl::event_x(), Fl::event_y()));
  }

  void Render() {
    std::unique_ptr<TBitmap> bmp = PaintOrNote(popup_);
    if (!bmp) return;
    int bw = 0;
    int bh = 0;
    std::vector<unsigned char> rgb = BitmapRgb(bmp.get(), &bw, &bh);
    if (bw == frame_w_ && bh == frame_h_ && rgb == rgb_) return;
    rgb_ = std::move(rgb);
    frame_w_ = bw;
    frame_h_ = bh;
    redraw();
  }

  TWinControl* popup_;
  std::vector<unsigned char> rgb_;
  int frame_w_ = 0;
  int frame_h_ = 0;
};

std::map<const TWinControl*, std::unique_ptr<PopupWindow>>& PopupWindows() {
  static std::map<const TWinControl*, std::unique_ptr<PopupWindow>> windows;
  return windows;
}

// A window for each pop-up that shows, none for the others; a window shown
// anew lies above every other. While another program has the keyboard (the
// user left the program with a list open) the pop-ups' windows do not lie
// over its windows: they show again when the user comes back.
void FollowPopups(bool picture) {
  auto& windows = PopupWindows();
  const std::vector<TWinControl*> shown = ShownPopups();
  for (auto it = windows.begin(); it != windows.end();) {
    if (std::find(shown.begin(), shown.end(), it->first) != shown.end()) {
      ++it;
      continue;
    }
    if (it->second->shown()) it->second->hide();
    it = windows.erase(it);
  }
  const bool ours = shown.empty() || Keyboard().InProgram();
  for (TWinControl* popup : shown) {
    auto& w = windows[popup];
    if (!w) w = std::make_unique<PopupWindow>(popup);
    if (ours)
      w->Follow(picture);
    else if (w->shown())
      w->hide();
  }
}

void OwnedByReturnWindow(const TCustomForm* modal) {
  const auto it = Windows().find(Keyboard().ReturnForm(modal));
  if (it != Windows().end() && it->second && it->second->shown()) Fl::first_window(it->second.get());
}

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

// The keyboard goes where it returns before a modal window hides, so that
// the window system never finds the focus on a window that is gone: a
// window manager would hand it to a window of its own choosing first (or
// to none for a moment, and keys typed then are lost), and without one it
// would go nowhere.
void HandFocusBackFromForm(const TCustomForm* closing, Fl_Window* window) {
  if (Fl_Window* w = ReturnWindow(closing)) FocusBeforeClosing(window, w);
}

void CloseWindow(std::unique_ptr<FormWindow>& w) {
  State().restack = true;  // the window that gets the focus next is raised
  // A window that goes while it has the keyboard, modal or not (a preview
  // closed from its tool bar), hands it back as a modal one does.
  if (w && w->shown() && Keyboard().Closing(w->Form(), w->IsModal(), HoldsFocus(w.get())))
    HandFocusBackFromForm(w->Form(), w.get());
  if (w) w->HideHint();
  if (w && w->shown()) w->hide();
  w.reset();
}

// Every window that shows a caret draws its place again.
void DamageCarets() {
  for (auto& [form, window] : Windows())
    if (window->shown() && window->Caret().right > window->Caret().left) window->DamageCaret();
}

// The caret blinks: shown, then hidden, while the user works; then steady.
void Blink(void*) {
  if (State().blink.Tick(TIdleClock::now())) DamageCarets();
  if (State().blink.Blinking()) Fl::repeat_timeout(kCaretBlinkSeconds, Blink);
}

void WakeCaret() {
  MirrorState& s = State();
  const bool hidden = !s.blink.Shown();
  s.blink.Wake(TIdleClock::now());
  if (hidden) DamageCarets();
  if (s.installed && !Fl::has_timeout(Blink)) Fl::add_timeout(kCaretBlinkSeconds, Blink);
}

// A watched descriptor can be read: its message is posted, and it is not
// waited on until the message has run.
void DescriptorReadable(FL_SOCKET fd, void*) {
  win32msg::DescriptorReady(fd);
  Fl::remove_fd(fd, FL_READ);
  State().watched.erase(fd);
}

// The display loop waits on the descriptors watched now (a later start's
// request, a started program's end), and on no others.
void FollowWatched() {
  std::set<int>& waited = State().watched;
  const std::vector<int> wanted = win32msg::WatchedDescriptors();
  for (auto it = waited.begin(); it != waited.end();) {
    if (std::find(wanted.begin(), wanted.end(), *it) != wanted.end()) {
      ++it;
      continue;
    }
    Fl::remove_fd(*it, FL_READ);
    it = waited.erase(it);
  }
  for (const int fd : wanted)
    if (waited.insert(fd).second) Fl::add_fd(fd, FL_READ, DescriptorReadable, nullptr);
}

}  // namespace

namespace vclfltk_internal {
void MarkDirty() { State().dirty = true; }
void SyncKeepingPictures() {
  MirrorState& s = State();
  s.keep_pictures = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{s.keep_pictures};
  vclfltk::Sync();
}
void MarkRestack() { State().restack = true; }
void ReturnFocus() { Keyboard().BoxClosed(); }
void OwnNextBox() { OwnedByReturnWindow(nullptr); }
void HandFocusBack(Fl_Window* box) {
  Keyboard().UserInput();  // the box was answered
  HandFocusBackFromForm(nullptr, box);
}
}  // namespace vclfltk_internal

namespace {

// Notes the model's active form: among the forms that stay on top, the one
// active last comes to the front (a preview over the interview, the
// interview again once it is clicked).
void NoteActiveForm() {
  MirrorState& s = State();
  const TCustomForm* active = Screen->ActiveForm();
  if (active == s.last_active) return;
  s.last_active = active;
  std::erase_if(s.active_order, [](const TCustomForm* f) { return !FormAlive(f); });
  if (active == nullptr) return;
  std::erase(s.active_order, active);
  s.active_order.push_back(active);
  s.restack = true;
}

// Raising a window (a click, the focus) may have put it over the forms that
// stay on top: they go above again, in the order they were last active,
// then the active window when it is another (a dialog being worked in is
// not hidden by them), and a modal window that shows above them all (a
// stay-on-top form gives way to a dialog).
void KeepOnTop() {
  MirrorState& s = State();
  if (!s.restack) return;
  s.restack = false;
  std::vector<std::pair<std::ptrdiff_t, Fl_Window*>> on_top;
  for (auto& [form, window] : Windows()) {
    if (!StaysOnTop(form) || window->IsModal() || !window->shown()) continue;
    const auto at = std::find(s.active_order.begin(), s.active_order.end(), form);
    on_top.emplace_back(at == s.active_order.end() ? -1 : at - s.active_order.begin(), window.get());
  }
  std::stable_sort(on_top.begin(), on_top.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [order, window] : on_top) RaiseWindow(window);
  TCustomForm* active = Screen->ActiveForm();
  if (active != nullptr && !StaysOnTop(active) && active != Application->MainForm()) {
    const auto it = Windows().find(active);
    if (it != Windows().end() && !it->second->IsModal() && it->second->shown()) RaiseWindow(it->second.get());
  }
  for (auto& [form, window] : Windows())
    if (window->IsModal() && window->shown()) RaiseWindow(window.get());
  if (Fl::modal() != nullptr) RaiseWindow(Fl::modal());  // the innermost: a form's, or a dialog box
  for (auto& [form, window] : Windows())
    if (window->shown() && window->Decoration() != nullptr) PlaceBelow(window->Decoration(), window.get());
  // The pop-ups lie above every window, the one shown last on top.
  for (TWinControl* popup : ShownPopups()) {
    const auto it = PopupWindows().find(popup);
    if (it != PopupWindows().end() && it->second->shown()) RaiseWindow(it->second.get());
  }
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

}  // namespace

namespace {

std::function<void()>& DisplayLostHandler() {
  static std::function<void()> handler;
  return handler;
}

// Dialogs once the display is gone: their text to the standard error
// output, answered with OK, Cancel or No, whichever they offer first.
class LostDisplayHost : public TDialogHost {
 public:
  int Ask(TDialogRecord& record) override {
    std::fprintf(stderr, "morvane2001: %s\n", AnsiToUtf8(record.Text).c_str());
    for (const auto& [name, id] : {std::pair<const char*, int>{"OK", IDOK}, {"Cancel", IDCANCEL}, {"No", IDNO}})
      if (std::find(record.Buttons.begin(), record.Buttons.end(), name) != record.Buttons.end()) {
        record.Answer = name;
        return id;
      }
    return IDCANCEL;
  }
  void Beeped() override {}
  void ModalShown(TCustomForm* form) override { form->ModalResult = mrCancel; }
  void ModalIdle(TCustomForm* form) override { form->ModalResult = mrCancel; }
};

void DisplayLost() {
  static bool running = false;
  if (running) return;  // (the handler's own work found the display gone too)
  running = true;
  std::fputs("morvane2001: the connection to the display was lost; the program ends.\n", stderr);
  static LostDisplayHost host;
  SetDialogHost(&host);
  State().installed = false;  // no window is drawn or asked about any more
  try {
    if (DisplayLostHandler()) DisplayLostHandler()();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "morvane2001: %s\n", e.what());
  }
}

}  // namespace

bool VclFltkAvailable() {
  SetDisplayLost(DisplayLost);
  return DisplayOpens();
}

void vclfltk::OnDisplayLost(std::function<void()> handler) { DisplayLostHandler() = std::move(handler); }

namespace vclfltk {

bool Installed() { return State().installed; }

bool Install() {
  MirrorState& s = State();
  if (s.installed) return true;
  if (!VclFltkAvailable()) return false;
  OpenDisplay();
  Fl::visual(FL_RGB);
  win32clock::UseRealClock();
  // The model's screen is the display's.
  s.screen_width = Screen->Width;
  s.screen_height = Screen->Height;
  Screen->Width = Fl::w();
  Screen->Height = Fl::h();
  s.previous_host = SetDialogHost(RealDialogHost());
  s.activation_window = CreateMessageWindow([](HWND, UINT message, WPARAM, LPARAM) -> LRESULT {
    if (message == WM_ACTIVATE) ApplyPendingActivation();
    return 0;
  });
  s.installed = true;
  s.dirty = true;
  // A handler's long loop that lets messages run keeps the windows drawn
  // (a progress gauge moves), at most every few hundredths of a second.
  Application->SetDisplayHook([] {
    static auto last = std::chrono::steady_clock::time_point{};
    const auto now = std::chrono::steady_clock::now();
    if (now - last < std::chrono::milliseconds(40)) return;
    last = now;
    MarkDirty();
    Sync();
    Fl::check();
  });
  s.blink = TCaretBlink();
  s.keyboard = std::make_unique<TKeyboard>(KeyboardPort());
  s.keyboard->UserInput();
  WatchKeyboard([] { State().focus_moved = true; }, [] { State().windows_managed = true; });
  s.hint_cancels = Application->HintCancels();
  Fl_Tooltip::delay(kHintPauseSeconds);
  {
    // FLTK wires up its tooltips when a widget first gets one.
    Fl_Group::current(nullptr);
    Fl_Box probe(0, 0, 0, 0);
    probe.tooltip(nullptr);
  }
  WakeCaret();
  return true;
}

void Uninstall() {
  MirrorState& s = State();
  if (!s.installed) return;
  Fl::remove_timeout(Blink);
  for (const int fd : s.watched) Fl::remove_fd(fd, FL_READ);
  s.watched.clear();
  Application->SetDisplayHook(nullptr);
  for (auto& [form, window] : Windows()) CloseWindow(window);
  Windows().clear();
  for (auto& [popup, window] : PopupWindows())
    if (window->shown()) window->hide();
  PopupWindows().clear();
  SetDialogHost(s.previous_host);
  DestroyWindow(s.activation_window);
  s.activation_window = nullptr;
  Screen->Width = s.screen_width;
  Screen->Height = s.screen_height;
  s.previous_host = nullptr;
  s.pending_activate = nullptr;
  s.active_order.clear();
  s.last_active = nullptr;
  WatchKeyboard(nullptr, nullptr);
  s.keyboard.reset();
  s.focus_moved = false;
  s.windows_managed = false;
  s.installed = false;
  Fl::flush();
}

void Sync() {
  MirrorState& s = State();
  if (!s.installed) return;
  // What the user did to the windows, in the model (its handlers may raise:
  // the application shows the error as for any message).
  try {
    for (auto& [form, window] : Windows())
      if (FormAlive(form)) window->ApplyUserChanges();
    for (auto& [form, window] : Windows())
      if (FormAlive(form)) window->ApplyHover();
    for (auto& [form, window] : Windows())
      if (FormAlive(form)) window->ApplyDropList();
    if (Application->HintCancels() != s.hint_cancels) {
      s.hint_cancels = Application->HintCancels();
      for (auto& [form, window] : Windows()) window->HideHint();
    }
    ApplyPendingActivation();
  } catch (...) {
    Application->HandleCaughtException(Application);
  }
  const auto now = std::chrono::steady_clock::now();
  // What changed is drawn; for a moment after, the pictures are drawn again
  // now and then, for what changed unseen (then the program sleeps).
  const bool refresh = now < s.settle_until && now - s.last_render > std::chrono::duration<double>(kIdleRedrawSeconds);
  const bool picture = !s.keep_pictures && (s.dirty || refresh);
  auto& windows = Windows();
  // Windows of forms that were freed or are no longer shown as top-level windows.
  for (auto it = windows.begin(); it != windows.end();) {
    TCustomForm* f = it->first;
    if (!FormAlive(f) || !f->Showing() || f->Parent() != nullptr) {
      CloseWindow(it->second);
      it = windows.erase(it);
    } else {
      ++it;
    }
  }
  // Forms that stay on top come last, so that the main window they keep above is there.
  for (const bool on_top : {false, true}) {
    for (int i = 0; i < Screen->FormCount(); ++i) {
      TCustomForm* f = Screen->Forms(i);
      if (f->Parent() != nullptr || !f->Showing() || StaysOnTop(f) != on_top) continue;
      auto& w = windows[f];
      if (!w) w = std::make_unique<FormWindow>(f);
      w->Follow(picture);
    }
  }
  FollowPopups(picture);
  if (picture) {
    if (s.dirty)
      s.settle_until = now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double>(kSettleSeconds));
    s.dirty = false;
    s.last_render = now;
    if (!s.paint_error) s.paint_error_shown = false;  // every picture painted
  }
  NoteActiveForm();
  KeepOnTop();
  FollowKeyboard();
}

namespace {

// Handles the waiting messages, a bounded number at a time so that the
// windows stay alive when handlers keep posting; gives their number.
int HandleMessages() {
  int handled = 0;
  while (handled < kMessagesPerTurn && !Application->Terminated() && Application->ProcessMessage()) ++handled;
  if (handled > 0) MarkDirty();
  return handled;
}

}  // namespace

void Pump(double maxWaitSeconds) {
  if (!State().installed) return;
  // Whatever a handler raises here (the idle handler, the toolkit's
  // callbacks) is shown as the message loop shows a handler's, and the loop
  // goes on.
  try {
    // The application's idle time: the queue was found empty.
    if (HandleMessages() == 0 && Application->OnIdle) {
      try {
        Application->OnIdle(Application);
      } catch (...) {
        Application->HandleCaughtException(Application);
      }
    }
    Sync();
    ShowPaintError();
    if (Application->Terminated()) return;
    FollowWatched();
    Fl::wait(win32msg::QueueLength() > 0 ? 0.0 : WaitTime(maxWaitSeconds));
    // Input posted by the display is handled at once.
    HandleMessages();
    Sync();
    ShowPaintError();
  } catch (...) {
    Application->HandleCaughtException(Application);
  }
}

Fl_Window* WindowOf(TCustomForm* form) {
  const auto it = Windows().find(form);
  if (it == Windows().end() || !it->second->shown()) return nullptr;
  return it->second.get();
}

bool ReturningKeyboard() { return Keyboard().Wanted().State == TKeyboard::TState::Returning; }

Fl_Window* PopupWindowOf(const TWinControl* popup) {
  const auto it = PopupWindows().find(popup);
  if (it == PopupWindows().end() || !it->second->shown() || !PopupShown(popup)) return nullptr;
  return it->second.get();
}

bool ScreenshotForm(TCustomForm* form, const std::string& pngPath) {
  if (!State().installed || form == nullptr) return false;
  Sync();
  Fl_Window* w = WindowOf(form);
  if (w == nullptr) return false;
  if (!WaitForExpose(w, 30.0)) return false;  // (a loaded display is slow, never stuck)
  Fl::flush();
  SyncDisplay();
  const int width = w->w();
  const int height = w->h();
  w->make_current();
  std::unique_ptr<unsigned char[]> rgb(ReadCurrentWindow(width, height));
  if (!rgb) return false;
  // The window as it shows: with the windows that lie over it (a form laid
  // over the main window's client area is a window of its own).
  ReadScreenOverWindow(w, rgb.get(), width, height);
  TBitmap bmp(width, height);
  cairo_surface_t* s = bmp.Surface();
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    const unsigned char* in = rgb.get() + static_cast<std::size_t>(y) * width * 3;
    for (int x = 0; x < width; ++x)
      row[x] = (std::uint32_t{in[3 * x]} << 16) | (std::uint32_t{in[3 * x + 1]} << 8) | in[3 * x + 2];
  }
  cairo_surface_mark_dirty(s);
  try {
    bmp.SaveToFile(pngPath);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

}  // namespace vclfltk

int VclFltkRun() {
  if (!vclfltk::Install()) return 1;
  TCustomForm* main = Application->MainForm();
  if (main != nullptr && Application->ShowMainForm) main->Show();
  // Each turn sleeps until something happens: a display event, a watched
  // descriptor, a timer or a request of the keyboard's owner that is due.
  while (!Application->Terminated()) vclfltk::Pump(vclfltk_internal::kWaitForever);
  vclfltk::Uninstall();
  return 0;
}

bool VclFltkScreenshot(const std::string& pngPath) {
  TCustomForm* form = Application->MainForm();
  if (form == nullptr) form = Screen->ActiveForm();
  return vclfltk::ScreenshotForm(form, pngPath);
}
