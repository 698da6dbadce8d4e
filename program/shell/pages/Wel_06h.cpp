// Getting started: are you a resident of Australia for tax purposes? (Yes/No)

#include "program/engine/fieldstore.h"
#include "program/shell/framewnd.h"
#include "program/shell/pages/forms/TWelcome06h.h"

class TWelcome06h final : public TWelcome06hForm {
 public:
  using TWelcome06hForm::TWelcome06hForm;

  void FormShow(TObject* Sender) override;
  void UserYesNo(TObject* Sender) override;
};

void TWelcome06h::FormShow(TObject*) {
  FrameWnd->BtnYes->Show();
  FrameWnd->BtnNo->Show();
  PageNextHook = TChildFormEvent(this, &TWelcome06h::UserYesNo);
}

void TWelcome06h::UserYesNo(TObject* Sender) {
  if (Sender == FrameWnd->BtnYes) {
    SetFieldChecked(2);
    SetFieldUnchecked(3);
  } else {
    SetFieldChecked(3);
    SetFieldUnchecked(2);
  }
  PostShowPage(PageIndexOf(CurSection, CurStep + 1));
}

MORVANE_PAGE(TWelcome06h)
