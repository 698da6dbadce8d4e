// Item 19: whether a foreign pension or annuity with an undeducted purchase
// price was paid. No clears its totals and label, works the item's labels
// out again and skips the table.

#include "program/items/foreignincome.h"
#include "program/items/pages/forms/TQ15_10a.h"
#include "program/shell/pagepattern.h"

class TQ15_10a final : public TQ15_10aForm {
 public:
  using TQ15_10aForm::TQ15_10aForm;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (!AnsweredYes(Sender)) {
      for (int field : {189, 835, 836, 837}) ClearField(field);
      ForeignIncomeTotals();
    }
    MoveByAnswer(Sender, 1, 2);
  }
};

MORVANE_PAGE(TQ15_10a)
