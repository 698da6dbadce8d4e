// The program as it starts, headless, for the benchmarks that time its main
// window and frame: a folder of its own (the working folder, the program
// folder and the Windows folder under it, removed at the end), the clock at
// 15/08/2001 9:00, the page libraries given registered, the main window
// shown and its first page up.
#pragma once

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "bench/common/pairedtiming.h"
#include "platform/vcl/vcl.h"
#include "program/engine/fieldstore.h"
#include "program/shell/shell.h"

namespace bench {

class Program {
 public:
  // `registrations`: the registration functions of the page libraries the
  // benchmark shows. With `closeBoxes` a message box the program shows is
  // closed with its default button when no answer was queued.
  explicit Program(std::initializer_list<void (*)()> registrations, bool closeBoxes = false) {
    char pattern[] = "/tmp/benchprogramXXXXXX";
    if (mkdtemp(pattern) == nullptr) {
      std::perror("mkdtemp");
      std::abort();
    }
    root_ = pattern;
    std::filesystem::create_directories(File("work"));
    std::filesystem::create_directories(File("prog"));
    setenv("MORVANE_PROGDIR", File("prog").c_str(), 1);
    setenv("MORVANE_WINDIR", File("win").c_str(), 1);
    SetCurrentDir(File("work"));
    win32clock::UseVirtualClock(2001, 8, 15, 9, 0, 0);
    InitialiseShellProgram();
    for (auto reg : registrations) reg();
    if (closeBoxes) TDialogScript::SetFailureHandler([](const std::string&) {});
    Application->CreateForm(MainForm);
    MainForm->Show();
    Application->AdvanceTime(2000);  // the start-up timer shows the first page
  }
  ~Program() {
    if (MainForm != nullptr) MainForm->Free();
    Application->Reset();
    FreeFieldStore();
    win32clock::UseRealClock();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // A file or folder under the program's folder ("work", "prog", "win").
  std::string File(const std::string& name) const { return (root_ / name).string(); }

  // Shows the page of an index, as a jump that skips the leave check.
  static void Show(std::int32_t pageIndex) {
    FrameWnd->GoingBack = true;
    CurSection = SectionOfPageIndex(pageIndex);
    CurStep = StepOfPageIndex(pageIndex);
    FrameWnd->ShowPage();
  }

 private:
  std::filesystem::path root_;
};

// Times `step` once an iteration, after `prepare`, which is not timed. The
// counters cpu_ms and wall_ms are the medians of the thread's CPU time and of
// the wall time of the steps, in milliseconds. After each step `fault` says
// what went wrong (an empty text when nothing did), which stops the benchmark
// with that error.
template <class Prepare, class Step, class Fault>
void TimeSteps(benchmark::State& state, Prepare prepare, Step step, Fault fault) {
  std::vector<double> cpu, wall;
  for (auto _ : state) {
    state.PauseTiming();
    prepare();
    state.ResumeTiming();
    const double cpuStart = threadCpuMicros();
    const auto wallStart = std::chrono::steady_clock::now();
    step();
    wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count());
    cpu.push_back((threadCpuMicros() - cpuStart) / 1000);
    const std::string error = fault();
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      return;
    }
  }
  state.counters["cpu_ms"] = median(cpu);
  state.counters["wall_ms"] = median(wall);
}

// What went wrong when the frame shows another page than `pageIndex`.
inline std::string OtherPageShown(std::int32_t pageIndex) {
  return CurPageIndex == pageIndex ? "" : "page " + std::to_string(CurPageIndex) + " was shown";
}

}  // namespace bench
