// Before the choice table: what it shows and how the choices are made. The
// navigator shows with its last entry selected; Next goes on to the table.

#include "program/capitalgains/fields.h"
#include "program/capitalgains/pages/forms/TQCGT_57.h"
#include "program/shell/framewnd.h"

class TQCGT_57 final : public TQCGT_57Form {
 public:
  using TQCGT_57Form::TQCGT_57Form;

  void FormShow(TObject*) override {
    FrameWnd->CGTNavigatorPanel->Show();
    FrameWnd->CGTItemsListBox->SetItemIndex(cgt::kApplicationOfChoicesEntry);
  }
};

MORVANE_PAGE(TQCGT_57)
