// The capital gains gate at 2234: its row of the gates' table does the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_41a.h"

class TQCGT_41a final : public TQCGT_41aForm {
 public:
  using TQCGT_41aForm::TQCGT_41aForm;

  void FormShow(TObject*) override { ShowCgtGate(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtGate(Sender, kPage); }

 private:
  static constexpr int kPage = 2234;
};

MORVANE_PAGE(TQCGT_41a)
