// The capital gains gate at 2275: its row of the gates' table does the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_49a.h"

class TQCGT_49a final : public TQCGT_49aForm {
 public:
  using TQCGT_49aForm::TQCGT_49aForm;

  void FormShow(TObject*) override { ShowCgtGate(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtGate(Sender, kPage); }

 private:
  static constexpr int kPage = 2275;
};

MORVANE_PAGE(TQCGT_49a)
