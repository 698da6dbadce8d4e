// Item 13, the unrelated clients test: the answer is kept in check 826.

#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQPSI_06.h"
#include "program/shell/pagepattern.h"

namespace {

constexpr int kPassedField = 826;

}  // namespace

class TQPSI_06 final : public TQPSI_06Form {
 public:
  using TQPSI_06Form::TQPSI_06Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender))
      SetFieldChecked(kPassedField);
    else
      ClearField(kPassedField);
    MoveByAnswer(Sender, 1, 1);
  }
};

MORVANE_PAGE(TQPSI_06)
