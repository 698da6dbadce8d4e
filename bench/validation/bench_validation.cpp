// Times how the lodgment checks and the return texts grow with the size of a
// return, and the switches to the validation page (7901) and the signature
// password page (7904) of a large return.
//
// Growth: each benchmark runs one operation on a return of 5,000 and one of
// 1,000 rental properties, termination payments and salary payers (N of each)
// in alternating rounds (bench/common/pairedtiming.h) and reports the medians
// of the CPU times and of their ratio, 5 for linear growth:
//   MvtoolValidate   what `mvtool validate` does: a new return, the return
//                    text read from its file, the validation, its lines
//                    written out;
//   MvtoolProcess    the tool itself, run as a child process (its CPU time);
//   ApplyReturnText  a new return filled from the return text in memory (and
//                    freed).
//
// NewReturnSwitch/P: the switch to page P (7904 or 2401) on a new return.
//
// FarInstance/C: the checks over a return whose spouse schedules (worksheet
// kind 19) end in an instance numbered 65,534, beside the same return with
// that instance numbered 2, in alternating rounds. A set's instances run from
// 1 to the number of its last record, so the far one holds 65,532 empty
// instances between its two (its lodgment file writes a block for each of
// them); the return is the family tax benefit return of the tests
// (program/validation/tests/data/familybenefit.txt) with the second spouse
// added. C is the check timed (the return is filled anew, untimed, before
// each): 0 the validation, 1 the review checks, 2 the lodgment file, 3 the
// recalculation and the estimate. The counters are the medians of the CPU
// times of the far and the near return and of their ratio, and what the
// check gave for each: the lines of the validation and the review, the
// bytes of the lodgment file.
//
// PageSwitch/P: the program's main window and frame, headless, with a return
// of 1,000 rental properties and 1,000 termination payments; each iteration
// is a round that reaches page P as a user does (7901 by Next on the
// estimate, 7801; 7904 by Yes on the declaration, 7903, which writes the
// lodgment file anew over a stale one put in its place) and as a jump from
// the same page, in alternating order. The counters are the medians of the
// switches' CPU times and of their ratio (the user's way over the jump): 1
// when the user's way costs what the jump costs, one recalculation and, for
// 7904, one lodgment-file write.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/common/benchprogram.h"
#include "bench/common/pairedtiming.h"
#include "platform/rtl/classes.h"
#include "platform/vcl/vcl.h"
#include "program/engine/estimate.h"
#include "program/engine/fieldstore.h"
#include "program/engine/recalc.h"
#include "program/engine/returnfile.h"
#include "program/items/items.h"
#include "program/shell/pages/pages.h"
#include "program/shell/shell.h"
#include "program/validation/lodgment.h"
#include "program/validation/pages/pages.h"
#include "program/validation/returntext.h"
#include "program/validation/review.h"
#include "program/validation/validate.h"
#include "program/validation/validationlist.h"

extern char** environ;

