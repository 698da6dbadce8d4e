// Item 13, condition 2: 80% or more from one source with a personal services
// business determination. Yes excludes the taxpayer from the rules (page 2509). The answer is kept in the check pair
// 177 (yes) and 176 (no).

#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQPSI_04.h"
#include "program/shell/pagepattern.h"

class TQPSI_04 final : public TQPSI_04Form {
 public:
  using TQPSI_04Form::TQPSI_04Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    const bool yes = AnsweredYes(Sender);
    SetFieldChecked(yes ? items::kCondition2YesField : items::kCondition2NoField);
    ClearField(yes ? items::kCondition2NoField : items::kCondition2YesField);
    MoveByAnswer(Sender, 5, 1);
  }
};

MORVANE_PAGE(TQPSI_04)
