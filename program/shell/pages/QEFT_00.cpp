// Electronic funds transfer of the refund? Yes: the account details (page
// 302). No: the account details are cleared, after asking when there are
// any, and the interview goes on at page 303 whatever the answer.

#include "program/engine/fieldstore.h"
#include "program/shell/pagepattern.h"
#include "program/shell/pages/forms/TQEFT_00.h"

class TQEFT_00 final : public TQEFT_00Form {
 public:
  using TQEFT_00Form::TQEFT_00Form;

  void FormShow(TObject* Sender) override;
  void EftYesNo(TObject* Sender) override;
};

void TQEFT_00::FormShow(TObject*) { ShowYesNoQuestion(this); }

void TQEFT_00::EftYesNo(TObject* Sender) {
  if (!AnsweredYes(Sender)) {
    // BSB, account number, account name, the "details given" check and
    // the "correct as last year" box.
    static constexpr int kAccountDetails[] = {35, 36, 37, 34, 379};
    if (DeleteItemData(kAccountDetails, true)) SetFieldChecked(33);
  }
  MoveByAnswer(Sender, 1, 2);
}

MORVANE_PAGE(TQEFT_00)
