#include "program/shell/pages/wel_06s.h"

#include "program/engine/fieldstore.h"
#include "program/shell/framewnd.h"
#include "platform/vcl/dialogs.h"
#include "program/shell/pages/welcomecheck.h"

void TWelcome06s::Publish(TBinder<TWelcome06s>& b) {
  b.Field("TextLbl1", &TWelcome06s::TextLbl1)
      .Field("TaxEdit1", &TWelcome06s::TaxEdit1)
      .Field("TaxEdit2", &TWelcome06s::TaxEdit2)
      .Handler("FormShow", &TWelcome06s::FormShow);
}

void TWelcome06s::FormShow(TObject*) {
  PageNextHook = TChildFormEvent(this, &TWelcome06s::NextClick);
  PageLeaveCheck = TPageLeaveCheckEvent(this, &TWelcome06s::LeaveCheck);
}

void TWelcome06s::NextClick(TObject*) {
  ++CurSection;
  CurStep = 1;
}

void TWelcome06s::LeaveCheck(TObject*, bool&) {
  if (FrameWnd->GoingBack) return;
  for (TTaxEdit* edit : {TaxEdit1, TaxEdit2}) {
    if (DateTextEmpty(edit->Text()) || DateInIncomeYear(edit->Text())) continue;
    MessageDlg("The date the change in residency status occurred must be betweeen 01/07/2000 and 30/06/2001.", mtError,
               TMsgDlgButtons{mbOK}, 0);
    MayLeavePage = false;
    if (edit->CanFocus()) edit->SetFocus();
    return;
  }
}
