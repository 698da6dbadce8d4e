// Starting a new tax return after choosing not to load an existing one: the
// file name and the tax file number; Prev leads back to the existing returns.

#include "program/shell/framewnd.h"
#include "program/shell/pages/forms/TWelcome0b.h"
#include "program/shell/pages/welcomecheck.h"

class TWelcome0b final : public TWelcome0bForm {
 public:
  using TWelcome0bForm::TWelcome0bForm;

  void FormShow(TObject* Sender) override;
  void NextClick(TObject* Sender);
  void LeaveCheck(TObject* Sender, bool& CanLeave);
};

void TWelcome0b::FormShow(TObject*) {
  // More is hidden while the page is built; the frame shows it again when
  // it hosts the page.
  if (Parent() == nullptr) FrameWnd->BtnIntHelp->Hide();
  PageNextHook = TChildFormEvent(this, &TWelcome0b::NextClick);
  PageLeaveCheck = TPageLeaveCheckEvent(this, &TWelcome0b::LeaveCheck);
}

void TWelcome0b::NextClick(TObject*) { ++CurStep; }

void TWelcome0b::LeaveCheck(TObject*, bool&) { NewReturnCheck(TaxEdit1, TaxEdit2, false); }

MORVANE_PAGE(TWelcome0b)
