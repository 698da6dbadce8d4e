#include "program/shell/pages/Wel_06k.h"

#include "program/engine/fieldstore.h"
#include "program/shell/framewnd.h"

void TWelcome06K::Publish(TBinder<TWelcome06K>& b) {
  b.Field("TextLbl1", &TWelcome06K::TextLbl1).Handler("FormShow", &TWelcome06K::FormShow).Handler("UserYesNo", &TWelcome06K::UserYesNo);
}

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
