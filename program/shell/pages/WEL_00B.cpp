#include "program/shell/pages/WEL_00B.h"

#include "program/shell/framewnd.h"
#include "program/shell/pages/welcomecheck.h"

void TWelcome0b::Publish(TBinder<TWelcome0b>& b) {
  b.Field("TextLbl1", &TWelcome0b::TextLbl1)
      .Field("TaxEdit1", &TWelcome0b::TaxEdit1)
      .Field("TaxEdit2", &TWelcome0b::TaxEdit2)
      .Handler("FormShow", &TWelcome0b::FormShow);
}

void TWelcome0b::FormShow(TObject*) {
  // More is hidden while the page is built; the frame shows it again when
  // it hosts the page.
  if (Parent() == nullptr) FrameWnd->BtnIntHelp->Hide();
  PageNextHook = TChildFormEvent(this, &TWelcome0b::NextClick);
  PageLeaveCheck = TPageLeaveCheckEvent(this, &TWelcome0b::LeaveCheck);
}

void TWelcome0b::NextClick(TObject*) { ++CurStep; }

void TWelcome0b::LeaveCheck(TObject*, bool&) { NewReturnCheck(TaxEdit1, TaxEdit2, false); }
