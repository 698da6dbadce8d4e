// Getting started: did you become or stop being a resident during 2000-2001?
// (Yes/No: No skips the page of the dates.)

#include "program/engine/fieldstore.h"
#include "program/shell/framewnd.h"
#include "program/shell/pages/forms/TWelcome06r.h"

class TWelcome06r final : public TWelcome06rForm {
 public:
  using TWelcome06rForm::TWelcome06rForm;

  void FormShow(TObject* Sender) override;
  void UserYesNo(TObject* Sender) override;
};

void TWelcome06r::FormShow(TObject*) {
  FrameWnd->BtnYes->Show();
  FrameWnd->BtnNo->Show();
  PageNextHook = TChildFormEvent(this, &TWelcome06r::UserYesNo);
}

void TWelcome06r::UserYesNo(TObject* Sender) {
  if (Sender == FrameWnd->BtnYes) {
    PostShowPage(PageIndexOf(CurSection, CurStep + 1));
    return;
  }
  ClearField(513);
  ClearField(515);
  PostShowPage(PageIndexOf(CurSection + 1, 1));
}

MORVANE_PAGE(TWelcome06r)
