// Item 13, condition 1: a valid payee declaration as at 13 April 2000. Yes
// excludes the taxpayer from the rules (page 2509). The answer is kept in the check pair 173 (yes) and 172 (no).

#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQPSI_03.h"
#include "program/shell/pagepattern.h"

class TQPSI_03 final : public TQPSI_03Form {
 public:
  using TQPSI_03Form::TQPSI_03Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    const bool yes = AnsweredYes(Sender);
    SetFieldChecked(yes ? items::kCondition1YesField : items::kCondition1NoField);
    ClearField(yes ? items::kCondition1NoField : items::kCondition1YesField);
    MoveByAnswer(Sender, 6, 1);
  }
};

MORVANE_PAGE(TQPSI_03)
