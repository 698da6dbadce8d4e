// The program at a display as a user leaves it and uses it: what the mirror
// puts to the X server for one key typed into an edit of the first page and
// for one blink of the caret, at the start-up size and maximised; and the
// time from a size change of the main window to its page drawn at the new
// size, headless and at the display.
//
// The display benchmarks need $DISPLAY (run under xvfb-run, or at a display
// of your own); without one they are skipped. Counters: pixels (what the
// mirror drew: pictures, their parts, the caret) and bytes (the process's
// written bytes, /proc/self/io wchar, nearly all to the X server) for one
// step, and window_pixels (the main window's) to set them against.
//
// Measured beside 5f70dea from outside (bench/app/idle_at_display.sh: Xvfb,
// openbox, the program left on its first page for 12 s, then watched 10 s;
// taskset -c 2,3, one run each, Release and RelWithDebInfo builds):
//
//   state                      5f70dea                       now
//   idle 640x480               21,602,460 bytes, 582 wakes   264 bytes, 1 wake, 0 CPU ticks
//   idle maximised 1280x1005   89,316,428 bytes, 788 wakes   2,292 bytes, 7 wakes, 0 CPU ticks
//
// Again in paired runs (both builds at once, each on a display of its own,
// 5f70dea on core 2 and the tree of 1439c4a on core 3, Release, two rounds):
//
//   idle 640x480               21,602,436 / 21,602,476 bytes, 425 / 542 wakes, 10 / 11 ticks
//                              now 264 / 264 bytes, 1 / 1 wake, 0 ticks (ratio 1.2e-5)
//   idle maximised 1280x1005   94,278,436 / 89,316,492 bytes, 615 / 783 wakes, 33 / 31 ticks
//                              now 2,292 / 1,908 bytes, 7 / 6 wakes, 0 ticks (ratio 2.3e-5)
//
// The time from a maximise or restore by the title bar to the page at its
// new scale with a typed key showing: bench/app/maximise_at_display.sh
// (5f70dea 66 / 42.5 ms, 9358ddc 57.5 / 29 ms, medians of alternated
// rounds, the screen read on a core of its own).
//
// bench_display here (Release, plain Xvfb 1280x1024, taskset -c 2,3, load
// about 8): a key into an edit puts 110 pixels (866 bytes) of the window's
// 307,200 at 640x480, 303 pixels (1.9 kB) maximised; a blink 23 pixels
// (232 bytes), 50 maximised; 5f70dea put the whole window for each (about
// 1.2 MB at 640x480, 5 MB maximised). A size change to the page drawn: 1.6
// ms headless (checked to end at the new scale; half the steps make the
// first page anew, the others scale it where it stands), 27 ms wall at the
// display (no window manager).
//
// The pictures put as the model paints them (32-bit words, where the
// display's pixels are laid out so; 77d53c0 converted each to RGB and FLTK
// converted that again), and what a window that stays on top covers left
// out of a whole drawing of the window below: the size change at the
// display, paired runs of three (Release, plain Xvfb, taskset -c 2,3, the
// machine quiet), 77d53c0 31.6-36.8 ms wall (20.1-23.7 ms CPU), now
// 15.9-26.1 ms wall (8.3-10.8 ms CPU).
//
// (5f70dea put the whole window at every blink, twice a second, and woke
// 20 times a second; now the loop sleeps until an event, a watched
// descriptor or a due timer, and the caret stops blinking 10 s after the
// last key or click.)
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/common/benchprogram.h"
#include "platform/vcl/fltk/fltk_mirror.h"
#include "platform/vcl/fltk/fltk_x11.h"
#include "platform/vcl/stdctrls.h"
#include "program/capitalgains/capitalgains.h"
#include "program/familybenefit/familybenefit.h"
#include "program/items/items.h"
#include "program/shell/childform.h"
#include "program/shell/pages/pages.h"
#include "program/validation/pages/pages.h"

