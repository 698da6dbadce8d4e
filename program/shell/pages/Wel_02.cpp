#include "program/shell/pages/Wel_02.h"

#include "program/shell/framewnd.h"

void TWelcome02::Publish(TBinder<TWelcome02>& b) {
  b.Field("TextLbl1", &TWelcome02::TextLbl1).Handler("FormShow", &TWelcome02::FormShow);
}

void TWelcome02::FormShow(TObject*) {
  // More is hidden while the page is built; the frame shows it again when it
  // hosts the page.
  if (Parent() == nullptr) FrameWnd->BtnIntHelp->Hide();
}
