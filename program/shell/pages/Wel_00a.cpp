#include "program/shell/pages/Wel_00a.h"

#include "program/shell/framewnd.h"
#include "program/shell/pages/welcomecheck.h"

void TWelcome0a::Publish(TBinder<TWelcome0a>& b) {
  b.Field("TextLbl1", &TWelcome0a::TextLbl1)
      .Field("TaxEdit1", &TWelcome0a::TaxEdit1)
      .Field("TaxEdit2", &TWelcome0a::TaxEdit2)
      .Handler("FormShow", &TWelcome0a::FormShow);
}

void TWelcome0a::FormShow(TObject*) {
  // More is hidden while the page is built; the frame shows it again when
  // it hosts the page.
  if (Parent() == nullptr) FrameWnd->BtnIntHelp->Hide();
  FrameWnd->BtnPrev->Hide();
  PageNextHook = TChildFormEvent(this, &TWelcome0a::NextClick);
  PageLeaveCheck = TPageLeaveCheckEvent(this, &TWelcome0a::LeaveCheck);
}

void TWelcome0a::NextClick(TObject*) {}

void TWelcome0a::LeaveCheck(TObject*, bool&) { NewReturnCheck(TaxEdit1, TaxEdit2, true); }
