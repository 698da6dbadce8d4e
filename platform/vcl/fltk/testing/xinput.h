// A user at the display, for tests: mouse and keyboard input given through
// the X server's test extension, so that it reaches the windows by the same
// road as a real mouse and keyboard, and the requests a window manager makes
// (close a window, size it). And a script of such a user's steps, run from
// the display's own loop, so that steps also run while a modal dialog waits.
#pragma once

#include <functional>
#include <string>
#include <vector>

class Fl_Window;

namespace vclxinput {

// The display has the test extension.
bool Available();

// Where a window manager runs, waits (at most `seconds`) until it manages
// windows: a window shown for the purpose is framed and shows. A manager
// names itself on the display before it handles the windows being shown,
// and on a loaded machine it may take a while to. False when it did not
// within the time.
bool WindowManagerReady(double seconds = 60.0);

// The main of a display test program: runs the tests (GoogleTest's flags
// taken from the command line) when a display with the test extension and,
// where one runs, a ready window manager are there; 77 (skipped, named by
// `what`) without such a display, 1 when the manager frames no window. The
// whole run ends within `seconds`.
int RunDisplayTests(int argc, char** argv, const std::string& what, unsigned seconds);

// The pointer to a point of a window's client area; a click there.
void MoveTo(Fl_Window* window, int x, int y);
void Click(Fl_Window* window, int x, int y);
// A click of the right button there.
void RightClick(Fl_Window* window, int x, int y);
// The left button pressed at one point, the pointer moved to another with
// the button held, and released there.
void Drag(Fl_Window* window, int fromX, int fromY, int toX, int toY);
// The wheel turns over a point of a window's client area, `notches` toward
// the user (negative: away).
void Wheel(Fl_Window* window, int x, int y, int notches);
// Types text on a US keyboard (capitals and symbols with Shift); ASCII only.
void Type(const std::string& text);
// One key by its X name ("Tab", "Return", "Escape", "BackSpace", "F1", "n" ...),
// with Shift, Alt or Ctrl held when asked.
void Press(const std::string& keyName, bool shift = false, bool alt = false, bool ctrl = false);

// As a window manager does: asks the window to close (its close box), or
// sizes it.
void AskToClose(Fl_Window* window);
void Resize(Fl_Window* window, int width, int height);

// The smallest size the window asks the window manager to keep it at (its
// size hints); false when it asks for none.
bool MinimumSize(Fl_Window* window, int* width, int* height);

// The window system keeps `window` above `owner` (it is transient for it).
bool IsTransientFor(Fl_Window* window, Fl_Window* owner);

// The window shows and stands still: it is viewable, and its place on the
// screen is the one the previous call saw (a window manager may still move a
// window it has just mapped). Call it until it holds.
bool Settled(Fl_Window* window);

// The window shows with the top left corner of its client area at that
// point of the screen, and at that size (as the X server has it now, not as
// the program last heard).
bool StandsAt(Fl_Window* window, int x, int y, int width, int height);
// A window manager runs on the display.
bool AWindowManagerRuns();
// The window manager has taken the window on (it set the window's state):
// the window shows where and as large as the manager places it, no longer
// where the program first asked (a window shown maximised, maximised).
bool Managed(Fl_Window* window);
// The window shows where it is to show for good: a window the window manager
// manages once the manager has taken it on (where one runs), a window of the
// program's own placing (a pop-up) at once.
bool Placed(Fl_Window* window);
// Asks the window manager to maximise the window (both ways; down alone
// where not `across`), or to give it back the size it had before, as its
// title bar's button asks.
void AskToMaximise(Fl_Window* window, bool maximise, bool across = true);
// The window manager holds the window maximised.
bool ShownMaximised(Fl_Window* window);
// The window's size on the screen once it is viewable; false before.
bool ViewableSize(Fl_Window* window, int* width, int* height);
// The window's client area on the screen (its top left corner and its
// size) once it is viewable; false before.
bool ViewablePlace(Fl_Window* window, int* x, int* y, int* width, int* height);

// The window has the keyboard (the X server's input focus, or, where the
// keyboard follows the pointer, the pointer).
bool HasFocus(Fl_Window* window);

// `window` lies above `other` on the screen (both shown, top-level).
bool IsAbove(Fl_Window* window, Fl_Window* other);

// The window is what the screen shows at a point of its client area: no
// other window (nor a window manager's frame) lies over the point.
bool ShowsAt(Fl_Window* window, int x, int y);

// The colour the screen shows at a point, as 0xRRGGBB; -1 when it cannot be read.
long ScreenColour(int x, int y);
// The colours the screen shows in a rectangle, row by row; empty when it
// does not lie within the screen or cannot be read.
std::vector<long> ScreenColours(int x, int y, int width, int height);

// Waits until the server has handled every request sent so far.
void Flush();

// A window of another program (a process of its own, on a connection of
// its own), shown and given the keyboard; it goes with the object.
// `unlisted`: it lies in a frame that no window manager lists, as a new
// window does between the manager's framing and mapping it and its listing
// it among the windows it manages (the program may look in between).
class OtherProgramWindow {
 public:
  explicit OtherProgramWindow(bool unlisted = false);
  ~OtherProgramWindow();
  OtherProgramWindow(const OtherProgramWindow&) = delete;
  OtherProgramWindow& operator=(const OtherProgramWindow&) = delete;
  // The window shows and has the keyboard (false when it could not be made).
  bool Ready() const { return ready_; }

