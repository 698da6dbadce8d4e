// Times how the choice table's operations grow with the number of assets: a
// return of 1,000 asset worksheets beside one of 100 (every category, trust
// rows, receipts, disposals, self-calculated gains, roll-overs, losses and
// every asset type, amounts with cents, and prior-year losses with cents, so
// that the losses the choices apply carry cents), in alternating rounds (bench/common/pairedtiming.h); the
// ratio is 10 for linear growth. Each round makes its return and its table
// afresh (built, the unapplied losses shown, the net gains worked out, and
// for all but the last all choices made) with the clock stopped, then times
// one operation:
//   NetCapitalGain      CalculateNetCapitalGain
//   CheckChoiceTable    the leave check
//   BuildCgtSchedule    the schedule
//   SaveChoices         SaveChoicesToWorksheets
//   AutomaticChoices    "make all choices": the losses emptied, the deferment
//                       answers and the losses applied, the methods chosen, the
//                       net gains.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/common/pairedtiming.h"
#include "platform/rtl/sysutils.h"
#include "program/capitalgains/cgtchoice.h"
#include "program/capitalgains/cgtchoicestore.h"
#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/cgtschedule.h"
#include "program/capitalgains/tests/seedassets.h"
#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"

namespace {

// The thread's CPU time while running, in microseconds: the set-up of each
// round is left out.
class Stopwatch {
 public:
  double Now() const { return spent_ + (running_ ? bench::threadCpuMicros() - since_ : 0); }
  void Start() {
    since_ = bench::threadCpuMicros();
    running_ = true;
  }
  void Stop() {
    spent_ += bench::threadCpuMicros() - since_;
    running_ = false;
  }

 private:
  double spent_ = 0, since_ = 0;
  bool running_ = false;
};

// "Make all choices", as the page's button makes them.
void MakeAllChoices(TChoiceTable& t) {
  for (int row = 1; row <= t.Rows(); ++row)
    for (int col = ccCollectApplied; col <= ccPriorOtherApplied; ++col) t.SetCell(col, row, "");
  ApplyCollectableLosses(t);
  ApplyOtherLosses(t);
  MakeMethodChoices(t);
  CalculateNetCapitalGain(t);
}

// A return of `assets` assets and its table as the page shows it (with all
// choices made when `chosen`); then the operation timed; then the return
// freed.
template <class Operation>
int Round(Stopwatch& watch, int assets, bool chosen, Operation operation) {
  NewFieldStore();
  DecimalSeparator = '.';
  SetFieldVal(920, 1500.37L, false);
  SetFieldVal(921, 40 * assets + 0.63L, false);
  for (int i = 0; i < assets; ++i) cgt_test::SeedAsset(i, true);
  TChoiceTable table;
  BuildChoiceRows(table);
  ShowUnappliedLosses(table);
  CalculateNetCapitalGain(table);
  if (chosen) MakeAllChoices(table);
  watch.Start();
  operation(table);
  watch.Stop();
  const int rows = table.Rows();
  FreeFieldStore();
  return rows;
}

template <class Operation>
void Growth(benchmark::State& state, bool chosen, Operation operation) {
  Stopwatch watch;
  state.counters["rows_1000"] = Round(watch, 1000, chosen, operation);
  bench::pairedRoundsTimedBy(
      state, [&] { return watch.Now(); }, 1, "1000_us", "100_us", [&] { return Round(watch, 1000, chosen, operation); },
      [&] { return Round(watch, 100, chosen, operation); });
}

void BM_NetCapitalGain(benchmark::State& state) {
  Growth(state, true, [](TChoiceTable& t) { CalculateNetCapitalGain(t); });
}
void BM_CheckChoiceTable(benchmark::State& state) {
  // With cents in the prior-year losses the check may find cents of a loss
  // left over (the applied losses are counted in whole dollars): it is timed
  // all the same.
  Growth(state, true, [](TChoiceTable& t) { benchmark::DoNotOptimize(CheckChoiceTable(t)); });
}
void BM_BuildCgtSchedule(benchmark::State& state) {
  Growth(state, true, [](TChoiceTable& t) { BuildCgtSchedule(t); });
}
void BM_SaveChoices(benchmark::State& state) {
  Growth(state, true, [](TChoiceTable& t) { SaveChoicesToWorksheets(t); });
}
void BM_AutomaticChoices(benchmark::State& state) { Growth(state, false, MakeAllChoices); }

BENCHMARK(BM_NetCapitalGain)->Iterations(11)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckChoiceTable)->Iterations(11)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildCgtSchedule)->Iterations(11)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveChoices)->Iterations(11)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutomaticChoices)->Iterations(11)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
