// Item 13, the business premises test, the last of the three (its answer in
// check 828). A taxpayer who passed any of the tests is excluded from the
// rules (page 2509); otherwise the rules apply (page 2510).

#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQPSI_08.h"
#include "program/shell/pagepattern.h"

namespace {

constexpr int kUnrelatedClientsField = 826;
constexpr int kEmploymentField = 827;
constexpr int kBusinessPremisesField = 828;

}  // namespace

class TQPSI_08 final : public TQPSI_08Form {
 public:
  using TQPSI_08Form::TQPSI_08Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      SetFieldChecked(kBusinessPremisesField);
      MoveByAnswer(Sender, 1, 0);
      return;
    }
    ClearField(kBusinessPremisesField);
    const bool passed =
        FieldChecked(kUnrelatedClientsField) || FieldChecked(kEmploymentField) || FieldChecked(kBusinessPremisesField);
    MoveByAnswer(Sender, 0, passed ? 1 : 2);
  }
};

MORVANE_PAGE(TQPSI_08)
