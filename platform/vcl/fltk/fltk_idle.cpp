#include "platform/vcl/fltk/fltk_idle.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace vclfltk_internal {

double WaitUntilDue(double maxWait, std::initializer_list<double> dues) {
  double wait = maxWait;
  for (const double due : dues) wait = std::min(wait, std::max(0.0, due));
  return wait;
}

double SecondsUntil(TIdleClock::time_point due, TIdleClock::time_point now) {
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
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < rects.size() && !joined; ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const RECT u = Union(rects[i], rects[j]);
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

std::vector<RECT> ChangedRects(const unsigned char* before, const unsigned char* after, int width, int height) {
  std::vector<RECT> rects;
  if (before == nullptr || after == nullptr || width <= 0 || height <= 0) return rects;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
  std::vector<char> columns(static_cast<std::size_t>(width));
  for (int top = 0; top < height; top += kBand) {
    const int bottom = std::min(height, top + kBand);
    std::fill(columns.begin(), columns.end(), 0);
    int first = -1;
    int last = -1;
    for (int y = top; y < bottom; ++y) {
      const unsigned char* b = before + static_cast<std::size_t>(y) * rowBytes;
      const unsigned char* a = after + static_cast<std::size_t>(y) * rowBytes;
      if (std::memcmp(b, a, rowBytes) == 0) continue;
      if (first < 0) first = y;
      last = y;
      for (int x = 0; x < width; ++x)
        if (std::memcmp(b + 3 * x, a + 3 * x, 3) != 0) columns[static_cast<std::size_t>(x)] = 1;
    }
    if (first < 0) continue;
    for (int x = 0; x < width;) {
      if (!columns[static_cast<std::size_t>(x)]) {
        ++x;
        continue;
      }
      // The run goes on while another changed column comes within kGap.
      int end = x + 1;
      for (int k = end; k < width && k < end + kGap; ++k)
        if (columns[static_cast<std::size_t>(k)]) end = k + 1;
      rects.push_back(RECT{x, first, end, last + 1});
      x = end;
    }
  }
  Join(rects);
  return rects;
}

}  // namespace vclfltk_internal
