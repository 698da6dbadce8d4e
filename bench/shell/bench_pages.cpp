// Times, headless, in the program's own main window and frame: the drawing
// of the windows' pictures, and the switch from page to page through every
// index of the page dispatch table (the page left is freed, the next one
// created from its form resource, bound and hosted; the fastest, the median
// and the slowest switch).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/vcl/vcl.h"
#include "program/engine/fieldstore.h"
#include "program/shell/pages/pages.h"
#include "program/shell/shell.h"

namespace {

// The program as it starts, in a folder of its own with no returns.
class Program {
 public:
  Program() {
    char tmpl[] = "/tmp/benchpagesXXXXXX";
    root_ = mkdtemp(tmpl);
    std::filesystem::create_directories(root_ + "/work");
    setenv("MORVANE_PROGDIR", (root_ + "/prog").c_str(), 1);
    setenv("MORVANE_WINDIR", (root_ + "/win").c_str(), 1);
    SetCurrentDir(root_ + "/work");
    win32clock::UseVirtualClock(2001, 8, 15, 9, 0, 0);
    InitialiseShellProgram();
    RegisterWelcomePages();
    Application->CreateForm(MainForm);
    MainForm->Show();
    Application->AdvanceTime(2000);  // the start-up timer shows the first page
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

  // Shows the page of an index, as a jump that skips the leave check.
  static void Show(std::int32_t pageIndex) {
    FrameWnd->GoingBack = true;
    CurSection = SectionOfPageIndex(pageIndex);
    CurStep = StepOfPageIndex(pageIndex);
    FrameWnd->ShowPage();
  }

 private:
  std::string root_;
};

void BM_SwitchThroughEveryPage(benchmark::State& state) {
  Program program;
  std::vector<double> micros;
  for (auto _ : state) {
    for (const TPageDispatchEntry& entry : PageDispatchTable()) {
      const auto start = std::chrono::steady_clock::now();
      Program::Show(entry.PageIndex);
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
  Program program;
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
