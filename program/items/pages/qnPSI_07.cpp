// Item 13, the employment test: the answer is kept in check 827.

#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQPSI_07.h"
#include "program/shell/pagepattern.h"

namespace {

constexpr int kPassedField = 827;

}  // namespace

class TQPSI_07 final : public TQPSI_07Form {
 public:
  using TQPSI_07Form::TQPSI_07Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender))
      SetFieldChecked(kPassedField);
    else
      ClearField(kPassedField);
    MoveByAnswer(Sender, 1, 1);
  }
};

MORVANE_PAGE(TQPSI_07)
