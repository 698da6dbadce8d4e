// The pop-ups' windows (a dropped-down list of the model: a window of its
// own over the others, never given the keyboard) and the hint a form's
// window shows for the control under the mouse.
#include <FL/Fl.H>
#include <FL/Fl_Tooltip.H>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/fltk/fltk_internal.h"
#include "platform/vcl/fltk/fltk_mirror_internal.h"
#include "platform/vcl/fltk/fltk_x11.h"
#include "platform/vcl/forms.h"
#include "platform/win32/win32.h"

namespace vclfltk_internal {

namespace {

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

}  // namespace

bool PopupShown(const TWinControl* popup) {
  const std::vector<TWinControl*> shown = ShownPopups();
  return std::find(shown.begin(), shown.end(), popup) != shown.end();
}

PopupWindow::PopupWindow(TWinControl* popup)
    : Fl_Double_Window(popup->Left(), popup->Top(), std::max(1, popup->Width()), std::max(1, popup->Height())),
      popup_(popup) {
  end();
  set_override();
}

void PopupWindow::Follow(bool picture) {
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

int PopupWindow::handle(int event) {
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

void PopupWindow::Mouse(int event) {
  WPARAM buttons = 0;
  const UINT msg = MouseMessage(event, &buttons);
  PostMessage(popup_->Handle(), msg, buttons, PointParam(Fl::event_x(), Fl::event_y()));
}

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

void FormWindow::ApplyHover() {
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

void FormWindow::HideHint() {
  if (Fl_Tooltip::current() == this) Fl_Tooltip::exit(this);
}

void FormWindow::ShowHintOf(TControl* control) {
  HideHint();
  if (control == nullptr) return;
  const std::string hint = HintOf(control);
  if (hint.empty()) return;
  // A text of its own for each hint: the tooltip tells hints apart by their text's address.
  hint_text_[hint_slot_ ^= 1] = AnsiToUtf8(hint);
  const POINT at = OriginInForm(control);
  Fl_Tooltip::enter_area(this, at.x, at.y, control->Width(), control->Height(), hint_text_[hint_slot_].c_str());
}

}  // namespace vclfltk_internal
