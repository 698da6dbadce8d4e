// The end of the interview (7701): what comes next, the estimate and the
// validation. More is hidden; Next moves one step.

#include "program/shell/framewnd.h"
#include "program/validation/pages/forms/TEndIntrScr.h"

class TEndIntrScr final : public TEndIntrScrForm {
 public:
  using TEndIntrScrForm::TEndIntrScrForm;

  void FormShow(TObject* Sender) override;
};

void TEndIntrScr::FormShow(TObject*) { FrameWnd->BtnIntHelp->Hide(); }

MORVANE_PAGE(TEndIntrScr)
