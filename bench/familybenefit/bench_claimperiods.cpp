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
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/common/pairedtiming.h"
#include "platform/vcl/vcl.h"
#include "program/engine/fieldstore.h"
#include "program/familybenefit/daymodel.h"
#include "program/familybenefit/familybenefit.h"
#include "program/shell/shell.h"

namespace {

class Program {
 public:
  Program() {
    char tmpl[] = "/tmp/benchftbXXXXXX";
    root_ = mkdtemp(tmpl);
    std::filesystem::create_directories(root_ + "/work");
    setenv("MORVANE_PROGDIR", (root_ + "/prog").c_str(), 1);
    setenv("MORVANE_WINDIR", (root_ + "/win").c_str(), 1);
    SetCurrentDir(root_ + "/work");
    win32clock::UseVirtualClock(2001, 8, 15, 9, 0, 0);
    InitialiseShellProgram();
    RegisterFamilyBenefitPages();
    // A box the claim shows is closed with its default button.
    TDialogScript::SetFailureHandler([](const std::string&) {});
    Application->CreateForm(MainForm);
    MainForm->Show();
    Application->AdvanceTime(2000);
  }
  ~Program() {
    if (MainForm != nullptr) MainForm->Free();
    Application->Reset();
    FreeFieldStore();
    win32clock::UseRealClock();
    std::filesystem::remove_all(root_);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

 private:
  std::string root_;
};

TStringList* Items(const std::vector<std::string>& items) {
  auto* list = new TStringList;
  for (const auto& item : items) list->Add(item);
  return list;
}

void PutList(int field, const std::vector<std::string>& items) {
  ClearField(field);
  SetFieldLst(field, Items(items));
}

// The family: every table of the claim holds rows; `dependants` dependants,
// each with `changes` changes of circumstance (0 to 5).
void FillClaim(int dependants, int changes) {
  ClearFieldStore();
  SetFieldVal(96, 45000, false);
  SetFieldVal(1246, 1200, false);
  SetFieldVal(1247, 300, false);
  SetFieldVal(1248, 800, false);
  SetFieldStr(11, "1 Long Street", false);
  SetFieldStr(16, "SYDNEY", false);
  PutList(1266, {"Australian resident", "01/07/2000", "30/06/2001"});
  PutList(1249, {"01/08/1999", "15/09/1999", "01/02/2001", "20/02/2001"});
  PutList(1250, {"Ann", "01/07/2000", "31/10/2000", "", "Single", "01/11/2000", "30/11/2000", "", "Bea", "01/12/2000",
                 "31/03/2001", "60", "Cat", "01/04/2001", "30/06/2001", ""});
  SetFieldChecked(1290);
  PutList(1291, {"You", "01/09/2000", "14/09/2000", "Bea", "01/01/2001", "31/01/2001"});
  PutList(1252, {"01/05/2001", "10/05/2001"});
  PutList(1264, {"Bob", "Carl", "Dan", "Eve"});
  PutList(1261, {"Bob", "01/07/2000", "31/10/2000", "1230", "Carl", "01/12/2000", "30/06/2001", "2120"});
  PutList(1260, {"Dan", "01/07/2000", "30/06/2001", "5000", "40"});
  SetFieldStr(1257, "1", false);
  const char* spouses[] = {"Ann", "Bea", "Cat"};
  for (int s = 0; s < 3; ++s) {
    FrameWnd->LoadWorksheetInstance(19, s + 1);
    SetFieldStr(710, spouses[s], false);
    SetFieldStr(712, "Lee", false);
    for (int field : {717, 718, 719, 720, 721, 722}) SetFieldVal(field, 1000.0L * (field - 716), false);
    SetFieldStr(1106, "1", false);
    SetFieldLst(729, Items({"Eve", "01/07/2000", "31/12/2000", "900", "Bob", "01/01/2001", "30/06/2001", "600"}));
    SetFieldLst(728, Items({"Dan", "01/07/2000", "30/06/2001", "2000", "50"}));
    FrameWnd->SaveWorksheetInstance(19, s + 1);
  }
  const char* births[] = {"15/08/1995", "01/03/1990", "29/02/1988", "10/10/1983", "20/12/1998", "10/03/2001"};
  const std::vector<std::string> events = {
      "01/02/2001", ftb::kStartEducation, "",  "01/03/2001", ftb::kCareChange, "60",
      "01/05/2001", ftb::kStartAbsence,   "",  "20/05/2001", ftb::kEndAbsence, "",
      "01/06/2001", ftb::kCareChange,     "80"};
  for (int d = 0; d < dependants; ++d) {
    FrameWnd->LoadWorksheetInstance(22, d + 1);
    SetFieldStr(710, "Child " + std::to_string(d + 1), false);
    SetFieldStr(713, births[d % 6], false);
    SetFieldVal(727, 100, false);
    for (int field : {728, 730, 731, 1104}) SetFieldVal(field, 1, false);
    SetFieldVal(715, 2, false);
    for (int field : {718, 719, 720, 723, 724, 725}) SetFieldVal(field, 100.0L * d, false);
    SetFieldStr(1106, "1", false);
    SetFieldVal(1136, d % 6 < 3 ? 3 : 1, false);
    SetFieldLst(732, Items(std::vector<std::string>(events.begin(), events.begin() + 3 * changes)));
    SetFieldLst(747, Items({"01/10/2000", "20/10/2000"}));
    SetFieldLst(744, Items({"You", "Bob", "01/07/2000", "30/06/2001", "1460", "Ann", "Carl", "01/07/2000", "31/10/2000",
                            "500"}));
    SetFieldLst(743, Items({"You", "Dan", "01/07/2000", "30/06/2001", "3000", "25"}));
    SetFieldLst(745, Items({"You", "01/07/2000", "01/08/2000", ""}));
    FrameWnd->SaveWorksheetInstance(22, d + 1);
  }
}

void BM_BuildFtbClaimPeriods(benchmark::State& state) {
  Program program;
  FillClaim(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) ftb::BuildFtbClaimPeriods();
  state.counters["profile_rows"] = LastWorksheetNo(26);
}
BENCHMARK(BM_BuildFtbClaimPeriods)
    ->ArgsProduct({{1, 2, 6, 12}, {0, 5}})
    ->ArgNames({"dependants", "changes"})
    ->Unit(benchmark::kMillisecond);

// The CPU time of one run for a family filled afresh (the filling untimed).
double RunFor(int dependants, int changes) {
  FillClaim(dependants, changes);
  const double start = bench::threadCpuMicros();
  ftb::BuildFtbClaimPeriods();
  return bench::threadCpuMicros() - start;
}

void BM_ClaimGrowth(benchmark::State& state) {
  Program program;
  const int changes = static_cast<int>(state.range(0));
  double spent = 0;
  bench::pairedRoundsTimedBy(
      state, [&] { return spent; }, 1, "12_us", "6_us", [&] { return spent += RunFor(12, changes); },
      [&] { return spent += RunFor(6, changes); });
}
BENCHMARK(BM_ClaimGrowth)->Arg(0)->Arg(5)->ArgNames({"changes"})->Iterations(21)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
