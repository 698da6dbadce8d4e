// Starting a new tax return (no return files in the folder): the file name
// and the tax file number. Leaving the page creates the return file and
// reads it back, then the interview goes on at page 3.

#include "program/shell/framewnd.h"
#include "program/shell/pages/forms/TWelcome0a.h"
#include "program/shell/pages/welcomecheck.h"

class TWelcome0a final : public TWelcome0aForm {
 public:
  using TWelcome0aForm::TWelcome0aForm;

  void FormShow(TObject* Sender) override;
  // Next keeps the step: the leave check moves it on once the file exists.
  void NextClick(TObject* Sender);
  void LeaveCheck(TObject* Sender, bool& CanLeave);
};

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

MORVANE_PAGE(TWelcome0a)
