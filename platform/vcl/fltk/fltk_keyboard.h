// Who has the keyboard: the one place that decides which of the program's
// windows the window system's keyboard focus belongs to, and where the keys
// that reach a window go.
//
// The window system (a window manager, where one runs) chooses a window for
// the keyboard, often late on a loaded machine. Most of its choices stand;
// some are overruled, as a desktop program's own toolkit overrules them:
//
// - A modal window takes the keyboard while it shows: the focus given to
//   another of the program's windows is passed on to it.
// - When a window that had the keyboard goes (a dialog box, a modal form, a
//   preview closed from its tool bar), the keyboard returns to the form in
//   which the user was typing (TScreen::LastTypedForm), and stays there
//   until the user clicks: a window manager that focuses another of the
//   program's windows meanwhile, or none, is asked again.
// - The main window, given the keyboard while its tool bar holds nothing
//   that takes keys (a click on a greyed tool button, a maximise by the
//   title bar, the window manager's choice once another program's window
//   closed), passes it on to the form in which the user was typing.
// - A program that the user started (the calculator, the desktop's opener)
//   takes the keyboard and comes in front: no return takes it back, and its
//   first window that the window manager takes on is made active.
//
// The decisions are a state machine over the model's forms, driven by one
// handler per event; what it needs of the display (the X calls) and of the
// process layer goes through a port, so that the machine is tested without
// a display (fltk_keyboard_test.cpp).
#pragma once

#include <chrono>
#include <vector>

class TCustomForm;

namespace vclfltk_internal {

// Where the window system's keyboard focus is.
enum class TFocusPlace {
  Form,          // the window of one of the program's forms
  Program,       // another window of the program (a dialog box, a menu)
  Nowhere,       // no client's window: none, the root, the pointer's, the window manager's own
  OtherProgram,  // a window of another program
};

// What the keyboard's owner asks of the display and of the process layer.
class TKeyboardPort {
 public:
  using TClock = std::chrono::steady_clock;
  virtual ~TKeyboardPort() = default;
  // Where the keyboard focus is now; `form` gets the form whose window has
  // it (null when no form's window has it).
  virtual TFocusPlace FocusPlace(TCustomForm** form) = 0;
  // Asks the window system to give the keyboard to the window of `form`
  // (through the window manager where one runs). False when that window
  // cannot take it yet (not shown, or not viewable).
  virtual bool GiveFocus(TCustomForm* form) = 0;
  // A dialog box of the display shows: it holds the keyboard itself.
  virtual bool BoxShows() = 0;
  // The windows that the window manager manages (empty where none runs);
  // of those, the first that is another program's and not among `before`
  // (0 when none); and a request to the manager to make it active.
  virtual std::vector<unsigned long> ManagedWindows() = 0;
  virtual unsigned long NewWindowOfAnotherProgram(const std::vector<unsigned long>& before) = 0;
  virtual void ActivateWindow(unsigned long window) = 0;
  // How many programs the process started so far; whether one started
  // since that count still runs.
  virtual unsigned long ProcessesStarted() = 0;
  virtual bool AProcessStartedSinceRuns(unsigned long count) = 0;
  virtual TClock::time_point Now() = 0;
};

class TKeyboard {
 public:
  using TClock = TKeyboardPort::TClock;

  enum class TState {
    Following,        // the window system's choice of a window stands
    Passing,          // the main window took the keyboard: it passes it on at the next turn
    ReturnPending,    // a window that had it went: it returns once no modal window shows
    Returning,        // it returns to one form's window, and stays there until the user clicks
    AwaitingProgram,  // a program started since the user's last input takes it
  };

  // What the owner wants now (the query; it changes nothing).
  struct TWanted {
    TState State = TState::Following;
    // The form whose window is to have the keyboard (a modal form's while
    // one shows); null where the window system's choice stands.
    TCustomForm* Window = nullptr;
    // The window is asked for it at the next turn of the loop (Tick).
    bool Asking = false;
    // While the keyboard returns: other windows of the program that get
    // it are overruled, and the keys that reach them go to this form.
    TCustomForm* KeysTo = nullptr;
  };

