// The review page (7902): what AuditReturn found that the user may like to
// review before lodging. Yes goes on to the declaration page; Next, or a
// double click, goes to the page of the selected item.

#include "program/shell/framewnd.h"
#include "program/validation/pages/forms/TAuditScr.h"
#include "program/validation/pages/resultpage.h"

class TAuditScr final : public TResultPage<TAuditScrForm> {
 public:
  using TResultPage<TAuditScrForm>::TResultPage;

  void Loaded() override;
  void FormShow(TObject* Sender) override;

 private:
  // Yes: the next step, the declaration page, whatever line is selected.
  // Next and the double click: the page of the selected line.
  void AuditNext(TObject* Sender);
};

void TAuditScr::Loaded() {
  TAuditScrForm::Loaded();
  LoadIcon(TResultIcon::Review);
}

void TAuditScr::FormShow(TObject*) {
  FrameWnd->BtnYes->Show();
  PageNextHook = TChildFormEvent(this, &TAuditScr::AuditNext);
  ShowLines();
}

void TAuditScr::AuditNext(TObject* Sender) {
  if (Sender != nullptr && Sender == FrameWnd->BtnYes) {
    ++CurStep;
    PostMessage(FrameWnd->Handle(), WM_SHOWPAGE, 0, 0);
    return;
  }
  JumpToSelectedLine();
}

MORVANE_PAGE(TAuditScr)
