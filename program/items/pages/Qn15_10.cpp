// Item 19: whether a foreign pension or annuity without an undeducted
// purchase price was paid. No clears its totals, works the item's labels out
// again and skips the table.

#include "program/items/foreignincome.h"
#include "program/items/pages/forms/TQ15_10.h"
#include "program/shell/pagepattern.h"

class TQ15_10 final : public TQ15_10Form {
 public:
  using TQ15_10Form::TQ15_10Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (!AnsweredYes(Sender)) {
      for (int field : {434, 435, 436}) ClearField(field);
      ForeignIncomeTotals();
    }
    MoveByAnswer(Sender, 1, 2);
  }
};

MORVANE_PAGE(TQ15_10)
