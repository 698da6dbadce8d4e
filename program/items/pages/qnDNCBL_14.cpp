// Item 15: whether there is another business activity with a loss. Yes goes
// back to the loss worksheet page (2705) on a new worksheet; No goes on to
// the summary (page 2714).

#include "program/items/pages/forms/TQDNCBL_14.h"
#include "program/items/pagestate.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQDNCBL_14 final : public TQDNCBL_14Form {
 public:
  using TQDNCBL_14Form::TQDNCBL_14Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    DeferredLossReturn = false;
    MoveByAnswer(Sender, -8, 1);
  }
};

MORVANE_PAGE(TQDNCBL_14)
