// Item 18: whether the user caused a transfer to a non-resident trust. The
// answer is stored as the pair 182 (Yes) / 181 (No); No also clears the list
// of trusts and its total.

#include "program/items/pages/foreignpages.h"
#include "program/items/pages/forms/TQ14_05.h"

class TQ14_05 final : public TQ14_05Form {
 public:
  using TQ14_05Form::TQ14_05Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      foreignpages::StorePair(182, 181);
    } else {
      ClearField(840);
      ClearField(183);
      foreignpages::StorePair(181, 182);
    }
    MoveByAnswer(Sender, 1, 2);
  }
};

MORVANE_PAGE(TQ14_05)
