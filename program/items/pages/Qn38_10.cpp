// Base amount: a dependent spouse whose offset at item T1 was not allowed or reduced because of FTB Part B? The answer
// (888) decides whether the spouse component is worked out again.

#include "program/items/pages/forms/TQ38_10.h"
#include "program/items/pages/zonepages.h"

class TQ38_10 final : public TQ38_10Form {
 public:
  using TQ38_10Form::TQ38_10Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      SetFieldChecked(888);
      PostShowPage(6119);
      return;
    }
    SetFieldUnchecked(888);
    PostShowPage(6122);
  }
};

MORVANE_PAGE(TQ38_10)
