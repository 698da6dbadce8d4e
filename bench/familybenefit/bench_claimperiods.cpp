// Times one run of the claim periods, as the frame makes it on every page of
// the lodgment section, headless in the program's own main window and frame:
// a family of three spouses and D dependants with every claim table filled
// (marital status, blind and overseas periods, events, maintenance of the
// claimant, the spouses and the dependants), each dependant with C changes of
// circumstance.
//
// BuildFtbClaimPeriods/D/C: one run, for 1, 2, 6 and 12 dependants with 0 and
// 5 changes each. ClaimGrowth/C: 12 dependants beside 6, in alternating
// rounds (bench/common/pairedtiming.h); the ratio is 2 for linear growth.
//
// PayerArray/D/C: the payer array of the year (ftb::BuildPayerArray) beside
// the walk it replaced, which added every maintenance row day by day through
// AddMaintenanceForDay (program/familybenefit/tests/payerwalk.h, which numbers
// the payers on its own: the two arrays must agree), and the whole run of the claim periods, the three
// timed in each round in alternating order; "ratio" is the array's time over
// the walk's, "run_vs_day_walk" the run's time over what the run took with
// the walk in place of the array (the run, less the array, plus the walk).
//
// Beside the program as it was at an earlier commit: build this benchmark
// there too, in a build folder of its own, and run both programs in paired
// rounds with bench/common/pairedbinaries.py (the new program first, then
// the old one; --filter 'BM_BuildFtbClaimPeriods/dependants:2/changes:5$').
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/common/benchprogram.h"
#include "bench/common/pairedtiming.h"
#include "platform/vcl/vcl.h"
#include "program/engine/fieldstore.h"
#include "program/familybenefit/daymodel.h"
#include "program/familybenefit/familybenefit.h"
#include "program/familybenefit/maintenance.h"
#include "program/familybenefit/tables.h"
#include "program/familybenefit/tests/claimfamily.h"
#include "program/familybenefit/tests/payerwalk.h"
#include "program/shell/shell.h"

namespace {

void BM_BuildFtbClaimPeriods(benchmark::State& state) {
  // A box the claim shows is closed with its default button.
  bench::Program program({RegisterFamilyBenefitPages}, true);
  ftb_test::FillClaim(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) ftb::BuildFtbClaimPeriods();
  state.counters["profile_rows"] = LastWorksheetNo(26);
}
BENCHMARK(BM_BuildFtbClaimPeriods)
    ->ArgsProduct({{1, 2, 6, 12}, {0, 5}})
    ->ArgNames({"dependants", "changes"})
    ->Unit(benchmark::kMillisecond);

// The CPU time of one run for a family filled afresh (the filling untimed).
double RunFor(int dependants, int changes) {
  ftb_test::FillClaim(dependants, changes);
  const double start = bench::threadCpuMicros();
  ftb::BuildFtbClaimPeriods();
  return bench::threadCpuMicros() - start;
}

void BM_ClaimGrowth(benchmark::State& state) {
  // A box the claim shows is closed with its default button.
  bench::Program program({RegisterFamilyBenefitPages}, true);
  const int changes = static_cast<int>(state.range(0));
  double spent = 0;
  bench::pairedRoundsTimedBy(
      state, [&] { return spent; }, 1, "12_us", "6_us", [&] { return spent += RunFor(12, changes); },
      [&] { return spent += RunFor(6, changes); });
}
BENCHMARK(BM_ClaimGrowth)->Arg(0)->Arg(5)->ArgNames({"changes"})->Iterations(21)->Unit(benchmark::kMillisecond);

void BM_PayerArray(benchmark::State& state) {
  // A box the claim shows is closed with its default button.
  bench::Program program({RegisterFamilyBenefitPages}, true);
  ftb_test::FillClaim(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  ftb::TPayerArray ranges, days;
  ftb::BuildPayerArray(ranges);
  ftb_test::DayByDayPayerArray(days);
  if (!(ranges == days)) {
    state.SkipWithError("the payer arrays differ");
    return;
  }
  state.counters["entries"] = static_cast<double>(ranges.size());
  constexpr int kBatch = 5;
  auto timed = [&](auto&& work) {
    const double start = bench::threadCpuMicros();
    for (int i = 0; i < kBatch; ++i) work();
    return (bench::threadCpuMicros() - start) / kBatch;
  };
  auto run = [&] { return timed([] { ftb::BuildFtbClaimPeriods(); }); };
  auto byRanges = [&] { return timed([&] { ftb::BuildPayerArray(ranges); }); };
  auto byDays = [&] { return timed([&] { ftb_test::DayByDayPayerArray(days); }); };
  std::vector<double> runs, rangeTimes, dayTimes, ratios, runRatios;
  bool forward = true;
  for (auto _ : state) {
    double r = 0, a = 0, d = 0;
    if (forward) {
      r = run();
      a = byRanges();
      d = byDays();
    } else {
      d = byDays();
      a = byRanges();
      r = run();
    }
    forward = !forward;
    runs.push_back(r);
    rangeTimes.push_back(a);
    dayTimes.push_back(d);
    ratios.push_back(a / d);
    runRatios.push_back(r / (r - a + d));
  }
  state.counters["run_us"] = bench::median(runs);
  state.counters["ranges_us"] = bench::median(rangeTimes);
  state.counters["days_us"] = bench::median(dayTimes);
  state.counters["ratio"] = bench::median(ratios);
  state.counters["run_vs_day_walk"] = bench::median(runRatios);
  state.counters["run_vs_day_walk_max"] = *std::max_element(runRatios.begin(), runRatios.end());
}
BENCHMARK(BM_PayerArray)
    ->Args({2, 5})
    ->Args({12, 5})
    ->ArgNames({"dependants", "changes"})
    ->Iterations(21)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
