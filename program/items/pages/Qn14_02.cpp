// Item 18: whether the user had an interest in a controlled foreign company.
// The answer is stored as the pair 179 (Yes) / 178 (No); No also clears the
// total, while the list of companies stays.

#include "program/items/pages/foreignpages.h"
#include "program/items/pages/forms/TQ14_02.h"

class TQ14_02 final : public TQ14_02Form {
 public:
  using TQ14_02Form::TQ14_02Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      foreignpages::StorePair(179, 178);
    } else {
      ClearField(180);
      foreignpages::StorePair(178, 179);
    }
    MoveByAnswer(Sender, 1, 2);
  }
};

MORVANE_PAGE(TQ14_02)
