// Times, headless, in the program's own main window and frame: the drawing
// of the windows' pictures, and the switch from page to page through every
// index of the page dispatch table (the page left is freed, the next one
// created from its form resource, bound and hosted; the fastest, the median
// and the slowest switch).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/common/benchprogram.h"
#include "platform/vcl/vcl.h"
#include "program/engine/fieldstore.h"
#include "program/shell/pages/pages.h"
#include "program/shell/shell.h"

namespace {

void BM_SwitchThroughEveryPage(benchmark::State& state) {
  bench::Program program({RegisterWelcomePages});
  std::vector<double> micros;
  for (auto _ : state) {
    for (const TPageDispatchEntry& entry : PageDispatchTable()) {
      const auto start = std::chrono::steady_clock::now();
      bench::Program::Show(entry.PageIndex);
      const auto end = std::chrono::steady_clock::now();
      micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
  }
  std::sort(micros.begin(), micros.end());
  state.counters["pages"] = static_cast<double>(PageDispatchTable().size());
  state.counters["min_us"] = micros.front();
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["max_us"] = micros.back();
}
BENCHMARK(BM_SwitchThroughEveryPage)->Unit(benchmark::kMillisecond);

// Draws the main window and the interview frame with its first page, as the
// display does after every message it handled: the picture of each form
// with all its controls.
void BM_DrawTheWindows(benchmark::State& state) {
  bench::Program program({RegisterWelcomePages});
  for (auto _ : state) {
    auto main_picture = PaintControlImage(MainForm);
    auto frame_picture = PaintControlImage(FrameWnd);
    benchmark::DoNotOptimize(main_picture.get());
    benchmark::DoNotOptimize(frame_picture.get());
  }
}
BENCHMARK(BM_DrawTheWindows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
