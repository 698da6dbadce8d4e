// Getting started: the dates of becoming and of ceasing to be a resident
// during 2000-2001.

#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/shell/framewnd.h"
#include "program/shell/pages/forms/TWelcome06s.h"
#include "program/shell/pages/welcomecheck.h"

class TWelcome06s final : public TWelcome06sForm {
 public:
  using TWelcome06sForm::TWelcome06sForm;

  void FormShow(TObject* Sender) override;
  void NextClick(TObject* Sender);
  void LeaveCheck(TObject* Sender, bool& CanLeave);
};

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

MORVANE_PAGE(TWelcome06s)
