#include "program/shell/pages/Wel_00.h"

#include "program/engine/fieldstore.h"
#include "program/shell/framewnd.h"

void TWelcome00::Publish(TBinder<TWelcome00>& b) {
  b.Field("TextLbl1", &TWelcome00::TextLbl1)
      .Handler("FormShow", &TWelcome00::FormShow)
      .Handler("UserYesNo", &TWelcome00::UserYesNo);
}

void TWelcome00::FormShow(TObject*) {
  FrameWnd->BtnYes->Show();
  FrameWnd->BtnNo->Show();
  FrameWnd->BtnPrev->Hide();
  // More is hidden while the page is built; the frame shows it again when
  // it hosts the page.
  if (Parent() == nullptr) FrameWnd->BtnIntHelp->Hide();
  PageNextHook = TChildFormEvent(this, &TWelcome00::UserYesNo);
}

void TWelcome00::UserYesNo(TObject* Sender) {
  ReturnModified = false;
  if (Sender == FrameWnd->BtnYes) {
    PostOpenReturn();
    return;
  }
  PostShowPage(PageIndexOf(0, 2));
}
