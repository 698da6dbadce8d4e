#include "program/shell/pages/mustlodge.h"

#include "program/shell/framewnd.h"

void ShowYesNoQuestion(TChildForm* page) {
  FrameWnd->BtnYes->Show();
  FrameWnd->BtnNo->Show();
  PageNextHook = page->OnYesNoClick;
}

bool AnsweredYes(TObject* Sender) { return Sender == FrameWnd->BtnYes; }

void MoveByAnswer(TObject* Sender, int yesSteps, int noSteps) {
  PostShowPage(PageIndexOf(CurSection, CurStep + (AnsweredYes(Sender) ? yesSteps : noSteps)));
}
