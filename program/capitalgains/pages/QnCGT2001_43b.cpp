// Between the two real estate gates: what counts as the main residence. The
// worksheet panel stays hidden; Next goes on to the second gate.

#include "program/capitalgains/pages/forms/TQCGT_43b.h"
#include "program/shell/framewnd.h"

class TQCGT_43b final : public TQCGT_43bForm {
 public:
  using TQCGT_43bForm::TQCGT_43bForm;

  void FormShow(TObject*) override { FrameWnd->ActionPanel->Hide(); }
};

MORVANE_PAGE(TQCGT_43b)
