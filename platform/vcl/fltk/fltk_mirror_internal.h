// The mirror's own state and windows, shared by its units: fltk_mirror.cpp
// (the install, the loop and the entry points), fltk_formwindow.cpp (the
// forms' windows), fltk_input.cpp (the display's input to the model),
// fltk_popups.cpp (the pop-ups' windows and the hints), fltk_drawing.cpp (the
// model's picture in the windows, the caret) and fltk_focus.cpp (the
// mirror's side of who has the keyboard).
#pragma once

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Window.H>

#include <chrono>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/vcl/fltk/fltk_droplist.h"
#include "platform/vcl/fltk/fltk_idle.h"
#include "platform/vcl/fltk/fltk_keyboard.h"
#include "platform/vcl/fltk/fltk_placing.h"
#include "platform/vcl/forms.h"
#include "platform/win32/win32.h"

namespace vclfltk_internal {

constexpr double kCaretBlinkSeconds = std::chrono::duration<double>(TCaretBlink::kPhase).count();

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

MirrorState& State();

bool FormAlive(const TCustomForm* form);
// A modal form that is showing; null when none.
TCustomForm* ShowingModalForm();
bool StaysOnTop(const TCustomForm* form);

// The drawing (fltk_drawing.cpp).

// The model's picture of a control; null when a paint handler raised (the
// window keeps the picture it had, and the error is shown after the turn).
std::unique_ptr<TBitmap> PaintOrNote(TControl* control);
// The error of a paint handler, shown as the message loop shows a
// handler's; a paint that keeps failing shows it once, until the pictures
// paint again.
void ShowPaintError();
// The caret blinks: shown, then hidden, while the user works; then steady.
void Blink(void*);
// A key, a click, a caret that moved: the caret shows and blinks anew.
void WakeCaret();

// The input (fltk_input.cpp).

LPARAM PointParam(int x, int y);
// The windowed control under a client point of `parent`; the point becomes
// the control's own.
TWinControl* WindowedAt(TWinControl* parent, int& x, int& y);
// The control under a client point of the form, windowed or not.
TControl* ControlUnder(TCustomForm* form, int x, int y);
// The model's message for a mouse event of the display, and its button
// flags in `buttons`: a press of the left button that follows another is a
// double click.
UINT MouseMessage(int event, WPARAM* buttons);
// The wheel turned over `target` (`notches` toward the user positive; the
// model counts away from the user), at the pointer's place on the screen.
void PostWheel(TWinControl* target, int notches);

// The parts of a window's picture that changed since it was last put
// (fltk_drawing.cpp): only they go to the display at the next flush, unless
// the whole window is to be drawn (shown, exposed, sized).
class TDamagedParts {
 public:
  // `r` of the shown `window` is drawn again at its next flush, the rest
  // left as it is.
  void Add(Fl_Window& window, const RECT& r);
  // The window's picture (`shown`) becomes `next`: the whole window is
  // drawn again when the size changed or none showed, else the parts that
  // differ.
  void Take(Fl_Window& window, std::unique_ptr<TBitmap>& shown, std::unique_ptr<TBitmap> next);
  // The picture drawn into the window being flushed: the parts, or the
  // whole but for what `covered` covers (the program's windows that stay
  // above it). Whether what lies over `over` (the caret's place) was drawn
  // again; `left` tells whether covered parts were left out.
  bool Draw(Fl_Window& window, const TPixels& picture, const RECT& over, const std::vector<RECT>& covered = {},
            bool* left = nullptr);

 private:
  std::vector<RECT> rects_;
};

// The window of a form (fltk_formwindow.cpp; its input in fltk_input.cpp,
// its hints in fltk_popups.cpp, its picture in fltk_drawing.cpp).

class FrameDecoration;

// The window puts the model's picture, whole or the parts that changed, as
// it stands: it keeps no buffer of its own on the X server, which would be
// copied to the screen again at each drawing (five megabytes for a
// maximised window).
class FormWindow : public Fl_Window {
 public:
  explicit FormWindow(TCustomForm* form);
  ~FormWindow() override;

