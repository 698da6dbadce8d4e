// Will you need to lodge a tax return in the future? (Yes/No)

#include "program/engine/fieldstore.h"
#include "program/shell/framewnd.h"
#include "program/shell/pages/forms/TWelcome06K.h"

class TWelcome06K final : public TWelcome06KForm {
 public:
  using TWelcome06KForm::TWelcome06KForm;

  void FormShow(TObject* Sender) override;
  void UserYesNo(TObject* Sender) override;
};

void TWelcome06K::FormShow(TObject*) {
  FrameWnd->BtnYes->Show();
  FrameWnd->BtnNo->Show();
  PageNextHook = TChildFormEvent(this, &TWelcome06K::UserYesNo);
}

void TWelcome06K::UserYesNo(TObject* Sender) {
  if (Sender == FrameWnd->BtnYes) {
    SetFieldChecked(30);
    SetFieldUnchecked(32);
  } else {
    SetFieldChecked(32);
    SetFieldUnchecked(30);
  }
  PostShowPage(PageIndexOf(CurSection + 1, 1));
}

MORVANE_PAGE(TWelcome06K)
