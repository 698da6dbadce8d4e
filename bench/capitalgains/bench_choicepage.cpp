// The choice table page (2318) of a return of 1,000 asset worksheets,
// headless in the program's own main window and frame:
//   ShowChoicePage   the switch into the page from the page before it (2317),
//                    as a jump: the rows built, the net gains worked out, the
//                    grid filled;
//   ApplyLosses      the Apply losses button answered Yes: the losses emptied
//                    and applied afresh, the methods chosen, the net gains.
// The counters are the medians of the CPU and wall times in milliseconds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/common/benchprogram.h"
#include "bench/common/pairedtiming.h"
#include "platform/vcl/vcl.h"
#include "program/capitalgains/capitalgains.h"
#include "program/capitalgains/tests/seedassets.h"
#include "program/engine/fieldstore.h"
#include "program/shell/shell.h"

namespace {

// Times `step` once an iteration after `prepare`, both in the page's program.
template <class Prepare, class Step>
void Timed(benchmark::State& state, Prepare prepare, Step step) {
  bench::Program program({RegisterCapitalGainsPages}, true);
  DecimalSeparator = '.';
  SetFieldVal(920, 1500, false);
  SetFieldVal(921, 40000, false);
  for (int i = 0; i < 1000; ++i) cgt_test::SeedAsset(i);
  std::vector<double> cpu, wall;
  for (auto _ : state) {
    prepare();
    const double cpuStart = bench::threadCpuMicros();
    const auto wallStart = std::chrono::steady_clock::now();
    step();
    wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count());
    cpu.push_back((bench::threadCpuMicros() - cpuStart) / 1000);
    if (CurPageIndex != 2318) {
      state.SkipWithError(("page " + std::to_string(CurPageIndex) + " was shown").c_str());
      return;
    }
  }
  state.counters["cpu_ms"] = bench::median(cpu);
  state.counters["wall_ms"] = bench::median(wall);
}

void BM_ShowChoicePage(benchmark::State& state) {
  Timed(
      state, [] { bench::Program::Show(2317); }, [] { bench::Program::Show(2318); });
}
BENCHMARK(BM_ShowChoicePage)->Iterations(21)->Unit(benchmark::kMillisecond);

void BM_ApplyLosses(benchmark::State& state) {
  TControl* button = nullptr;
  Timed(
      state,
      [&] {
        if (CurPageIndex != 2318) bench::Program::Show(2318);
        button = dynamic_cast<TControl*>(CurPage->FindComponent("ApplyLossBtn"));
        TDialogScript::Answer(mrYes);
        TDialogScript::Answer(mrOk);
      },
      [&] {
        if (button != nullptr) button->Click();
      });
}
BENCHMARK(BM_ApplyLosses)->Iterations(21)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
