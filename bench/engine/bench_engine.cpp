// Times the recalculation and the tax estimate of a full return: every
// income item, several payers, rental properties and termination payments,
// dependants, a spouse for part of the year and the surcharge item. The
// recalculation and the save and reopen of the return file are also timed with
// 1 to 1,000 rental properties or termination payments, and the growth of the
// recalculation with as many rental properties, termination payments and
// payers of salary or wages: 1,000 of each beside 100 of each, in alternating
// rounds (bench/common/pairedtiming.h), where linear growth gives 10.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "bench/common/pairedtiming.h"
#include "program/engine/estimate.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/engine/recalc.h"
#include "program/engine/returnfile.h"
#include "program/engine/taxestimate.h"
#include "program/engine/worksheets.h"

namespace {

void Grid(int id, const std::vector<std::string>& cells) {
  ClearField(id);
  TStringList* list = NewStringList();
  for (const std::string& cell : cells) {
    StringListAdd(list, cell);
  }
  SetFieldLst(id, list);
}

void AddInstance(int kind, std::initializer_list<std::pair<int, long double>> amounts, const char* date = nullptr) {
  TWorksheetSet* set = CreateWorksheetSet(kind);
  const int n = WorksheetInstanceCount(set) + 1;
  ZeroCurrentRecordArea();
  if (date != nullptr) {
    SetFieldStr(713, date, false);
  }
  for (const auto& [id, value] : amounts) {
    SetFieldVal(id, value, false);
  }
  InsertAreaRecords(*set, set->size(), n);
  ZeroCurrentRecordArea();
}

// The return with `rentals` rental properties, `payments` termination
// payments and `payerRows` payers of salary or wages.
void BuildFullReturn(int rentals = 3, int payments = 1, int payerRows = 8) {
  NewFieldStore();
  ClearFieldStore();
  SetNewReturnDefaults();
  SetFieldChecked(2);
  SetFieldChecked(4);
  SetFieldStr(1, "123 456 782", false);
  SetFieldStr(7, "Citizen", false);
  SetFieldStr(8, "Jo", false);
  SetFieldStr(27, "01/01/1950", false);
  std::vector<std::string> payers;
  for (int p = 0; p < payerRows; ++p) {
    payers.insert(payers.end(), {"Payer " + std::to_string(p), "", "9000", "100", "200", "2000"});
  }
  Grid(404, payers);
  Grid(408, {"Allowance", "1200", "300", "50", "", "", "", "", "", "2"});
  Grid(462, {"Union fees", "450", "Subscriptions", "120"});
  Grid(447, {"Arrears", "300", "20", ""});
  Grid(448, {"Prize", "200", ""});
  Grid(492, {"Kim", "9", "", "", "365", "376", "376", "Lee", "12", "", "", "365", "376", "376"});
  Grid(972, {"01/07/2000", "31/12/2000", "", "", "", ""});
  for (int r = 0; r < rentals; ++r) {
    AddInstance(4, {{717, 12000.0L + r}, {720, 800}, {728, 3000}, {734, 400}});
  }
  for (int p = 0; p < payments; ++p) {
    const std::string paid = std::to_string(1 + p % 28) + "/03/2001";
    AddInstance(2, {{725, 1000}, {727, 3000.0L + p}, {728, 6000}}, paid.c_str());
  }
  SetFieldVal(61, 10000, false);
  for (const auto& [id, value] : std::initializer_list<std::pair<int, long double>>{
           {146, 2000}, {151, 500},  {285, 30000}, {288, -4000}, {302, 2000}, {315, 500}, {180, 800},
           {187, 1200}, {190, 300},  {440, 150},   {590, 300},   {591, 120},  {210, 600}, {214, 250},
           {216, 300},  {219, 50},   {502, 300},   {504, 100},   {531, 20},   {460, 600}, {270, 25000},
           {118, 2},    {126, 2500}, {544, 8000},  {824, 2000},  {77, 700},   {226, 10},  {488, 100}}) {
    SetFieldVal(id, value, false);
  }
  SetFieldVal(819, 1, false);
  SetFieldStr(268, "01/01/2001", false);
  SetFieldStr(269, "30/06/2001", false);
  SetFieldStr(262, "Citizen", false);
  SetFieldChecked(860);
}

void BM_RecalculateTotals(benchmark::State& state) {
  BuildFullReturn();
  for (auto _ : state) {
    RecalculateTotals();
    benchmark::DoNotOptimize(GetFieldVal(96, false));
  }
  FreeFieldStore();
}
BENCHMARK(BM_RecalculateTotals);

void BM_CalculateEstimate(benchmark::State& state) {
  BuildFullReturn();
  RecalculateTotals();
  for (auto _ : state) {
    CalculateEstimate();
    benchmark::DoNotOptimize(GetFieldVal(91, false));
  }
  FreeFieldStore();
}
BENCHMARK(BM_CalculateEstimate);

// What the estimate page does: the recalculation, then the estimate.
void BM_RecalculateAndEstimate(benchmark::State& state) {
  BuildFullReturn();
  for (auto _ : state) {
    RecalculateTotals();
    CalculateEstimate();
    benchmark::DoNotOptimize(GetFieldVal(91, false));
  }
  FreeFieldStore();
}
BENCHMARK(BM_RecalculateAndEstimate);

// The recalculation of a return with state.range(0) rental properties.
void BM_RecalculateRentalProperties(benchmark::State& state) {
  BuildFullReturn(static_cast<int>(state.range(0)), 1);
  for (auto _ : state) {
    RecalculateTotals();
    benchmark::DoNotOptimize(GetFieldVal(96, false));
  }
  FreeFieldStore();
}
BENCHMARK(BM_RecalculateRentalProperties)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The recalculation of a return with state.range(0) termination payments.
void BM_RecalculateTerminationPayments(benchmark::State& state) {
  BuildFullReturn(1, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    RecalculateTotals();
    benchmark::DoNotOptimize(GetFieldVal(96, false));
  }
  FreeFieldStore();
}
BENCHMARK(BM_RecalculateTerminationPayments)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The recalculation of a return of `n` rental properties, `n` termination
// payments and `n` payers, made afresh for each round: the thread's CPU time
// of `kRecalculations` recalculations in microseconds, added to `spent`.
constexpr int kRecalculations = 10;
double RecalculateGrown(int n, double& spent) {
  BuildFullReturn(n, n, n);
  const double start = bench::threadCpuMicros();
  for (int i = 0; i < kRecalculations; ++i) RecalculateTotals();
  spent += bench::threadCpuMicros() - start;
  const long double taxable = GetFieldVal(96, false);
  FreeFieldStore();
  return static_cast<double>(taxable);
}

void BM_RecalculationGrowth(benchmark::State& state) {
  double spent = 0;
  bench::pairedRoundsTimedBy(
      state, [&] { return spent / kRecalculations; }, 1, "1000_us", "100_us",
      [&] { return RecalculateGrown(1000, spent); }, [&] { return RecalculateGrown(100, spent); });
}
BENCHMARK(BM_RecalculationGrowth)->Iterations(21)->Unit(benchmark::kMillisecond);

// A folder of its own under `parent`, removed at the end.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::filesystem::path& parent) {
    std::string pattern = (parent / "bench_engine.XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      std::perror("mkdtemp");
      std::abort();
    }
    path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// The time spent in the syncs of the return file's operations table.
std::chrono::steady_clock::duration syncTime{};
int syncCount = 0;

template <int (*ReturnFileOperations::*Sync)(int)>
int TimedSync(int fd) {
  const auto start = std::chrono::steady_clock::now();
  const int rc = (SystemFileOperations.*Sync)(fd);
  syncTime += std::chrono::steady_clock::now() - start;
  ++syncCount;
  return rc;
}

// Saves the recalculated return and opens it again; state.range(0) rental
// properties and state.range(1) termination payments, in a folder on the disk
// of the system's temporary folder (state.range(2) = 0) or in memory (1,
// /dev/shm, where a sync costs next to nothing). The counters give the syncs'
// share of each save and reopen apart: sync_us, and rest_us for the remainder.
void BM_SaveAndReopen(benchmark::State& state) {
  const bool inMemory = state.range(2) != 0;
  if (inMemory && !std::filesystem::is_directory("/dev/shm")) {
    state.SkipWithError("no /dev/shm");
    return;
  }
  const TemporaryFolder folder(inMemory ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path());
  const std::string name = folder.File("BENCH.TAX");
  BuildFullReturn(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  RecalculateTotals();
  const ReturnFileOperations saved = ReturnFileOps;
  ReturnFileOps.Fsync = TimedSync<&ReturnFileOperations::Fsync>;
  ReturnFileOps.Datasync = TimedSync<&ReturnFileOperations::Datasync>;
  syncTime = {};
  syncCount = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    if (!SaveReturnFile(name, ReturnKeyOfStore())) {
      state.SkipWithError("the return was not saved");
      break;
    }
    if (!LoadReturnFile(name, TReturnKey("123456782"))) {
      state.SkipWithError("the return was not read");
      break;
    }
  }
  const double wall = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  const double sync = std::chrono::duration<double, std::micro>(syncTime).count();
  const auto iterations = static_cast<double>(state.iterations());
  ReturnFileOps = saved;
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(name));
  state.counters["syncs"] = syncCount / iterations;
  state.counters["sync_us"] = sync / iterations;
  state.counters["rest_us"] = (wall - sync) / iterations;
  FreeFieldStore();
}
BENCHMARK(BM_SaveAndReopen)
    ->ArgNames({"rentals", "payments", "memory"})
    ->ArgsProduct({{3}, {1}, {0, 1}})
    ->Args({1, 1, 0})
    ->Args({10, 1, 0})
    ->Args({100, 1, 0})
    ->Args({1000, 1, 0})
    ->Args({1, 10, 0})
    ->Args({1, 100, 0})
    ->Args({1, 1000, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
