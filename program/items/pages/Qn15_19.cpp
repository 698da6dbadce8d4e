// Item 19: whether the user received an exempt lump sum. No clears the exempt
// income and skips its table; both answers work the item's labels out again.

#include "program/items/foreignincome.h"
#include "program/items/pages/forms/TQ15_19.h"
#include "program/shell/pagepattern.h"

class TQ15_19 final : public TQ15_19Form {
 public:
  using TQ15_19Form::TQ15_19Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (!AnsweredYes(Sender)) ClearField(417);
    MoveByAnswer(Sender, 1, 2);
    ForeignIncomeTotals();
  }
};

MORVANE_PAGE(TQ15_19)
