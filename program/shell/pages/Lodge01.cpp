// Do you have to lodge a tax return? The introduction to the questions that
// work it out. More is hidden.

#include "program/shell/framewnd.h"
#include "program/shell/pages/forms/TLodge01.h"

class TLodge01 final : public TLodge01Form {
 public:
  using TLodge01Form::TLodge01Form;

  void FormShow(TObject* Sender) override;
};

void TLodge01::FormShow(TObject*) {
  // More is hidden while the page is built; the frame shows it again when
  // it hosts the page.
  if (Parent() == nullptr) FrameWnd->BtnIntHelp->Hide();
}

MORVANE_PAGE(TLodge01)