 private:
  int pid_ = -1;
  int to_child_ = -1;
  bool ready_ = false;
};

// As a window manager that focuses no window of any client does it, late
// (as it acts on a window's new size): the keyboard goes to the manager's
// own window where one runs, else to none.
void FocusNoWindow();

// Asks the server about a window that no longer exists (as code does whose
// window manager has just quit), and waits for the answer: an error.
void AskAboutAGoneWindow();
// The connection to the display breaks (its socket is closed under it): the
// next request finds it lost.
void BreakTheConnection();

// Waits until the server has handled every request sent so far, and the
// display loop every event those requests caused (the keys typed, the
// clicks) and the messages the mirror posted for them.
void Settle();

// Runs the display loop (vclfltk::Pump) until `done` holds or `seconds`
// pass; false when the time ran out.
// (The times are generous: a loaded machine is slow, never wrong.)
bool PumpUntil(const std::function<bool()>& done, double seconds = 30.0);
void PumpFor(double seconds);

// Steps of a user: each waits until `ready` holds, then `act`s. A step runs
// at the first check after the previous one acted, never in the same check.
// A step that is not ready within its time fails the script, which then
// presses Escape now and then to close what may be waiting for it (a modal
// dialog would otherwise hold the test).
class Script {
 public:
  Script() = default;
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;
  ~Script();

  Script& Step(std::string what, std::function<bool()> ready, std::function<void()> act);
  // Checks every `seconds` from the display loop, until every step has acted
  // or one has waited `stepSeconds` in vain.
  void Start(double seconds = 0.05, double stepSeconds = 30.0);
  void Stop();
  bool Finished() const { return next_ >= steps_.size(); }
  // The step that was not ready in time ("" when none).
  const std::string& Failed() const { return failed_; }
  // The step being waited for ("" when finished).
  std::string Waiting() const { return Finished() ? std::string() : steps_[next_].what; }

 private:
  static void Tick(void* self);
  struct Entry {
    std::string what;
    std::function<bool()> ready;
    std::function<void()> act;
  };
  std::vector<Entry> steps_;
  std::size_t next_ = 0;
  double period_ = 0.05;
  double step_seconds_ = 30.0;
  double waited_ = 0.0;
  std::string failed_;
  bool running_ = false;
};

}  // namespace vclxinput
