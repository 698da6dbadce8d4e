// Item 13, the business premises test, the last of the three (its answer in
// check 828). A taxpayer who passed any of the tests is excluded from the
// rules (page 2509); otherwise the rules apply (page 2510).

#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQPSI_08.h"
#include "program/shell/pagepattern.h"

class TQPSI_08 final : public TQPSI_08Form {
 public:
  using TQPSI_08Form::TQPSI_08Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      SetFieldChecked(items::kPremisesTest);
      MoveByAnswer(Sender, 1, 0);
      return;
    }
    ClearField(items::kPremisesTest);
    const bool passed =
        FieldChecked(items::kClientsTest) || FieldChecked(items::kEmploymentTest) || FieldChecked(items::kPremisesTest);
    MoveByAnswer(Sender, 0, passed ? 1 : 2);
  }
};

MORVANE_PAGE(TQPSI_08)
