#include "platform/vcl/fltk/fltk_keyboard.h"

#include "platform/vcl/forms.h"

namespace vclfltk_internal {

namespace {

bool FormAlive(const TCustomForm* form) {
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (Screen->Forms(i) == form) return true;
  return false;
}

// The form holds nothing that takes keys: no control has the focus, and
// none would take it by Tab.
bool TakesNoKeys(TCustomForm* form) {
  const TWinControl* focused = form->FocusedControl();
  return (focused == nullptr || focused == form) && form->FindNextControl(nullptr, true, true) == nullptr;
}

}  // namespace

TKeyboard::TKeyboard(TKeyboardPort& port) : port_(port) {}

// ------------------------------------------------------------------ events

void TKeyboard::UserInput() {
  started_at_input_ = port_.ProcessesStarted();
  managed_at_input_ = port_.ManagedWindows();
  // Where no window manager runs, a new window shows above the others and
  // nothing takes the keyboard from it: there is nothing to hand over.
  handed_over_ = managed_at_input_.empty();
  if (state_ == TState::AwaitingProgram) Enter(TState::Following);
}

void TKeyboard::Clicked(TCustomForm*) {
  UserInput();
  if (state_ == TState::Returning) Enter(TState::Following);
}

TCustomForm* TKeyboard::Focused(TCustomForm* form) {
  last_focused_ = form;
  place_ = TFocusPlace::Form;
  // A dialog box keeps the keyboard: no form is activated under it.
  if (port_.BoxShows()) return nullptr;
  // A modal window takes the keyboard from the other windows of the program.
  if (TCustomForm* modal = ModalForm()) {
    if (modal == form) {
      asking_ = false;
      return form;
    }
    StartAsking(false);
    return nullptr;
  }
  switch (state_) {
    case TState::Returning:
      if (form != target_) {
        // The window system's own choice, a window manager acting late on
        // an earlier request: the keyboard goes back where it belongs.
        StartAsking(false);
        return nullptr;
      }
      held_ = true;
      asking_ = false;
      return form;
    case TState::ReturnPending:
      return form;  // the return decides where it goes
    case TState::Following:
    case TState::Passing:
    case TState::AwaitingProgram:
      if (form == Application->MainForm())
        Enter(TState::Passing, form);
      else if (state_ == TState::Passing)
        Enter(TState::Following);
      return form;
  }
  return form;
}

void TKeyboard::FocusMoved() {
  TCustomForm* form = nullptr;
  const TFocusPlace before = place_;
  place_ = port_.FocusPlace(&form);
  if (place_ == TFocusPlace::Form) last_focused_ = form;
  const TWanted wanted = Wanted();
  if (wanted.Window != nullptr) {
    if (place_ == TFocusPlace::Form && form == wanted.Window) {
      if (state_ == TState::Returning) held_ = true;
      asking_ = false;
      return;
    }
    if (place_ == TFocusPlace::OtherProgram && (state_ != TState::Returning || held_)) {
      // The keyboard went to another program's window after the window had
      // it: the user chose it, and that choice stands.
      if (state_ == TState::Returning) Enter(TState::Following);
      asking_ = false;
      return;
    }
    // Another window of the program, or none: a window manager acting late.
    StartAsking(false);
    return;
  }
  // The keyboard went from the program's windows to none (a window manager
  // that focuses nothing as it acts late on a window's new size): it comes
  // back where the user was typing.
  if (state_ == TState::Following && place_ == TFocusPlace::Nowhere && before != TFocusPlace::OtherProgram &&
      before != TFocusPlace::Nowhere)
    Enter(TState::ReturnPending);
}

void TKeyboard::WindowsManaged() {
  if (StartedAProgram()) HandOverToStartedProgram();
}

void TKeyboard::Shown(TCustomForm* form) {
  if (form->Modal()) {
    // (The modal window is wanted from now on: Wanted.)
    if (state_ == TState::Returning || state_ == TState::Passing) Enter(TState::Following);
    StartAsking(true);
    return;
  }
  if (form != Screen->ActiveForm()) return;
  // The window that the model made active as it showed it takes the
  // keyboard, also where no window manager gives a new window the keyboard,
  // and however late a window manager acts: unless a return is pending,
  // which decides, or a program the user started is to have it.
  if (state_ == TState::ReturnPending || state_ == TState::AwaitingProgram) return;
  Enter(TState::Returning, form);
  StartAsking(true);
}

bool TKeyboard::Closing(const TCustomForm* form, bool modal, bool holds) {
  const bool had = modal || holds || form == last_focused_;
  if (form == last_focused_) last_focused_ = nullptr;
  if (!had) return false;
  if (state_ != TState::AwaitingProgram) Enter(TState::ReturnPending);
  return true;
}

void TKeyboard::BoxClosed() {
  if (state_ != TState::AwaitingProgram) Enter(TState::ReturnPending);
}

void TKeyboard::Tick() {
  TCustomForm* const modal = ModalForm();
  const bool box = port_.BoxShows();
  if (StartedAProgram() && state_ != TState::AwaitingProgram) {
    if (state_ == TState::Passing && modal == nullptr && !box && !port_.AProcessStartedSinceRuns(started_at_input_)) {
      // The programs started since the user's last input ended before their
      // window was seen (closed at once, or failed): nothing is left to hand
      // the keyboard to, and the window manager gave it back.
      handed_over_ = true;
    } else {
      // No return takes the keyboard from the program the user started.
      Enter(TState::AwaitingProgram);
      HandOverToStartedProgram();
    }
  }
  switch (state_) {
    case TState::Passing: {
      // Only while the main window is still the active form: what the click
      // opened (a window of its own, the form view) keeps the keyboard.
      TCustomForm* const from = target_;
      Enter(TState::Following);
      if (modal == nullptr && !box && FormAlive(from) && Screen->ActiveForm() == from && TakesNoKeys(from) &&
          ReturnForm(from) != from)
        Return(ReturnForm(nullptr));
      break;
    }
    case TState::ReturnPending:
      if (modal == nullptr && !box) Return(ReturnForm(nullptr));
      break;
    case TState::Returning:
      if (!FormAlive(target_) || !target_->Showing() || modal != nullptr) Enter(TState::Following);
      break;
    case TState::Following:
    case TState::AwaitingProgram:
      break;
  }
  AskWhenDue();
}

// ----------------------------------------------------------------- queries

TKeyboard::TWanted TKeyboard::Wanted() const {
  TWanted wanted;
  wanted.State = state_;
  TCustomForm* const modal = ModalForm();
  const bool returning = state_ == TState::Returning && FormAlive(target_) && target_->Showing();
  if (port_.BoxShows())
    wanted.Window = nullptr;
  else if (modal != nullptr)
    wanted.Window = modal;
  else if (returning)
    wanted.Window = target_;
  if (returning && modal == nullptr) wanted.KeysTo = target_;
  wanted.Asking = asking_ && wanted.Window != nullptr;
  return wanted;
}

TCustomForm* TKeyboard::ReturnForm(const TCustomForm* closing) const {
  if (TCustomForm* typed = Screen->LastTypedForm(closing)) return typed;
  TCustomForm* active = Screen->ActiveForm();
  if (active == closing || (active != nullptr && active->Modal())) active = nullptr;
  return active != nullptr ? active : Application->MainForm();
}

TKeyboard::TClock::time_point TKeyboard::Due() const {
  // A pass is decided at the next turn, and so is a return once no modal
  // window shows (its closing is an event of its own).
  if (state_ == TState::Passing) return TClock::time_point::min();
  if (state_ == TState::ReturnPending && ModalForm() == nullptr && !port_.BoxShows()) return TClock::time_point::min();
  if (asking_ && Wanted().Window != nullptr) return last_ask_ + kAskEvery;
  return TClock::time_point::max();
}

// ----------------------------------------------------------------- helpers

void TKeyboard::Enter(TState state, TCustomForm* target) {
  state_ = state;
  target_ = target;
  held_ = false;
}

void TKeyboard::Return(TCustomForm* target) {
  if (target == nullptr) {
    Enter(TState::Following);
    return;
  }
  Enter(TState::Returning, target);
  StartAsking(true);
  if (target == Screen->ActiveForm()) return;
  try {
    target->Activate();
  } catch (...) {
    Application->HandleCaughtException(Application);
  }
}

void TKeyboard::StartAsking(bool anew) {
  if (!asking_ || anew) asking_since_ = port_.Now();
  if (anew) last_ask_ = TClock::time_point{};
  asking_ = true;
}

void TKeyboard::AskWhenDue() {
  if (!asking_) return;
  TCustomForm* const window = Wanted().Window;
  if (window == nullptr) {
    asking_ = false;
    return;
  }
  const TClock::time_point now = port_.Now();
  if (now < last_ask_ + kAskEvery) return;
  TCustomForm* has = nullptr;
  place_ = port_.FocusPlace(&has);
  if (place_ == TFocusPlace::Form && has == window) {
    // (A window that has the keyboard is not asked for it again: a window
    // manager may act on such a request as on a new one.)
    last_focused_ = has;
    if (state_ == TState::Returning) held_ = true;
    asking_ = false;
    return;
  }
  if (place_ == TFocusPlace::OtherProgram && state_ == TState::Returning && held_) {
    Enter(TState::Following);
    asking_ = false;
    return;
  }
  if (now - asking_since_ > kAskFor) {
    asking_ = false;  // a window manager that does not give it: the next event asks again
    return;
  }
  last_ask_ = now;
  port_.GiveFocus(window);
}

bool TKeyboard::StartedAProgram() { return !handed_over_ && port_.ProcessesStarted() != started_at_input_; }

// The first window of another program that the window manager takes on
// after the start is made active (a manager may give a new window the
// keyboard without raising it, or keep it below the window in use).
void TKeyboard::HandOverToStartedProgram() {
  const unsigned long window = port_.NewWindowOfAnotherProgram(managed_at_input_);
  if (window == 0) return;
  port_.ActivateWindow(window);
  handed_over_ = true;
  // Nothing takes it back: neither a return nor the main window's pass.
  Enter(TState::Following);
  asking_ = false;
}

TCustomForm* TKeyboard::ModalForm() const {
  for (int i = Screen->FormCount() - 1; i >= 0; --i) {
    TCustomForm* f = Screen->Forms(i);
    if (f->Modal() && f->Showing()) return f;
  }
  return nullptr;
}

}  // namespace vclfltk_internal