  // A window that does not get the keyboard it is asked for is asked again,
  // this long apart, until it has it or for this long after the keyboard
  // went elsewhere.
  static constexpr std::chrono::milliseconds kAskEvery{100};
  static constexpr std::chrono::seconds kAskFor{20};

  explicit TKeyboard(TKeyboardPort& port);

  // ---- Events (each with one handler).

  // The user pressed a key in a window of the program, or answered a box.
  void UserInput();
  // The user pressed a mouse button in a form's window: their click chooses
  // where the keyboard goes.
  void Clicked(TCustomForm* form);
  // The window system gave the window of `form` the keyboard. Gives the
  // form to activate: `form`, or null when the choice is overruled (the
  // keyboard is asked for elsewhere).
  TCustomForm* Focused(TCustomForm* form);
  // The keyboard left a window of the program, or went from one window to
  // another outside it (the window manager's active window changed).
  void FocusMoved();
  // The window manager took on a window (its list of managed windows changed).
  void WindowsManaged();
  // The window of `form` shows: a modal form's, or the one the model made
  // active as it showed it.
  void Shown(TCustomForm* form);
  // The window of `form` goes; `modal`: it was a modal window; `holds`: the
  // window system's focus is on it. True when the keyboard returns from it
  // (the caller hands the focus over before the window hides).
  bool Closing(const TCustomForm* form, bool modal, bool holds);
  // A dialog box or a popup menu that had the keyboard went.
  void BoxClosed();
  // A turn of the display loop, after the model's messages and the windows'
  // changes: the decisions that wait for the model (a pass, a return), and
  // the requests to the window system that are due.
  void Tick();

  // ---- Queries.

  TWanted Wanted() const;
  // The form whose window gets the keyboard when the window of `closing`
  // (a dialog box's when null) goes: a modal form that still shows, else
  // the form in which the user was typing, else the active form, else the
  // main form.
  TCustomForm* ReturnForm(const TCustomForm* closing) const;
  // The keyboard was last seen in the program, or with no window (not with
  // another program's).
  bool InProgram() const { return place_ != TFocusPlace::OtherProgram; }
  // When Tick has something to do next without an event (a pass or a
  // return to decide, a window to ask again): the loop sleeps no longer;
  // TClock::time_point::max() when nothing is due.
  TClock::time_point Due() const;

 private:
  void Enter(TState state, TCustomForm* target = nullptr);
  // The keyboard goes back to `target`'s window, which the model activates.
  void Return(TCustomForm* target);
  // The wanted window is to be asked for the keyboard from now on; `anew`:
  // at once, and for a time of its own (a new window, a new return).
  void StartAsking(bool anew);
  void AskWhenDue();
  // A program started since the user's last input whose window has not been
  // handed the keyboard yet.
  bool StartedAProgram();
  void HandOverToStartedProgram();
  TCustomForm* ModalForm() const;

  TKeyboardPort& port_;
  TState state_ = TState::Following;
  TCustomForm* target_ = nullptr;  // returning to (Returning), passing from (Passing)
  bool held_ = false;              // the target's window has had the keyboard since the return
  // Asking the wanted window for the keyboard: since when, and when next.
  bool asking_ = false;
  TClock::time_point asking_since_{};
  TClock::time_point last_ask_{};
  // Where the keyboard was seen last, and the form whose window had it last
  // (compared only).
  TFocusPlace place_ = TFocusPlace::Nowhere;
  const TCustomForm* last_focused_ = nullptr;
  // At the user's last input: the programs started so far and the windows
  // the window manager managed; whether a program started since has been
  // handed the keyboard (or nothing is left to hand it to).
  unsigned long started_at_input_ = 0;
  std::vector<unsigned long> managed_at_input_;
  bool handed_over_ = true;
};

}  // namespace vclfltk_internal