  // Model -> window: the window's place, size, caption and state. True when
  // the model's picture is due: `picture` (draw the model again), a new size,
  // or a window just shown. The window system is asked for every window's
  // place before any picture is painted, so that it works on them meanwhile.
  [[nodiscard]] bool Follow(bool picture);
  // The model's picture of the form, what changed in it to be put.
  void Render();

  void hide() override;

  // The frame drawn around the window where no window manager draws one;
  // null when there is none.
  Fl_Window* Decoration() const;

  void draw() override;
  // Draws what is damaged; parts left out while covered are drawn when the
  // window system tells of them uncovered.
  void flush() override;
  // What the window system exposed meanwhile, and nothing else damaged
  // (a window that the window manager grew), is put at once from the
  // picture the window has, before the model is asked for a new one.
  void PutExposed();

  // Where the window system last reported the window (screen coordinates);
  // empty until it did.
  const RECT& Reported() const { return reported_; }
  // What the window covers on the screen, or is about to: the place last
  // asked of the window system or last reported by it, whichever came last
  // (empty until the window system first reported the window).
  RECT Covers() const {
    if (reported_.right <= reported_.left) return RECT{0, 0, 0, 0};
    return RECT{x(), y(), x() + w(), y() + h()};
  }
  // The pixels this window put to the display (PixelsPut, of this window).
  unsigned long long PixelsPutHere() const { return pixels_put_; }
  // A window that may have covered this one moved: the parts left out are
  // drawn.
  void CoverMoved() {
    if (partly_put_) redraw();
  }

  // A choice in the dropped-down list, or its closing, reaches the box.
  void ApplyDropList();

  // The window is modal.
  bool IsModal() const { return modal_; }

  // The form shown (compared only once the form may be gone).
  const TCustomForm* Form() const { return form_; }

  // The caret's place in the window; empty when the form shows none.
  const RECT& Caret() const { return caret_; }

  // The caret's place is drawn again (it shows or hides).
  void DamageCaret() { damaged_.Add(*this, caret_); }

  // The model learns where the mouse is: the control it left and the one it
  // came over (CM_MOUSELEAVE, CM_MOUSEENTER), and that control's hint shows.
  void ApplyHover();

  void HideHint();

  void resize(int x, int y, int w, int h) override;

  // The model takes the user's move and size, within its own limits; the
  // window then takes the model's answer.
  void ApplyUserChanges();

  // Where the window stands on the screen as the toolkit has it, and its
  // size.
  TPlace Place() const { return TPlace{x(), y(), w(), h()}; }
  // How long a request to the window manager to place the window may wait
  // for its answer (it answers at once, unless it left the window as it
  // was): then the place where the window stands is taken as the answer.
  static constexpr double kAnswerSeconds = 1.0;

  // Bounds that the form's own size rules (OnCanResize) do not change.
  void SetBoundsAsIs(const RECT& b);

  // The window shows the model's bounds where the model took the user's
  // (`u`: the window's place and client size); where it did not, the window
  // takes the model's at the next Follow.
  void KeepAppliedBounds(const RECT& u);

  int handle(int event) override;

 private:
  // After the window's place changed (`changed`; it covered `covered`
  // before): the windows below, and the model where the user placed it.
  void Placed(bool changed, const RECT& covered);
  // The program's requests to place the window wait for their answers.
  bool AnswersAwaited() const;
  void AwaitAnswer();
  static void AnswerOverdue(void* data);
  // The window manager offers what the form's border allows: a dialog
  // border, or border icons without them, no minimise or maximise.
  void TellFunctions();
  // A form that stays on top stays above the main window (the window system
  // keeps a window that is transient for another above it).
  void KeepAboveMainWindow();
  void ShowHintOf(TControl* control);
  // The caret of the form's focused control, in window coordinates.
  RECT FindCaret() const;
  // The caret inverts what lies under it.
  void DrawCaret() const;
  // The parts of the window that the program's windows kept above it
  // (those that stay on top) cover or are about to: where they were last
  // asked to be or last reported, whichever came last (the interview over
  // a main window being maximised is asked for its new place before the
  // main window is painted).
  std::vector<RECT> Covered() const;
  // The form takes input: enabled, and no other form is modal.
  bool TakesInput() const;
  static void UpdateKeyState();
  void Mouse(int event);
  // The wheel turns over the control under the pointer (`notches` toward
  // the user positive).
  void Wheel(int notches);
  void Key(bool up);

