// Step 8 of the claim: go on with the interview now? No leaves the claim and
// keeps everything entered so far. The frame's More button opens the page's
// help.

#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/pages/forms/TQFTB_27.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQFTB_27 final : public TQFTB_27Form {
 public:
  using TQFTB_27Form::TQFTB_27Form;

  void FormShow(TObject*) override {
    ShowYesNoQuestion(this, ftb::kClaimHandlers);
    FrameWnd->BtnIntHelp->Show();
  }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender))
      ftb::PostClaimStep(9);
    else
      ftb::LeaveClaim();
  }
};

MORVANE_PAGE(TQFTB_27)