namespace {

// A full return as a return text: personal details, salary from several
// payers, allowances, interest and dividends, deductions, a spouse for part
// of the year, and `rentals` rental properties, `payments` termination
// payments and `payers` salary payers, each with an address, dates and
// amounts.
std::string ReturnText(int rentals, int payments, int payers = 8) {
  std::string text =
      "1 text 123 456 782\n"
      "2 check\n"
      "4 check\n"
      "7 text Citizen\n"
      "8 text Jo\n"
      "21 text 1 Long Road\n"
      "23 text Carlton\n"
      "24 text VIC\n"
      "25 text 3053\n"
      "27 text 01/01/1950\n"
      "61 dollars 10000\n"
      "146 dollars 2000\n"
      "151 dollars 500\n"
      "180 dollars 800\n"
      "187 dollars 1200\n"
      "190 dollars 300\n"
      "210 dollars 600\n"
      "214 dollars 250\n"
      "262 text Citizen\n"
      "268 text 01/01/2001\n"
      "269 text 30/06/2001\n"
      "270 dollars 25000\n"
      "285 dollars 30000\n"
      "302 dollars 2000\n"
      "315 dollars 500\n"
      "404 list";
  for (int p = 0; p < payers; ++p) {
    text += std::string(p == 0 ? " " : "|") + "Payer " + std::to_string(p) + "||9000|100|200|2000";
  }
  text +=
      "\n"
      "408 list Allowance|1200|300|50||||||2\n"
      "462 list Union fees|450|Subscriptions|120\n"
      "492 list Kim|9|||365|376|376|Lee|12|||365|376|376\n"
      "972 list 01/07/2000|31/12/2000||||\n";
  for (int r = 1; r <= rentals; ++r) {
    const std::string rent = std::to_string(12000 + r);
    const std::string net = std::to_string(12000 + r - 4200);
    text += "worksheet 4 " + std::to_string(r) +
            "\n"
            "710 text " +
            std::to_string(r) +
            " Smith Street\n"
            "712 text Fitzroy\n"
            "713 text VIC\n"
            "714 text 3065\n"
            "715 text 01/07/1995\n"
            "716 integer 100\n"
            "717 dollars " +
            rent +
            "\n"
            "720 dollars 800\n"
            "728 dollars 3000\n"
            "734 dollars 400\n"
            "739 dollars 4200\n"
            "740 dollars " +
            net + "\nend\n";
  }
  for (int p = 1; p <= payments; ++p) {
    text += "worksheet 2 " + std::to_string(p) + "\n713 text " + std::to_string(1 + p % 28) +
            "/03/2001\n725 dollars 1000\n727 dollars " + std::to_string(3000 + p) + "\n728 dollars 6000\nend\n";
  }
  return text;
}

// A folder of its own, removed at the end.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    char pattern[] = "/tmp/benchvalidationXXXXXX";
    if (mkdtemp(pattern) == nullptr) {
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

  std::string Path() const { return path_.string(); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

  // A file of the folder holding `text`.
  std::string Write(const std::string& name, const std::string& text) const {
    const std::string file = File(name);
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

 private:
  std::filesystem::path path_;
};

// The steps of `mvtool validate FILE`, its output written to a string;
// returns the number of lines.
int MvtoolValidate(const std::string& file) {
  NewFieldStore();
  SetNewReturnDefaults();
  TStringList lines;
  ValidationList = &lines;
  LoadReturnText(file);
  ValidateReturn(false);
  std::string output;
  for (int i = 0; i < lines.Count(); ++i) {
    output += std::to_string(ScreenID[i]) + "|" + std::to_string(HelpContexts[i]) + "|" + lines[i] + "\n";
  }
  ValidationList = nullptr;
  FreeFieldStore();
  benchmark::DoNotOptimize(output.data());
  return lines.Count();
}

void BM_MvtoolValidate(benchmark::State& state) {
  const TemporaryFolder folder;
  const std::string large = folder.Write("large.txt", ReturnText(5000, 5000, 5000));
  const std::string small = folder.Write("small.txt", ReturnText(1000, 1000, 1000));
  state.counters["lines"] = MvtoolValidate(large);
  bench::pairedRoundsTimedBy(
      state, bench::threadCpuMicros, 1, "5000_us", "1000_us", [&] { return MvtoolValidate(large); },
      [&] { return MvtoolValidate(small); });
}
BENCHMARK(BM_MvtoolValidate)->Iterations(21)->Unit(benchmark::kMillisecond);

// Runs `mvtool validate FILE` with its output thrown away; its exit status.
int RunMvtool(const std::string& file) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::string tool = MVTOOL, command = "validate";
  char* argv[] = {tool.data(), command.data(), const_cast<char*>(file.c_str()), nullptr};
  pid_t pid = 0;
  int status = -1;
  if (posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv, environ) == 0) {
    waitpid(pid, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
  return status;
}

void BM_MvtoolProcess(benchmark::State& state) {
  const TemporaryFolder folder;
  const std::string large = folder.Write("large.txt", ReturnText(5000, 5000, 5000));
  const std::string small = folder.Write("small.txt", ReturnText(1000, 1000, 1000));
  if (RunMvtool(small) != 0) {
    state.SkipWithError("mvtool validate failed");
    return;
  }
  bench::pairedRoundsTimedBy(
      state, bench::childrenCpuMicros, 1, "5000_us", "1000_us", [&] { return RunMvtool(large); },
      [&] { return RunMvtool(small); });
}
BENCHMARK(BM_MvtoolProcess)->Iterations(21)->Unit(benchmark::kMillisecond);

// A new return filled from a return text, then freed; returns the number of
// records of the rental properties.
int ApplyToNewReturn(const std::string& text) {
  NewFieldStore();
  SetNewReturnDefaults();
  ApplyReturnText(text);
  const int records = GetFieldWorksheets(755) != nullptr ? static_cast<int>(GetFieldWorksheets(755)->size()) : 0;
  FreeFieldStore();
  return records;
}

void BM_ApplyReturnText(benchmark::State& state) {
  const std::string large = ReturnText(5000, 5000, 5000);
  const std::string small = ReturnText(1000, 1000, 1000);
  bench::pairedRoundsTimedBy(
      state, bench::threadCpuMicros, 1, "5000_us", "1000_us", [&] { return ApplyToNewReturn(large); },
      [&] { return ApplyToNewReturn(small); });
}
BENCHMARK(BM_ApplyReturnText)->Iterations(21)->Unit(benchmark::kMillisecond);

// The first n bytes of a file (fewer when it is shorter or missing).
std::string FileStart(const std::string& file, std::size_t n) {
  std::string text(n, '\0');
  std::ifstream in(file, std::ios::binary);
  in.read(text.data(), static_cast<std::streamsize>(n));
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

void BM_PageSwitch(benchmark::State& state) {
  const auto page = static_cast<std::int32_t>(state.range(0));
  const std::int32_t before = page == 7901 ? 7801 : 7903;
  bench::Program program({RegisterWelcomePages, RegisterValidationPages});
  ApplyReturnText(ReturnText(1000, 1000));
  ReturnFileName = program.File("work/Jo.tax");
  const std::string lodgment = program.File("prog/MORVANE2001.VBN");
  // Each side starts from the page before, with a stale lodgment file in
  // place (untimed); only the switch itself is timed, by the thread's CPU.
  double spent = 0;
  std::string error;
  auto timedSwitch = [&](auto&& step) {
    bench::Program::Show(before);
    std::ofstream(lodgment, std::ios::binary) << "stale";
    const double start = bench::threadCpuMicros();
    step();
    spent += bench::threadCpuMicros() - start;
    if (error.empty()) error = bench::OtherPageShown(page);
    if (error.empty() && page == 7904 && FileStart(lodgment, 6) != "^AWRSI")
      error = "the lodgment file was not written anew";
    return 0;
  };
  bench::pairedRoundsTimedBy(
      state, [&] { return spent; }, 1, "as_user_us", "jump_us",
      [&] {
        return timedSwitch([&] {
          (page == 7901 ? FrameWnd->BtnNext : FrameWnd->BtnYes)->Click();
          Application->ProcessMessages();
        });
      },
      [&] {
        return timedSwitch([&] {
          bench::Program::Show(page);
          Application->ProcessMessages();
        });
      });
  if (!error.empty()) state.SkipWithError(error.c_str());
  state.counters["lodgment_bytes"] =
      std::filesystem::exists(lodgment) ? static_cast<double>(std::filesystem::file_size(lodgment)) : 0;
}
BENCHMARK(BM_PageSwitch)->Arg(7901)->Arg(7904)->Iterations(41)->Unit(benchmark::kMillisecond);

// NewReturnSwitch/P: the same program with a new return (nothing entered);
// each iteration shows page P (7904, the signature password, or 2401, the
// overview of the income items' section) from the welcome page, as a jump.
void BM_NewReturnSwitch(benchmark::State& state) {
  const auto page = static_cast<std::int32_t>(state.range(0));
  bench::Program program({RegisterWelcomePages, RegisterValidationPages, RegisterItemPages});
  const std::int32_t first = CurPageIndex;
  bench::TimeSteps(
      state, [&] { bench::Program::Show(first); }, [&] { bench::Program::Show(page); },
      [&] { return bench::OtherPageShown(page); });
}
BENCHMARK(BM_NewReturnSwitch)->Arg(7904)->Arg(2401)->Iterations(41)->Unit(benchmark::kMillisecond);

// The family tax benefit return of the tests with a second spouse schedule
// numbered `instance`.
std::string FamilyReturnWithSpouse(int instance) {
  std::ifstream in(std::string(VALIDATION_TEST_DATA) + "/familybenefit.txt", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return text + "\nworksheet 19 " + std::to_string(instance) +
         "\n1110 integer 2\n712 text Smith\n713 text Kim\n715 text 03/03/1973\nend\n";
}

void BM_FarInstance(benchmark::State& state) {
  const TemporaryFolder folder;
  const std::string far = FamilyReturnWithSpouse(65534), near = FamilyReturnWithSpouse(2);
  TStringList lines;
  ValidationList = &lines;
  const auto check = static_cast<int>(state.range(0));
  double spent = 0;
  std::string error;
  double made = 0;  // what the check gave: its lines, or the file's bytes
  auto timedCheck = [&](const std::string& text) {
    NewFieldStore();
    SetNewReturnDefaults();
    ApplyReturnText(text);
    lines.Clear();
    const double start = bench::threadCpuMicros();
    switch (check) {
      case 0:
        ValidateReturn(false);
        break;
      case 1:
        AuditReturn();
        break;
      case 2:
        WriteLodgmentFile(folder.Path());
        break;
      default:
        RecalculateTotals();
        CalculateEstimate();
        break;
    }
    spent += bench::threadCpuMicros() - start;
    if (check == 0 && lines.Count() == 0 && error.empty()) error = "the validation added no line";
    made = check == 2 ? static_cast<double>(std::filesystem::file_size(folder.File(LodgmentFileName)))
                      : static_cast<double>(lines.Count());
    FreeFieldStore();
    return 0;
  };
  double farMade = 0, nearMade = 0;
  bench::pairedRoundsTimedBy(
      state, [&] { return spent; }, 1, "far_us", "near_us",
      [&] {
        timedCheck(far);
        farMade = made;
        return 0;
      },
      [&] {
        timedCheck(near);
        nearMade = made;
        return 0;
      });
  ValidationList = nullptr;
  if (!error.empty()) state.SkipWithError(error.c_str());
  if (check <= 2) {
    state.counters[check == 2 ? "far_bytes" : "far_lines"] = farMade;
    state.counters[check == 2 ? "near_bytes" : "near_lines"] = nearMade;
  }
}
BENCHMARK(BM_FarInstance)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Iterations(21)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
