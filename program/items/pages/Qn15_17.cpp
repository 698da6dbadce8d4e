// Item 19: whether the employment income was paid on an approved project,
// taxed abroad or exempt abroad by agreement. No clears the exemption check,
// works the item's labels out again and goes on to the exempt lump sums.

#include "program/items/foreignincome.h"
#include "program/items/pages/forms/TQ15_17.h"
#include "program/shell/pagepattern.h"

class TQ15_17 final : public TQ15_17Form {
 public:
  using TQ15_17Form::TQ15_17Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (!AnsweredYes(Sender)) {
      ClearField(438);
      ForeignIncomeTotals();
    }
    MoveByAnswer(Sender, 1, 2);
  }
};

MORVANE_PAGE(TQ15_17)
