// Zone tax offset: in a remote area continuously for less than 5 years,
// including 1 July 2000? Yes asks for the first year's days; No: not
// eligible.

#include "program/items/pages/forms/TQ38_02b.h"
#include "program/items/pages/zonepages.h"

class TQ38_02b final : public TQ38_02bForm {
 public:
  using TQ38_02bForm::TQ38_02bForm;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(6105);
      return;
    }
    ClearField(427);
    PostShowPage(6107);
  }
};

MORVANE_PAGE(TQ38_02b)
