// The idle program without a display: the display loop's wait, the caret's
// blinking on a clock of the test's, and the parts of a window's picture
// that a change puts to the screen.
#include "platform/vcl/fltk/fltk_idle.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/vcl.h"

namespace fltk_idle_test {

namespace {

using vclfltk_internal::ChangedRects;
using vclfltk_internal::kWaitForever;
using vclfltk_internal::SamePicture;
using vclfltk_internal::SecondsUntil;
using vclfltk_internal::TCaretBlink;
using vclfltk_internal::TIdleClock;
using vclfltk_internal::TPixels;
using vclfltk_internal::Uncovered;
using vclfltk_internal::WaitUntilDue;

TEST(LoopWait, SleepsUntilTheEarliestDueAndForeverWhenNothingIsDue) {
  const TIdleClock::time_point now{std::chrono::seconds(100)};
  const double nothing = SecondsUntil(TIdleClock::time_point::max(), now);
  EXPECT_EQ(nothing, kWaitForever);
  EXPECT_EQ(WaitUntilDue(kWaitForever, {nothing, nothing}), kWaitForever);
  // The autosave a minute ahead, a control's timer in 0.2 s.
  EXPECT_DOUBLE_EQ(WaitUntilDue(kWaitForever, {60.0, 0.2, nothing}), 0.2);
  EXPECT_DOUBLE_EQ(WaitUntilDue(0.05, {60.0, nothing}), 0.05);
  // Due already (the keyboard's pass at the next turn).
  EXPECT_EQ(WaitUntilDue(kWaitForever, {SecondsUntil(TIdleClock::time_point::min(), now), 60.0}), 0.0);
  EXPECT_DOUBLE_EQ(SecondsUntil(now + std::chrono::milliseconds(250), now), 0.25);
}

TEST(CaretBlink, BlinksWhileTheUserWorksAndShowsSteadyTenSecondsAfter) {
  TCaretBlink blink;
  TIdleClock::time_point t{std::chrono::seconds(50)};
  EXPECT_TRUE(blink.Shown());
  EXPECT_FALSE(blink.Blinking());
  EXPECT_FALSE(blink.Tick(t));  // not woken: steady
  blink.Wake(t);
  int changes = 0;
  bool shown = true;
  while (blink.Blinking()) {
    t += TCaretBlink::kPhase;
    const bool changed = blink.Tick(t);
    changes += changed;
    EXPECT_EQ(changed, blink.Shown() != shown);
    shown = blink.Shown();
    ASSERT_LT(changes, 100);
  }
  // Shown and hidden in turn for ten seconds, then shown for good.
  EXPECT_TRUE(blink.Shown());
  EXPECT_GE(t - TIdleClock::time_point{std::chrono::seconds(50)}, TCaretBlink::kBlinkFor);
  EXPECT_LT(t - TIdleClock::time_point{std::chrono::seconds(50)}, TCaretBlink::kBlinkFor + TCaretBlink::kPhase);
  EXPECT_EQ(changes, 2 * (TCaretBlink::kBlinkFor / (2 * TCaretBlink::kPhase)));
  EXPECT_FALSE(blink.Tick(t + std::chrono::seconds(5)));
  // A key, halfway through a hidden phase of a new spell: shown at once, blinking anew.
  blink.Wake(t);
  blink.Tick(t + TCaretBlink::kPhase);
  EXPECT_FALSE(blink.Shown());
  blink.Wake(t + TCaretBlink::kPhase * 3 / 2);
  EXPECT_TRUE(blink.Shown());
  EXPECT_TRUE(blink.Blinking());
}

// A picture of its own: words row by row, the rows a little longer than
// the picture (as a bitmap's may be).
struct Picture {
  Picture(int w, int h, std::uint32_t colour)
      : width(w), height(h), words(static_cast<std::size_t>(w + 3) * h, colour) {}
  std::uint32_t& At(int x, int y) { return words[static_cast<std::size_t>(y) * (width + 3) + x]; }
  TPixels Pixels() const { return TPixels{words.data(), width, height, width + 3}; }
  int width;
  int height;
  std::vector<std::uint32_t> words;
};

bool Covered(const std::vector<RECT>& rects, int x, int y) {
  for (const RECT& r : rects)
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
  return false;
}

// Every pixel that differs lies in a rectangle, and the rectangles lie in the picture.
void ExpectCovering(const TPixels& a, const TPixels& b, const std::vector<RECT>& rects) {
  for (const RECT& r : rects) {
    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= a.width && r.bottom <= a.height && r.left < r.right &&
                r.top < r.bottom);
  }
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (a.At(x, y) != b.At(x, y)) {
        ASSERT_TRUE(Covered(rects, x, y)) << x << "," << y;
      }
}

long long Area(const std::vector<RECT>& rects) {
  long long area = 0;
  for (const RECT& r : rects) area += static_cast<long long>(r.right - r.left) * (r.bottom - r.top);
  return area;
}

TEST(ChangedRects, CoverEveryChangeAndLittleElse) {
  const int w = 640;
  const int h = 480;
  const Picture before(w, h, 0xFFC0C0C0);
  EXPECT_TRUE(ChangedRects(before.Pixels(), before.Pixels()).empty());
  Picture after = before;
  // The unused top byte is no change.
  after.At(10, 10) = 0x00C0C0C0;
  EXPECT_TRUE(ChangedRects(before.Pixels(), after.Pixels()).empty());
  EXPECT_TRUE(SamePicture(before.Pixels(), after.Pixels()));
  auto set = [&](int x, int y) { after.At(x, y) ^= 0x5500; };
  // One pixel: a rectangle of one pixel.
  set(300, 200);
  EXPECT_FALSE(SamePicture(before.Pixels(), after.Pixels()));
  std::vector<RECT> rects = ChangedRects(before.Pixels(), after.Pixels());
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(Area(rects), 1);
  // A corner of the picture each way, far apart: each a small rectangle of its own.
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}, std::pair{w - 1, h - 1}})
    set(x, y);
  rects = ChangedRects(before.Pixels(), after.Pixels());
  ExpectCovering(before.Pixels(), after.Pixels(), rects);
  EXPECT_EQ(rects.size(), 5u);
  EXPECT_LE(Area(rects), 5 * 16 * 24);
  // Scattered changes: all covered, whatever their places.
  std::mt19937 random(7);
  for (int i = 0; i < 200; ++i) set(static_cast<int>(random() % w), static_cast<int>(random() % h));
  ExpectCovering(before.Pixels(), after.Pixels(), ChangedRects(before.Pixels(), after.Pixels()));
  // Everything changed, or the size: one rectangle, the picture after.
  const Picture all(w, h, 0xFF101010);
  rects = ChangedRects(before.Pixels(), all.Pixels());
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(Area(rects), static_cast<long long>(w) * h);
  const Picture wider(w + 1, h, 0xFFC0C0C0);
  EXPECT_FALSE(SamePicture(before.Pixels(), wider.Pixels()));
  rects = ChangedRects(before.Pixels(), wider.Pixels());
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(Area(rects), static_cast<long long>(w + 1) * h);
}

