#include "program/shell/pages/wel_06r.h"

#include "program/engine/fieldstore.h"
#include "program/shell/framewnd.h"

void TWelcome06r::Publish(TBinder<TWelcome06r>& b) {
  b.Field("TextLbl1", &TWelcome06r::TextLbl1).Handler("FormShow", &TWelcome06r::FormShow).Handler("UserYesNo", &TWelcome06r::UserYesNo);
}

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