namespace {

// The bytes the process has written so far.
long long BytesWritten() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = 0;
  while (io >> key >> value)
    if (key == "wchar:") return value;
  return 0;
}

bench::Program Start() {
  return bench::Program({RegisterWelcomePages, RegisterValidationPages, RegisterItemPages, RegisterFamilyBenefitPages,
                         RegisterCapitalGainsPages},
                        true);
}

// The first edit of the page that takes the keyboard.
TCustomEdit* FirstEdit(TWinControl* parent) {
  for (int i = 0; i < parent->ControlCount(); ++i) {
    auto* w = dynamic_cast<TWinControl*>(parent->Controls(i));
    if (w == nullptr || !w->Visible() || !w->Enabled()) continue;
    if (auto* e = dynamic_cast<TCustomEdit*>(w)) return e;
    if (TCustomEdit* inner = FirstEdit(w)) return inner;
  }
  return nullptr;
}

// The display's loop turns until the model's queue is empty and the
// windows are drawn, and the X server has done it all.
void Settle() {
  for (int turn = 0; turn < 100; ++turn) {
    vclfltk::Pump(0.0);
    if (win32msg::QueueLength() == 0) break;
  }
  Fl::flush();
  vclfltk_internal::SyncDisplay();
}

void PumpFor(double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) vclfltk::Pump(0.02);
  Fl::flush();
  vclfltk_internal::SyncDisplay();
}

// The program shown at the display, its main window at the start-up size
// or maximised (as large as the screen), the caret in the first edit of
// its first page; false (the benchmark skipped) without a display.
bool ShowAtDisplay(benchmark::State& state, bool maximised, TCustomEdit** edit) {
  if (getenv("DISPLAY") == nullptr || !vclfltk::Install()) {
    state.SkipWithError("no display");
    return false;
  }
  PumpFor(1.0);
  Fl_Window* w = vclfltk::WindowOf(MainForm);
  if (w == nullptr) {
    state.SkipWithError("the main window does not show");
    return false;
  }
  if (maximised) {
    w->resize(0, 0, Fl::w(), Fl::h() - 19);
    PumpFor(1.0);
  }
  *edit = CurPage != nullptr ? FirstEdit(CurPage) : nullptr;
  if (*edit == nullptr) {
    state.SkipWithError("no edit on the first page");
    return false;
  }
  (*edit)->SetFocus();
  Settle();
  return true;
}

void Report(benchmark::State& state, unsigned long long pixels, long long bytes, int steps) {
  Fl_Window* w = vclfltk::WindowOf(MainForm);
  state.counters["pixels"] = static_cast<double>(pixels) / steps;
  state.counters["bytes"] = static_cast<double>(bytes) / steps;
  state.counters["window_pixels"] = w != nullptr ? static_cast<double>(w->w()) * w->h() : 0;
}

void BM_KeyIntoAnEdit(benchmark::State& state) {
  bench::Program program = Start();
  TCustomEdit* edit = nullptr;
  if (!ShowAtDisplay(state, state.range(0) != 0, &edit)) return;
  unsigned long long pixels = 0;
  long long bytes = 0;
  int steps = 0;
  for (auto _ : state) {
    const unsigned long long p0 = vclfltk_internal::PixelsPut();
    const long long b0 = BytesWritten();
    // A digit, then (outside the figures) its removal, the caret in place.
    PostMessage(edit->Handle(), WM_KEYDOWN, '7', 1);
    Settle();
    pixels += vclfltk_internal::PixelsPut() - p0;
    bytes += BytesWritten() - b0;
    ++steps;
    state.PauseTiming();
    PostMessage(edit->Handle(), WM_KEYDOWN, VK_BACK, 1);
    Settle();
    state.ResumeTiming();
  }
  Report(state, pixels, bytes, steps);
  vclfltk::Uninstall();
}
BENCHMARK(BM_KeyIntoAnEdit)->ArgName("maximised")->Arg(0)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);

