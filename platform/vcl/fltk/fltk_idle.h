// What lets the program sleep while nobody uses it, and put on the screen
// only what changed when someone does: how long the display loop waits, the
// caret's blinking, and which parts of a window's picture changed. No
// display of its own: tested with a clock of the test's (fltk_idle_test.cpp).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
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

// A picture as the model paints it (a bitmap's pixels, not owned): one
// 32-bit word a pixel, 0x00RRGGBB (the top byte unused), row by row,
// `stride` words from the start of one row to the next.
struct TPixels {
  const std::uint32_t* words = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;

  bool Empty() const { return words == nullptr || width <= 0 || height <= 0; }
  const std::uint32_t* Row(int y) const { return words + static_cast<std::ptrdiff_t>(y) * stride; }
  // The colour of a pixel, 0xRRGGBB.
  std::uint32_t At(int x, int y) const { return Row(y)[x] & kColour; }

  static constexpr std::uint32_t kColour = 0x00FFFFFF;
};

// The parts of a picture that differ between `before` and `after` (of the
// same size): rectangles that together cover every changed pixel, few
// (changes near one another share one) and each little larger than its
// changes. Pictures of different sizes differ everywhere (one rectangle,
// `after`).
std::vector<RECT> ChangedRects(const TPixels& before, const TPixels& after);
// The two pictures show the same: of one size, every pixel's colour alike.
bool SamePicture(const TPixels& a, const TPixels& b);

// What of `area` no rectangle of `covers` covers: rectangles that do not
// overlap (none when all is covered; `area` itself when nothing is).
std::vector<RECT> Uncovered(const RECT& area, const std::vector<RECT>& covers);

}  // namespace vclfltk_internal
