// How to use the program properly, with the signature block. More is hidden.

#include "program/shell/framewnd.h"
#include "program/shell/pages/forms/TWelcome02.h"

class TWelcome02 final : public TWelcome02Form {
 public:
  using TWelcome02Form::TWelcome02Form;

  void FormShow(TObject* Sender) override;
};

void TWelcome02::FormShow(TObject*) {
  // More is hidden while the page is built; the frame shows it again when it
  // hosts the page.
  if (Parent() == nullptr) FrameWnd->BtnIntHelp->Hide();
}

MORVANE_PAGE(TWelcome02)
