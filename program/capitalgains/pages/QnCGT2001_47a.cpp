// The capital gains gate at 2263: its row of the gates' table does the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_47a.h"

class TQCGT_47a final : public TQCGT_47aForm {
 public:
  using TQCGT_47aForm::TQCGT_47aForm;

  void FormShow(TObject*) override { ShowCgtGate(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtGate(Sender, kPage); }

 private:
  static constexpr int kPage = 2263;
};

MORVANE_PAGE(TQCGT_47a)
