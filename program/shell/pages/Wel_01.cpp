// The guarantee to the users of the program. More and Prev are hidden.

#include "program/shell/framewnd.h"
#include "program/shell/pages/forms/TWelcome01.h"

class TWelcome01 final : public TWelcome01Form {
 public:
  using TWelcome01Form::TWelcome01Form;

  void FormShow(TObject* Sender) override;
};

void TWelcome01::FormShow(TObject*) {
  // More is hidden while the page is built; the frame shows it again when
  // it hosts the page.
  if (Parent() == nullptr) FrameWnd->BtnIntHelp->Hide();
  FrameWnd->BtnPrev->Hide();
}

MORVANE_PAGE(TWelcome01)
