// The choice table page (2318) of a return of 1,000 asset worksheets,
// headless in the program's own main window and frame (amounts and prior-year
// losses with cents):
//   ShowChoicePage   the switch into the page from the page before it (2317),
//                    as a jump: the rows built, the net gains worked out, the
//                    grid filled, and what the switch posts handled (the grid
//                    taking the focus enters its first cell, a click that
//                    works the net gains out again), as a user waits for it;
//   ApplyLosses      the Apply losses button answered Yes: the losses emptied
//                    and applied afresh, the methods chosen, the net gains,
//                    and what the click posts handled.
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

// Times `step` after `prepare` (bench::TimeSteps) in the page's program.
template <class Prepare, class Step>
void Timed(benchmark::State& state, Prepare prepare, Step step) {
  bench::Program program({RegisterCapitalGainsPages}, true);
  DecimalSeparator = '.';
  SetFieldVal(920, 1500.37L, false);
  SetFieldVal(921, 40000.63L, false);
  for (int i = 0; i < 1000; ++i) cgt_test::SeedAsset(i, true);
  bench::TimeSteps(state, prepare, step, [] { return bench::OtherPageShown(2318); });
}

void BM_ShowChoicePage(benchmark::State& state) {
  Timed(
      state,
      [] {
        bench::Program::Show(2317);
        Application->ProcessMessages();
      },
      [] {
        bench::Program::Show(2318);
        Application->ProcessMessages();
      });
}
BENCHMARK(BM_ShowChoicePage)->Iterations(21)->Unit(benchmark::kMillisecond);

void BM_ApplyLosses(benchmark::State& state) {
  TControl* button = nullptr;
  Timed(
      state,
      [&] {
        if (CurPageIndex != 2318) bench::Program::Show(2318);
        Application->ProcessMessages();
        button = dynamic_cast<TControl*>(CurPage->FindComponent("ApplyLossBtn"));
        TDialogScript::Answer(mrYes);
        TDialogScript::Answer(mrOk);
      },
      [&] {
        if (button != nullptr) button->Click();
        Application->ProcessMessages();
      });
}
BENCHMARK(BM_ApplyLosses)->Iterations(21)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
