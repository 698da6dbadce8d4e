// The capital gains gate at 2253: its row of the gates' table does the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_45a.h"

class TQCGT_45a final : public TQCGT_45aForm {
 public:
  using TQCGT_45aForm::TQCGT_45aForm;

  void FormShow(TObject*) override { ShowCgtGate(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtGate(Sender, kPage); }

 private:
  static constexpr int kPage = 2253;
};

MORVANE_PAGE(TQCGT_45a)
