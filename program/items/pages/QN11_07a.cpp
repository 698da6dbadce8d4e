// Item 14: whether some trading stock was valued below cost, market selling
// or replacement price (check 373).

#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQ11_07a.h"
#include "program/shell/pagepattern.h"

class TQ11_07a final : public TQ11_07aForm {
 public:
  using TQ11_07aForm::TQ11_07aForm;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender))
      SetFieldChecked(kBelowCostField);
    else
      SetFieldUnchecked(kBelowCostField);
    MoveByAnswer(Sender, 1, 1);
  }

 private:
  static constexpr int kBelowCostField = 373;
};

MORVANE_PAGE(TQ11_07a)
