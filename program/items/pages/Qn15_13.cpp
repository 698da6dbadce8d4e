// Item 19: whether the user received foreign employment income. No clears
// the exemption check and the employment totals, works the item's labels out
// again and goes on to the exempt lump sums.

#include "program/items/foreignincome.h"
#include "program/items/pages/forms/TQ15_13.h"
#include "program/shell/pagepattern.h"

class TQ15_13 final : public TQ15_13Form {
 public:
  using TQ15_13Form::TQ15_13Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (!AnsweredYes(Sender)) {
      for (int field : {438, 437, 439, 964}) ClearField(field);
      ForeignIncomeTotals();
    }
    MoveByAnswer(Sender, 1, 5);
  }
};

MORVANE_PAGE(TQ15_13)
