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
using vclfltk_internal::SecondsUntil;
using vclfltk_internal::TCaretBlink;
using vclfltk_internal::TIdleClock;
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

using Picture = std::vector<unsigned char>;

bool Covered(const std::vector<RECT>& rects, int x, int y) {
  for (const RECT& r : rects)
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
  return false;
}

// Every pixel that differs lies in a rectangle, and the rectangles lie in the picture.
void ExpectCovering(const Picture& a, const Picture& b, int w, int h, const std::vector<RECT>& rects) {
  for (const RECT& r : rects) {
    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= w && r.bottom <= h && r.left < r.right && r.top < r.bottom);
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::size_t at = (static_cast<std::size_t>(y) * w + x) * 3;
      if (a[at] != b[at] || a[at + 1] != b[at + 1] || a[at + 2] != b[at + 2]) {
        ASSERT_TRUE(Covered(rects, x, y)) << x << "," << y;
      }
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
  const Picture before(static_cast<std::size_t>(w) * h * 3, 0xC0);
  EXPECT_TRUE(ChangedRects(before.data(), before.data(), w, h).empty());
  Picture after = before;
  auto set = [&](int x, int y) { after[(static_cast<std::size_t>(y) * w + x) * 3 + 1] ^= 0x55; };
  // One pixel: a rectangle of one pixel.
  set(300, 200);
  std::vector<RECT> rects = ChangedRects(before.data(), after.data(), w, h);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(Area(rects), 1);
  // A corner of the picture each way, far apart: each a small rectangle of its own.
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}, std::pair{w - 1, h - 1}})
    set(x, y);
  rects = ChangedRects(before.data(), after.data(), w, h);
  ExpectCovering(before, after, w, h, rects);
  EXPECT_EQ(rects.size(), 5u);
  EXPECT_LE(Area(rects), 5 * 16 * 24);
  // Scattered changes: all covered, whatever their places.
  std::mt19937 random(7);
  for (int i = 0; i < 200; ++i) set(static_cast<int>(random() % w), static_cast<int>(random() % h));
  ExpectCovering(before, after, w, h, ChangedRects(before.data(), after.data(), w, h));
  // Everything changed: one rectangle, the picture.
  Picture all(before.size(), 0x10);
  rects = ChangedRects(before.data(), all.data(), w, h);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(Area(rects), static_cast<long long>(w) * h);
}

Picture Rgb(TControl* control, int* w, int* h) {
  const std::unique_ptr<TBitmap> bmp = PaintControlImage(control);
  cairo_surface_t* s = bmp->Surface();
  cairo_surface_flush(s);
  *w = cairo_image_surface_get_width(s);
  *h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  Picture rgb(static_cast<std::size_t>(*w) * *h * 3);
  for (int y = 0; y < *h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) + y * stride);
    for (int x = 0; x < *w; ++x) {
      const std::size_t at = (static_cast<std::size_t>(y) * *w + x) * 3;
      rgb[at] = static_cast<unsigned char>(row[x] >> 16);
      rgb[at + 1] = static_cast<unsigned char>(row[x] >> 8);
      rgb[at + 2] = static_cast<unsigned char>(row[x]);
    }
  }
  return rgb;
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
  int w = 0;
  int h = 0;
  const Picture before = Rgb(f, &w, &h);
  vcltest::Type("7");
  ASSERT_EQ(edit->Text(), "127345");
  int w2 = 0;
  int h2 = 0;
  const Picture after = Rgb(f, &w2, &h2);
  ASSERT_EQ(w, w2);
  ASSERT_EQ(h, h2);
  const std::vector<RECT> rects = ChangedRects(before.data(), after.data(), w, h);
  ASSERT_FALSE(rects.empty());
  ExpectCovering(before, after, w, h, rects);
  const RECT at = vcltest::RectIn(edit, f);
  for (const RECT& r : rects) {
    EXPECT_GE(r.left, at.left);
    EXPECT_GE(r.top, at.top);
    EXPECT_LE(r.right, at.right);
    EXPECT_LE(r.bottom, at.bottom);
  }
  EXPECT_LE(Area(rects) * 10, static_cast<long long>(w) * h);
}

}  // namespace

}  // namespace fltk_idle_test