  TCustomForm* form_;
  std::string label_;
  RECT applied_{-1000000, -1000000, 0, 0};
  int applied_w_ = -1;
  int applied_h_ = -1;
  bool modal_ = false;
  bool following_ = false;
  bool user_changed_ = false;
  RECT user_bounds_{0, 0, 0, 0};
  TPlacing placing_;
  // The window manager holds the window maximised; the form's bounds and
  // state before.
  bool held_maximised_ = false;
  RECT normal_bounds_{0, 0, 0, 0};
  TWindowState normal_state_ = wsNormal;
  HWND captured_ = nullptr;
  std::unique_ptr<TBitmap> picture_;  // what the window shows
  RECT reported_{0, 0, 0, 0};
  // The last whole drawing left out parts that were covered: when they are
  // uncovered, they are drawn from the picture.
  bool partly_put_ = false;
  unsigned long long pixels_put_ = 0;
  RECT caret_{0, 0, 0, 0};
  TDamagedParts damaged_;
  DropList drop_;
  std::unique_ptr<FrameDecoration> decoration_;
  bool mouse_inside_ = false;
  int mouse_x_ = 0;
  int mouse_y_ = 0;
  TControl* hovered_ = nullptr;  // compared, and used only once found in the form again
  std::string hint_text_[2];
  int hint_slot_ = 0;
};

std::map<TCustomForm*, std::unique_ptr<FormWindow>>& Windows();
// The form whose window `window` is; null for any other window.
TCustomForm* FormOfWindow(const Fl_Window* window);
void CloseWindow(std::unique_ptr<FormWindow>& w);
// Notes the model's active form: among the forms that stay on top, the one
// active last comes to the front.
void NoteActiveForm();
// The forms that stay on top go above again after a window was raised.
void KeepOnTop();

// The windows of the pop-ups (fltk_popups.cpp).

// The pop-up shows still (compared only once it may be gone).
bool PopupShown(const TWinControl* popup);

// The window of a pop-up of the model (a drop-down list): a window of its
// own over the screen, placed by the program alone (the window manager
// leaves it be) and never given the keyboard, which stays with the window
// that had it. It shows the pop-up's picture and hands it the mouse that
// falls on it.
class PopupWindow : public Fl_Double_Window {
 public:
  explicit PopupWindow(TWinControl* popup);

  // Model -> window. `picture`: draw the model again.
  void Follow(bool picture);

  void draw() override;

  int handle(int event) override;

 private:
  void Mouse(int event);
  void Render();

  TWinControl* popup_;
  TDamagedParts damaged_;
  std::unique_ptr<TBitmap> picture_;  // what the window shows
};

std::map<const TWinControl*, std::unique_ptr<PopupWindow>>& PopupWindows();
// A window for each pop-up that shows, none for the others.
void FollowPopups(bool picture);

// Who has the keyboard, at the display (fltk_focus.cpp).

TKeyboard& Keyboard();
TKeyboardPort& KeyboardPort();
// The window of `form` was clicked or given the keyboard: the form becomes
// active at the next Sync, outside FLTK's event handling.
void AskToActivate(TCustomForm* form);
// The activation asked for, unless a modal form shows or the model has
// activated another form since it was asked (the click opened a window).
void ApplyPendingActivation();
// A modal window shown next belongs to the window that gets the keyboard
// back when it closes (it is transient for the first window), so that a
// window manager gives the keyboard back there too.
void OwnedByReturnWindow(const TCustomForm* modal);
// The keyboard goes where it returns before a modal window hides.
void HandFocusBackFromForm(const TCustomForm* closing, Fl_Window* window);
// What the display told of the keyboard since the last Sync reaches its
// owner.
void FollowKeyboard();

}  // namespace vclfltk_internal
