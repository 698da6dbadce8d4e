// The window of each form that shows: made, moved, sized and decorated as
// the model has the form, the model told of the user's moves and sizes,
// closed when the form goes, and stacked so that the forms that stay on top
// stay above. Its input is in fltk_input.cpp, its hints in fltk_popups.cpp,
// its picture in fltk_drawing.cpp.
#include <FL/Fl.H>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/vcl/fltk/fltk_internal.h"
#include "platform/vcl/fltk/fltk_mirror_internal.h"
#include "platform/vcl/fltk/fltk_x11.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "platform/win32/win32.h"

namespace vclfltk_internal {

namespace {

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

// The screen's area that a window standing at `p` covers.
RECT ScreenArea(const TPlace& p) { return RECT{p.x, p.y, p.x + p.w, p.y + p.h}; }

}  // namespace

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

bool FormAlive(const TCustomForm* form) {
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (Screen->Forms(i) == form) return true;
  return false;
}

TCustomForm* ShowingModalForm() {
  for (int i = Screen->FormCount() - 1; i >= 0; --i) {
    TCustomForm* f = Screen->Forms(i);
    if (f->Modal() && f->Showing()) return f;
  }
  return nullptr;
}

bool StaysOnTop(const TCustomForm* form) { return form->FormStyle == fsStayOnTop; }

FormWindow::FormWindow(TCustomForm* form)
    : Fl_Window(form->Left() + ClientOffset(form).x, form->Top() + ClientOffset(form).y,
                std::max(1, form->BareClientWidth()), std::max(1, form->BareClientHeight())),
      form_(form) {
  end();
  // The sizes the window may take are the form's (Follow), also while the
  // program sizes it: the toolkit would otherwise tell the window manager,
  // with each new size, that the window keeps that size alone (and a
  // manager holding it maximised down would let it go).
  resizable(this);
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

FormWindow::~FormWindow() { Fl::remove_timeout(AnswerOverdue, this); }

bool FormWindow::Follow(bool picture) {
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
    // the pictures are otherwise kept (a box shows over it). A picture of
    // that size is there already where the window system only reported
    // another size for a moment (the interview over a main window being
    // maximised): the window, drawn anew at its new size, puts it again.
    if (cw != w() || ch != h()) {
      const TPixels shown = PixelsOf(picture_.get());
      if (shown.width != cw || shown.height != ch) picture = true;
    }
    // The sizes the window may take go to the window manager before the
    // request for the new size, which it would otherwise hold to the old.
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
    const POINT offset = ClientOffset(form_);
    resize(bounds.left + offset.x, bounds.top + offset.y, cw, ch);
    applied_ = bounds;
    applied_w_ = cw;
    applied_h_ = ch;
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
  return picture;
}

void FormWindow::hide() {
  reported_ = RECT{0, 0, 0, 0};  // reported again once shown
  placing_.Forget();
  Fl::remove_timeout(AnswerOverdue, this);
  if (decoration_) decoration_->hide();
  Fl_Window::hide();
}

Fl_Window* FormWindow::Decoration() const { return decoration_ && decoration_->shown() ? decoration_.get() : nullptr; }

void FormWindow::ApplyDropList() {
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

void FormWindow::resize(int x, int y, int w, int h) {
  const TPlace place{x, y, w, h};
  if (!following_) {
    switch (placing_.Judge(place)) {
      case TPlacing::TReport::OnTheWay:
        // The window manager is still at work on the program's requests:
        // the window keeps the place asked, and the model its bounds (a
        // user's size of the moment would only be taken back). The resize
        // to the window's own place changes nothing: it only tells the
        // toolkit that this report is done with.
        reported_ = ScreenArea(place);
        Fl_Window::resize(this->x(), this->y(), this->w(), this->h());
        AwaitAnswer();
        return;
      case TPlacing::TReport::Answered:
      case TPlacing::TReport::Elsewhere:
        Fl::remove_timeout(AnswerOverdue, this);
        break;
      case TPlacing::TReport::Unasked:
        break;
    }
  }
  const TPlace before = Place();
  const RECT covered = Covers();
  Fl_Window::resize(x, y, w, h);
  if (following_ && place != before && shown() && AnswersAwaited()) {
    placing_.Ask(before, place);
    AwaitAnswer();
  }
  Placed(place != before, covered);
}

void FormWindow::Placed(bool changed, const RECT& covered) {
  // Not a request of the model's: the window system's report of where the
  // window is.
  if (!following_) reported_ = ScreenArea(Place());
  // Where the place asked for or reported is not where the windows below
  // took the window to be (the model moved it; a window manager moved it,
  // or placed it elsewhere than asked), they may show parts that they left
  // out while it covered them (a window manager may tell of the move after
  // the parts were uncovered).
  if (const RECT covers = Covers(); std::memcmp(&covered, &covers, sizeof covers) != 0)
    for (auto& [form, window] : Windows())
      if (window.get() != this) window->CoverMoved();
  if (following_) return;
  // The window system also reports the geometry the window already has (a
  // restack, an answer to our own request): that is no change by the user.
  if (!changed) return;
  if (form_->BorderStyle() == bsNone) {
    // A window without a border is moved and sized by the program alone:
    // what the window system reports otherwise is a late answer to an
    // earlier request (the interview over a main window being
    // maximised). The window takes the model's bounds again at the next
    // Sync (which follows every turn of the loop); the model did not
    // change, so its picture is not painted anew.
    applied_w_ = -1;
    return;
  }
  // Moved or sized by the user (the window manager): the model follows at
  // the next Sync, outside FLTK's event handling.
  user_bounds_ = RECT{x(), y(), w(), h()};
  user_changed_ = true;
  MarkDirty();
}

bool FormWindow::AnswersAwaited() const {
  // A window that the manager holds maximised is the manager's to size.
  // (Where no window manager runs, the X server does each request at once,
  // and the first report after it tells where the last one put the window.)
  return !held_maximised_ && form_->WindowState != wsMaximized;
}

void FormWindow::AwaitAnswer() {
  Fl::remove_timeout(AnswerOverdue, this);
  Fl::add_timeout(kAnswerSeconds, AnswerOverdue, this);
}

void FormWindow::AnswerOverdue(void* data) {
  // The window manager left a request as it was, or put the window part of
  // the way and told no more: where the window stands is its last word.
  auto* self = static_cast<FormWindow*>(data);
  if (!self->placing_.Waiting()) return;
  self->placing_.Forget();
  const std::optional<TPlace> stands = PlaceShown(self);
  if (!stands || *stands == self->Place()) {
    if (stands) self->reported_ = ScreenArea(*stands);
    return;
  }
  // Taken as a report of the window system's (the toolkit asks it nothing).
  const RECT covered = self->Covers();
  const bool sized = stands->w != self->w() || stands->h != self->h();
  self->Fl_Group::resize(stands->x, stands->y, stands->w, stands->h);
  if (sized) self->redraw();
  self->Placed(true, covered);
  MarkDirty();
}

void FormWindow::ApplyUserChanges() {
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
    SetBoundsAsIs(
        RECT{u.left - offset.x, u.top - offset.y, u.left - offset.x + u.right + fw, u.top - offset.y + u.bottom + fh});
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

void FormWindow::SetBoundsAsIs(const RECT& b) {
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

void FormWindow::KeepAppliedBounds(const RECT& u) {
  applied_ = form_->BoundsRect();
  applied_w_ = form_->BareClientWidth() == u.right ? u.right : -1;
  applied_h_ = form_->BareClientHeight() == u.bottom ? u.bottom : -1;
}

void FormWindow::TellFunctions() {
  const TFormBorderStyle style = form_->BorderStyle();
  if (!shown() || style == bsNone) return;
  const bool sizeable = style == bsSizeable || style == bsSizeToolWin;
  const bool dialog = style == bsDialog || style == bsToolWindow || style == bsSizeToolWin;
  const bool minimize = !dialog && form_->BorderIcons.Contains(biMinimize);
  const bool maximize = !dialog && sizeable && form_->BorderIcons.Contains(biMaximize);
  SetWindowFunctions(this, sizeable, minimize, maximize);
}

void FormWindow::KeepAboveMainWindow() {
  TCustomForm* main = Application->MainForm();
  if (!StaysOnTop(form_) || main == nullptr || main == form_) return;
  const auto it = Windows().find(main);
  if (it == Windows().end() || !it->second->shown()) return;
  Fl::first_window(it->second.get());  // the window it is transient for
  set_non_modal();
}

std::map<TCustomForm*, std::unique_ptr<FormWindow>>& Windows() {
  static std::map<TCustomForm*, std::unique_ptr<FormWindow>> windows;
  return windows;
}

TCustomForm* FormOfWindow(const Fl_Window* window) {
  for (auto& [form, w] : Windows())
    if (w.get() == window) return FormAlive(form) ? form : nullptr;
  return nullptr;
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

}  // namespace vclfltk_internal
