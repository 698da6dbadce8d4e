// What lets the program sleep while nobody uses it, and put on the screen
// only what changed when someone does: how long the display loop waits, the
// caret's blinking, and which parts of a window's picture changed. No
// display of its own: tested with a clock of the test's (fltk_idle_test.cpp).
#pragma once

#include <chrono>
#include <initializer_list>
#include <vector>

#include "platform/win32/wintypes.h"

namespace vclfltk_internal {

using TIdleClock = std::chrono::steady_clock;

// The display loop's wait with no limit (FLTK waits for an event alone).
constexpr double kWaitForever = 1e20;

// Seconds the display loop waits for an event: until the earliest of `dues`
// (seconds from now; 0 or less: due already), at most `maxWait`; `maxWait`
// when none is due (kWaitForever: nothing is due, the loop sleeps until an
// event comes).
double WaitUntilDue(double maxWait, std::initializer_list<double> dues);
// Seconds from `now` until `due`; kWaitForever for time_point::max().
double SecondsUntil(TIdleClock::time_point due, TIdleClock::time_point now);

// The text caret blinks, shown then hidden kPhase each, while the user
// works; after kBlinkFor without a key or a click it shows steady (and the
// program sleeps), and blinks again at the next key or click.
class TCaretBlink {
 public:
  static constexpr std::chrono::milliseconds kPhase{530};
  static constexpr std::chrono::seconds kBlinkFor{10};

  // A key, a click, or a caret that moved: the caret shows, and blinks from
  // now on.
  void Wake(TIdleClock::time_point now);
  // A phase is over (kPhase after the last): the caret shows or hides, or,
  // kBlinkFor after the last Wake, shows and stays. True when it changed.
  bool Tick(TIdleClock::time_point now);
  bool Shown() const { return shown_; }
  // Another Tick is due kPhase from the last.
  bool Blinking() const { return blinking_; }

 private:
  bool shown_ = true;
  bool blinking_ = false;
  TIdleClock::time_point woken_{};
};

// The parts of a picture (RGB, 3 bytes a pixel, row by row, `width` x
// `height`) that differ between `before` and `after`: rectangles that
// together cover every changed pixel, few (changes near one another share
// one) and each little larger than its changes.
std::vector<RECT> ChangedRects(const unsigned char* before, const unsigned char* after, int width, int height);

}  // namespace vclfltk_internal
