// Item 19: whether the user was employed abroad for more than 90 days
// without a break. The answer is check 438 (the employment income is then
// exempt); both answers work the item's labels out again.

#include "program/items/foreignincome.h"
#include "program/items/pages/forms/TQ15_18.h"
#include "program/shell/pagepattern.h"

class TQ15_18 final : public TQ15_18Form {
 public:
  using TQ15_18Form::TQ15_18Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender))
      SetFieldChecked(438);
    else
      ClearField(438);
    MoveByAnswer(Sender, 1, 1);
    ForeignIncomeTotals();
  }
};

MORVANE_PAGE(TQ15_18)
