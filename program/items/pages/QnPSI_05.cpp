// Item 13, condition 3: less than 80% of the income from each source. Yes
// asks the three personal services business tests; No forgets their answers
// and goes to the page of a taxpayer who is not excluded (page 2510).

#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQPSI_05.h"
#include "program/shell/pagepattern.h"

class TQPSI_05 final : public TQPSI_05Form {
 public:
  using TQPSI_05Form::TQPSI_05Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (!AnsweredYes(Sender))
      for (int field : kTestFields) ClearField(field);
    MoveByAnswer(Sender, 1, 5);
  }

 private:
  static constexpr int kTestFields[] = {826, 827, 828};
};

MORVANE_PAGE(TQPSI_05)
