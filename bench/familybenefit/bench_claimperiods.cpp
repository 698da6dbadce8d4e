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
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/common/benchprogram.h"
#include "bench/common/pairedtiming.h"
#include "platform/vcl/vcl.h"
#include "program/engine/fieldstore.h"
#include "program/familybenefit/daymodel.h"
#include "program/familybenefit/familybenefit.h"
#include "program/familybenefit/tests/claimfamily.h"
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

}  // namespace

BENCHMARK_MAIN();
