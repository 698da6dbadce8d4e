/*
 * Works out how long a loop may sleep, when a caret shows or hides, and which rectangles of a
 * picture need drawing again. The time functions turn due points into seconds, with one large
 * value standing for no limit. The caret's state changes only when its owner passes in a time, so
 * no clock is read here. Pictures are compared by colour alone, band by band, and the rectangles
 * found are then merged. Rectangles are half open throughout: right and bottom lie just outside.
 */
#include "platform/vcl/fltk/fltk_idle.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

namespace vclfltk_internal {

double WaitUntilDue(double maxWait, std::initializer_list<double> dues) {
  double wait = maxWait;
  // An overdue entry counts as 0, so the wait never turns negative: with maxWait 20 and dues 0.5
  // and -2, the wait goes 20, 0.5, 0.
  for (const double due : dues) wait = std::min(wait, std::max(0.0, due));
  return wait;
}

double SecondsUntil(TIdleClock::time_point due, TIdleClock::time_point now) {
  // Tested before the subtraction, so that "never" gives exactly kWaitForever and not a huge but
  // ordinary number of seconds.
  if (due == TIdleClock::time_point::max()) return kWaitForever;
  if (due <= now) return 0.0;
  return std::chrono::duration<double>(due - now).count();
}

void TCaretBlink::Wake(TIdleClock::time_point now) {
  shown_ = true;
  blinking_ = true;
  woken_ = now;
}

bool TCaretBlink::Tick(TIdleClock::time_point now) {
  if (!blinking_) return false;
  const bool before = shown_;
  // With ticks every 530 ms after Wake, the 18th (9.54 s) still toggles; the 19th (10.07 s) ends
  // the blinking with the caret shown.
  if (now - woken_ >= kBlinkFor) {
    blinking_ = false;
    shown_ = true;
  } else {
    shown_ = !shown_;
  }
  return shown_ != before;
}

namespace {

// Changes this many rows apart, or closer, may share a rectangle; and this
// many columns apart on the same rows.
constexpr int kBand = 16;
constexpr int kGap = 24;

long long Area(const RECT& r) { return static_cast<long long>(r.right - r.left) * (r.bottom - r.top); }

RECT Union(const RECT& a, const RECT& b) {
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

// Joins rectangles whose union is hardly larger than the two: neighbours
// of one band and the next, and overlapping ones.
void Join(std::vector<RECT>& rects) {
  // Each join restarts the search, since a grown rectangle may now suit one it was refused before.
  // Every join removes a rectangle, so the loop ends.
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < rects.size() && !joined; ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const RECT u = Union(rects[i], rects[j]);
        // The union may be at most 5/4 of both areas, in whole numbers. Two 10x16 rectangles 4
        // columns apart join (384 * 4 <= 320 * 5); 6 apart they don't (416 * 4 > 1600).
        if (Area(u) * 4 > (Area(rects[i]) + Area(rects[j])) * 5) continue;
        rects[i] = u;
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
        break;
      }
    }
  }
}

}  // namespace

namespace {

// Row `y` of the two pictures shows the same.
bool SameRow(const TPixels& a, const TPixels& b, int y) {
  const std::uint32_t* ra = a.Row(y);
  const std::uint32_t* rb = b.Row(y);
  if (std::memcmp(ra, rb, static_cast<std::size_t>(a.width) * sizeof(std::uint32_t)) == 0) return true;
  for (int x = 0; x < a.width; ++x)
    if (((ra[x] ^ rb[x]) & TPixels::kColour) != 0) return false;
  return true;
}

}  // namespace

bool SamePicture(const TPixels& a, const TPixels& b) {
  if (a.width != b.width || a.height != b.height || a.Empty() != b.Empty()) return false;
  // Both are empty here, and must not reach Row, as their words may be null.
  if (a.Empty()) return true;
  for (int y = 0; y < a.height; ++y)
    if (!SameRow(a, b, y)) return false;
  return true;
}

std::vector<RECT> Uncovered(const RECT& area, const std::vector<RECT>& covers) {
  std::vector<RECT> left;
  if (area.right > area.left && area.bottom > area.top) left.push_back(area);
  for (const RECT& c : covers) {
    std::vector<RECT> next;
    for (const RECT& r : left) {
      const RECT o{std::max(r.left, c.left), std::max(r.top, c.top), std::min(r.right, c.right),
                   std::min(r.bottom, c.bottom)};
      if (o.right <= o.left || o.bottom <= o.top) {
        next.push_back(r);
        continue;
      }
      // The bands above and below the cover, then the parts beside it.
      if (r.top < o.top) next.push_back(RECT{r.left, r.top, r.right, o.top});
      // The side parts span only the overlap's rows, so no piece overlaps a band. Area 0,0,100,100
      // with cover 20,30,60,70 leaves two bands of 3000 and sides of 800 and 1600: 8400 in all.
      if (o.bottom < r.bottom) next.push_back(RECT{r.left, o.bottom, r.right, r.bottom});
      if (r.left < o.left) next.push_back(RECT{r.left, o.top, o.left, o.bottom});
      if (o.right < r.right) next.push_back(RECT{o.right, o.top, r.right, o.bottom});
    }
    left = std::move(next);
  }
  return left;
}

std::vector<RECT> ChangedRects(const TPixels& before, const TPixels& after) {
  std::vector<RECT> rects;
  if (after.Empty()) return rects;
  if (before.width != after.width || before.height != after.height || before.Empty()) {
    rects.push_back(RECT{0, 0, after.width, after.height});
    return rects;
  }
  const int width = after.width;
  const int height = after.height;
  std::vector<char> columns(static_cast<std::size_t>(width));
  for (int top = 0; top < height; top += kBand) {
    const int bottom = std::min(height, top + kBand);
    // The flags gather changes over all rows of one band, so they start afresh for the next.
    std::fill(columns.begin(), columns.end(), 0);
    int first = -1;
    int last = -1;
    for (int y = top; y < bottom; ++y) {
      const std::uint32_t* b = before.Row(y);
      const std::uint32_t* a = after.Row(y);
      if (std::memcmp(b, a, static_cast<std::size_t>(width) * sizeof(std::uint32_t)) == 0) continue;
      bool changed = false;
      for (int x = 0; x < width; ++x)
        if (((b[x] ^ a[x]) & TPixels::kColour) != 0) {
          columns[static_cast<std::size_t>(x)] = 1;
          changed = true;
        }
      if (!changed) continue;  // (the unused byte alone)
      if (first < 0) first = y;
      last = y;
    }
    if (first < 0) continue;
    for (int x = 0; x < width;) {
      if (!columns[static_cast<std::size_t>(x)]) {
        ++x;
        continue;
      }
      // The run goes on while another changed column comes within kGap.
      int end = x + 1;
      // `end` moves on with each hit, and the window with it. After a change in column 10, one in
      // column 34 extends the run; one in 35 starts another rectangle.
      for (int k = end; k < width && k < end + kGap; ++k)
        if (columns[static_cast<std::size_t>(k)]) end = k + 1;
      rects.push_back(RECT{x, first, end, last + 1});
      x = end;
    }
  }
  // A change taller than a band arrives in slices, which are put together here.
  Join(rects);
  return rects;
}

}  // namespace vclfltk_internal