// One blink: the caret's phase ends (the loop sleeps until it does).
void BM_CaretBlink(benchmark::State& state) {
  bench::Program program = Start();
  TCustomEdit* edit = nullptr;
  if (!ShowAtDisplay(state, state.range(0) != 0, &edit)) return;
  PumpFor(0.1);
  unsigned long long pixels = 0;
  long long bytes = 0;
  int steps = 0;
  for (auto _ : state) {
    const unsigned long long p0 = vclfltk_internal::PixelsPut();
    const long long b0 = BytesWritten();
    PumpFor(0.53);
    pixels += vclfltk_internal::PixelsPut() - p0;
    bytes += BytesWritten() - b0;
    ++steps;
  }
  Report(state, pixels, bytes, steps);
  vclfltk::Uninstall();
}
// (Eight blinks lie within the 10 s the caret blinks after the last key.)
BENCHMARK(BM_CaretBlink)->ArgName("maximised")->Arg(0)->Arg(1)->Iterations(8)->Unit(benchmark::kMillisecond);

// A component that lives as long as the page it is put on: the page was
// made anew once it is gone.
class PageMark : public TComponent {
 public:
  PageMark(TComponent* page, bool* gone) : TComponent(page), gone_(gone) { *gone_ = false; }
  ~PageMark() override { *gone_ = true; }

 private:
  bool* gone_;
};

// The main window sized anew, by turns as large as the screen and as it
// starts, until the page stands at the new size and is drawn; at the
// display (Arg 1) the window is sized as a window manager sizes it. The
// page takes its new scale where it stands when it comes from the scale it
// was built at (the start-up size to the screen's) and is made anew at the
// new scale otherwise (back to the start-up size); each step is checked to
// end with the page at the scale its panel gives, and `remade` counts the
// share of steps in which the page was made anew.
void BM_SizeChangeToPage(benchmark::State& state) {
  bench::Program program = Start();
  const bool display = state.range(0) != 0;
  TCustomEdit* edit = nullptr;
  if (display && !ShowAtDisplay(state, false, &edit)) return;
  const int startW = MainForm->Width();
  const int startH = MainForm->Height();
  bool large = false;
  bool gone = false;
  double scale = 0;
  int steps = 0;
  int remade = 0;
  bench::TimeSteps(
      state,
      [&] {
        large = !large;
        scale = static_cast<double>(FrameWnd->ScaleNum) / FrameWnd->ScaleDen;
        if (CurPage != nullptr) new PageMark(CurPage, &gone);
      },
      [&] {
        if (display) {
          Fl_Window* w = vclfltk::WindowOf(MainForm);
          if (large)
            w->resize(0, 0, Fl::w(), Fl::h() - 19);
          else
            w->resize(w->x(), w->y(), startW - 8, startH - 27);
          Settle();
          return;
        }
        if (large)
          MainForm->UserResize(1288, 1024);
        else
          MainForm->UserResize(startW, startH);
        Application->ProcessMessages();
        benchmark::DoNotOptimize(PaintControlImage(MainForm));
        if (FrameWnd != nullptr) benchmark::DoNotOptimize(PaintControlImage(FrameWnd));
      },
      [&]() -> std::string {
        ++steps;
        if (gone) ++remade;
        const double now = static_cast<double>(FrameWnd->ScaleNum) / FrameWnd->ScaleDen;
        const double panel = std::min(static_cast<double>(FrameWnd->ClientPanel->Width()) / FrameWnd->DesignWidth,
                                      static_cast<double>(FrameWnd->ClientPanel->Height()) / FrameWnd->DesignHeight);
        if (now == scale) return "the page kept its scale";
        if (std::abs(now - panel) > 1e-9) return "the page does not stand at its panel's scale";
        return {};
      });
  state.counters["remade"] = steps > 0 ? static_cast<double>(remade) / steps : 0;
  if (display) vclfltk::Uninstall();
}
BENCHMARK(BM_SizeChangeToPage)->ArgName("display")->Arg(0)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