TEST(Uncovered, WhatNoCoverCoversExactlyAndWithoutOverlaps) {
  const RECT area{0, 0, 64, 48};
  struct Case {
    const char* name;
    std::vector<RECT> covers;
    int parts;  // rectangles at most
  };
  const Case cases[] = {
      {"nothing covers", {}, 1},
      {"all covered", {RECT{-5, -5, 100, 100}}, 0},
      {"a window over all but a band at the top", {RECT{0, 12, 64, 60}}, 1},
      {"a window in the middle", {RECT{10, 10, 30, 20}}, 4},
      {"two windows, one over the other", {RECT{10, 10, 30, 20}, RECT{20, 5, 70, 15}}, 8},
      {"a cover beside the area", {RECT{64, 0, 80, 48}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<RECT> parts = Uncovered(area, c.covers);
    EXPECT_LE(static_cast<int>(parts.size()), c.parts);
    for (int y = -2; y < 50; ++y)
      for (int x = -2; x < 66; ++x) {
        int in = 0;
        for (const RECT& r : parts) in += x >= r.left && x < r.right && y >= r.top && y < r.bottom ? 1 : 0;
        const bool inArea = x >= area.left && x < area.right && y >= area.top && y < area.bottom;
        const bool covered = Covered(c.covers, x, y);
        ASSERT_EQ(in, inArea && !covered ? 1 : 0) << x << "," << y;
      }
  }
}

// The model's picture of a control, copied.
Picture Painted(TControl* control) {
  const std::unique_ptr<TBitmap> bmp = PaintControlImage(control);
  cairo_surface_t* s = bmp->Surface();
  cairo_surface_flush(s);
  Picture p(cairo_image_surface_get_width(s), cairo_image_surface_get_height(s), 0);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < p.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) + y * stride);
    for (int x = 0; x < p.width; ++x) p.At(x, y) = row[x];
  }
  return p;
}

class ChangedRectsOfAForm : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->Reset();
    win32clock::UseVirtualClock(2001, 8, 15, 9, 0, 0);
  }
  void TearDown() override {
    Application->Reset();
    win32clock::UseRealClock();
  }
};

// A key typed into an edit, its caret in the middle of its text, changes
// the edit's picture alone: what is put is within the edit's rectangle, a
// small part of the window's.
TEST_F(ChangedRectsOfAForm, AKeyIntoAnEditChangesTheEditAlone) {
  TForm* f = CreateNew<TForm>(Application);
  f->SetBounds(0, 0, 640, 480);
  auto* label = new TLabel(f);
  label->SetParent(f);
  label->SetBounds(20, 20, 120, 16);
  label->SetCaption("Taxable income");
  std::vector<TEdit*> edits;
  for (int i = 0; i < 3; ++i) {
    auto* e = new TEdit(f);
    e->SetParent(f);
    e->SetBounds(160, 20 + 40 * i, 140, 24);
    e->SetText("12345");
    edits.push_back(e);
  }
  auto* button = new TButton(f);
  button->SetParent(f);
  button->SetBounds(500, 400, 90, 28);
  button->SetCaption("&Next");
  f->Show();
  TEdit* edit = edits[1];
  edit->SetFocus();
  edit->SetSelStart(2);
  edit->SetSelLength(0);
  const Picture before = Painted(f);
  vcltest::Type("7");
  ASSERT_EQ(edit->Text(), "127345");
  const Picture after = Painted(f);
  ASSERT_EQ(before.width, after.width);
  ASSERT_EQ(before.height, after.height);
  const std::vector<RECT> rects = ChangedRects(before.Pixels(), after.Pixels());
  ASSERT_FALSE(rects.empty());
  ExpectCovering(before.Pixels(), after.Pixels(), rects);
  const RECT at = vcltest::RectIn(edit, f);
  for (const RECT& r : rects) {
    EXPECT_GE(r.left, at.left);
    EXPECT_GE(r.top, at.top);
    EXPECT_LE(r.right, at.right);
    EXPECT_LE(r.bottom, at.bottom);
  }
  EXPECT_LE(Area(rects) * 10, static_cast<long long>(after.width) * after.height);
}

}  // namespace

}  // namespace fltk_idle_test
