#include "program/shell/pages/Wel_01.h"

#include "program/shell/framewnd.h"

void TWelcome01::Publish(TBinder<TWelcome01>& b) {
  b.Field("TextLbl1", &TWelcome01::TextLbl1).Handler("FormShow", &TWelcome01::FormShow);
}

void TWelcome01::FormShow(TObject*) {
  // More is hidden while the page is built; the frame shows it again when
  // it hosts the page.
  if (Parent() == nullptr) FrameWnd->BtnIntHelp->Hide();
  FrameWnd->BtnPrev->Hide();
}
