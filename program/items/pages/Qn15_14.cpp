// Item 19: whether all the foreign employment income is exempt (privileges
// and immunities, or defence force pay). Yes clears the employment income
// and its exemption check and goes on to the exempt lump sums; No clears the
// check and asks for the income. Both work the item's labels out again.

#include "program/items/foreignincome.h"
#include "program/items/pages/forms/TQ15_14.h"
#include "program/shell/pagepattern.h"

class TQ15_14 final : public TQ15_14Form {
 public:
  using TQ15_14Form::TQ15_14Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      for (int field : {437, 438, 439, 964}) ClearField(field);
    } else {
      ClearField(438);
    }
    MoveByAnswer(Sender, 4, 1);
    ForeignIncomeTotals();
  }
};

MORVANE_PAGE(TQ15_14)
