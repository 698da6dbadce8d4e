// What a window manager reports while it works on the program's requests to
// move and size a window. The requests go to the manager, which answers each
// in its turn while the program may have asked again; the toolkit reads
// where the window stands as each report comes, which may be a place on the
// way (an earlier request done, the last one not yet; a window grown before
// its frame moved). No display of its own: tested alone
// (fltk_placing_test.cpp).
#pragma once

#include <vector>

namespace vclfltk_internal {

// Where a window stands on the screen, and its size.
struct TPlace {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  bool operator==(const TPlace&) const = default;
};

// The program's requests that the window manager has not answered yet.
class TPlacing {
 public:
  // What a report tells.
  enum class TReport {
    // Nothing was asked: the report is the window system's own word.
    Unasked,
    // The window stands where it was last asked to: nothing waits any more.
    Answered,
    // Each of the window's place and size, across and down, is one it had
    // or was asked for since the first request not answered: the manager
    // is still at work on them. They still wait.
    OnTheWay,
    // The manager (or the user) put the window elsewhere: that is where it
    // stands, and nothing waits any more.
    Elsewhere,
  };

  // The program asks for `to`, the window standing at `from` (ignored
  // where an earlier request still waits: the window stands where that one
  // left it).
  void Ask(const TPlace& from, const TPlace& to);
  TReport Judge(const TPlace& report);
  // A request waits for its answer.
  bool Waiting() const { return !seen_.empty(); }
  // Where the window was last asked to stand (while a request waits).
  const TPlace& Asked() const { return seen_.back(); }
  // Nothing waits any more (the window hid; the manager was given time
  // enough).
  void Forget() { seen_.clear(); }

  // The places remembered while requests wait, at most: a manager that
  // never answers does not make the list grow (the oldest go first).
  static constexpr int kMostSeen = 16;

 private:
  // Where the window stood before the first request that waits, then each
  // place asked since.
  std::vector<TPlace> seen_;
};

}  // namespace vclfltk_internal
