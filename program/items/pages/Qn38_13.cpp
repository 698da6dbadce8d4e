// Base amount: a child-housekeeper whose offset was not allowed or reduced because of FTB Part B? The answer (889)
// decides whether the child-housekeeper component is worked out again.

#include "program/items/pages/forms/TQ38_13.h"
#include "program/items/pages/zonepages.h"

class TQ38_13 final : public TQ38_13Form {
 public:
  using TQ38_13Form::TQ38_13Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      SetFieldChecked(889);
      PostShowPage(6124);
      return;
    }
    SetFieldUnchecked(889);
    PostShowPage(6127);
  }
};

MORVANE_PAGE(TQ38_13)
