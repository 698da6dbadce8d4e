// morvane_screenshot: a developer's tool. Starts the program as morvane2001
// does, on the display named by $DISPLAY (xvfb-run gives one on a machine
// without a screen), waits until the interview shows its first page, saves
// the main window as it shows to the PNG file named by its one argument, and
// ends the program.
//
//   xvfb-run -a build/tools/morvane_screenshot build/screenshot.png
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>

#include "platform/vcl/fltk/fltk_mirror.h"
#include "platform/vcl/forms.h"
#include "program/engine/fieldstore.h"
#include "program/shell/aboutbox.h"
#include "program/shell/childform.h"
#include "program/shell/framewnd.h"
#include "program/shell/mainform.h"
#include "program/shell/pages/pages.h"

namespace {

constexpr double kFirstPageSeconds = 30.0;  // the start-up shows it after two
constexpr double kSettleSeconds = 0.5;      // the windows draw the page

bool FirstPageShows() { return PageShown && FrameWnd != nullptr && FrameWnd->Showing(); }

// Pumps the windows until `done` holds or `seconds` pass; false when the time
// ran out or the program ended.
template <class Done>
bool PumpUntil(Done done, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (Application->Terminated() || std::chrono::steady_clock::now() > end) return false;
    vclfltk::Pump(0.05);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file-size limit (ulimit -f) fails with EFBIG and is
  // reported as any failed write, instead of ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
  // The main window is not closed: the field store it made is freed here
  // on every way out (LeakSanitizer cannot see the pointers in its cells).
  struct FreeStoreAtExit {
    ~FreeStoreAtExit() { FreeFieldStore(); }
  } freeStoreAtExit;
  if (argc != 2) {
    std::fprintf(stderr, "usage: morvane_screenshot <file.png>\n");
    return 2;
  }
  const std::string png = argv[1];
  RegisterWelcomePages();
  if (!StartProgram()) {
    std::fprintf(stderr, "morvane_screenshot: morvane2001 is already running; no screenshot taken.\n");
    return 1;
  }
  if (!vclfltk::Install()) {
    std::fprintf(stderr, "morvane_screenshot: no display (run it under xvfb-run).\n");
    return 1;
  }
  MainForm->Show();
  const bool shown = PumpUntil(FirstPageShows, kFirstPageSeconds);
  if (shown) {
    const auto settle = std::chrono::steady_clock::now() + std::chrono::duration<double>(kSettleSeconds);
    PumpUntil([&] { return std::chrono::steady_clock::now() > settle; }, kSettleSeconds + 1.0);
  }
  const bool saved = shown && VclFltkScreenshot(png);
  Application->Terminate();
  vclfltk::Uninstall();
  if (!shown) {
    std::fprintf(stderr, "morvane_screenshot: the first page did not show within %.0f seconds.\n", kFirstPageSeconds);
    return 1;
  }
  if (!saved) {
    std::fprintf(stderr, "morvane_screenshot: cannot write %s\n", png.c_str());
    return 1;
  }
  std::printf("morvane_screenshot: the first page is in %s\n", png.c_str());
  return 0;
}
