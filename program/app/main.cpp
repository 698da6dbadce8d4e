// morvane2001: the splash, the application's title and help file, the main
// window and the message loop. The program reads no command-line argument.
#include <cstdio>

#include "aboutbox.h"
#include "childform.h"
#include "mainform.h"
#include "platform/vcl/fltk/fltk_mirror.h"
#include "platform/vcl/forms.h"
#include "platform/win32/winclock.h"

int main() {
  InitialiseShellProgram();
  ShowSplash();
  Application->Title = "Morvane'2001";
  Application->HelpFile = "MORVANE2001.HLP";
  Application->CreateForm(MainForm);
  if (MainForm->LMDOneInstance1 != nullptr && !MainForm->LMDOneInstance1->Owned()) {
    // A first instance runs: it has been asked to come to the front.
    std::puts("morvane2001 is already running; it has been brought to the front.");
    return 0;
  }
  Application->UpdateFormatSettings = false;

  // With a display, the windows are real and the message loop runs until the
  // user closes the program.
  if (VclFltkAvailable()) return VclFltkRun();

  // Without one, run the start-up as the message loop would (the main window
  // shows, and two seconds later the interview shows its first page), then
  // close the program as the user would.
  SYSTEMTIME now{};
  GetLocalTime(&now);
  win32clock::UseVirtualClock(now);
  MainForm->Show();
  Application->AdvanceTime(2000);
  Application->ProcessMessages();
  std::printf("morvane2001: started without windows (interview page %d ready); "
              "no display to show it on.\n",
              PageShown ? CurPageIndex : -1);
  MainForm->Close();
  Application->ProcessMessages();
  return 0;
}
