#include "program/shell/pages/Wel_06h.h"

#include "program/engine/fieldstore.h"
#include "program/shell/framewnd.h"

void TWelcome06h::Publish(TBinder<TWelcome06h>& b) {
  b.Field("TextLbl1", &TWelcome06h::TextLbl1).Handler("FormShow", &TWelcome06h::FormShow).Handler("UserYesNo", &TWelcome06h::UserYesNo);
}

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
