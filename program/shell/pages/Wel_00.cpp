// The first page when return files are found in the folder: load one of them
// (Yes: the main window's Open flow) or start a new return (No: page 2).

#include "program/engine/fieldstore.h"
#include "program/shell/framewnd.h"
#include "program/shell/pages/forms/TWelcome00.h"

class TWelcome00 final : public TWelcome00Form {
 public:
  using TWelcome00Form::TWelcome00Form;

  void FormShow(TObject* Sender) override;
  void UserYesNo(TObject* Sender) override;
};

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

MORVANE_PAGE(TWelcome00)
