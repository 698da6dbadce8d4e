// The capital gains gate at 2242: its row of the gates' table does the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_43a.h"

class TQCGT_43a final : public TQCGT_43aForm {
 public:
  using TQCGT_43aForm::TQCGT_43aForm;

  void FormShow(TObject*) override { ShowCgtGate(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtGate(Sender, kPage); }

 private:
  static constexpr int kPage = 2242;
};

MORVANE_PAGE(TQCGT_43a)
