// morvane2001: the splash, the application's title and help file, the main
// window and the message loop. The program reads no command-line argument.
#include <csignal>
#include <cstdio>

#include "platform/vcl/fltk/fltk_mirror.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/printers.h"
#include "platform/win32/winclock.h"
#include "program/capitalgains/capitalgains.h"
#include "program/engine/fieldstore.h"
#include "program/familybenefit/familybenefit.h"
#include "program/items/items.h"
#include "program/shell/aboutbox.h"
#include "program/shell/childform.h"
#include "program/shell/mainform.h"
#include "program/shell/pages/pages.h"
#include "program/validation/pages/pages.h"

int main() {
  // A write past the file-size limit (ulimit -f) fails with EFBIG and is
  // reported as any failed write, instead of ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
  // However the run ends (the main window closed, or a second start that
  // hands over to the first), the field store is freed: LeakSanitizer cannot
  // see the pointers in its packed cells.
  struct FreeStoreAtExit {
    ~FreeStoreAtExit() { FreeFieldStore(); }
  } freeStoreAtExit;
  // Every library's pages, over the placeholders, and the links to them from
  // the frame and the main window: before the main window is created.
  RegisterWelcomePages();
  RegisterValidationPages();
  RegisterItemPages();
  RegisterFamilyBenefitPages();
  RegisterCapitalGainsPages();
  if (!StartProgram()) {
    std::puts("morvane2001 is already running; it has been brought to the front.");
    return 0;
  }

  // With a display, the windows are real and the message loop runs until the
  // user closes the program.
  // When the display goes away under it, a modified return is saved as the
  // autosave would save it before the program ends.
  if (VclFltkAvailable()) {
    // The printers are the system's (its print service's queues beside the
    // PDF printer), and the user learns where the PDF printer has put a
    // printout.
    SetSystemPrinters(CupsSystemPrinters());
    Printer()->NoticeWhenWritten = true;
    vclfltk::OnDisplayLost([] {
      if (MainForm != nullptr) MainForm->SaveForLostDisplay();
    });
    return VclFltkRun();
  }

  // Without one, run the start-up as the message loop would (the main window
  // shows, and two seconds later the interview shows its first page), then
  // close the program as the user would.
  SYSTEMTIME now{};
  GetLocalTime(&now);
  win32clock::UseVirtualClock(now);
  MainForm->Show();
  Application->AdvanceTime(2000);
  Application->ProcessMessages();
  std::printf(
      "morvane2001: started without windows (interview page %d ready); "
      "no display to show it on.\n",
      PageShown ? CurPageIndex : -1);
  MainForm->Close();
  Application->ProcessMessages();
  return 0;
}
