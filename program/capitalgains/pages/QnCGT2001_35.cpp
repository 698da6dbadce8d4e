// The capital gains gate at 2313: its row of the gates' table does the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_35.h"

class TQCGT_35 final : public TQCGT_35Form {
 public:
  using TQCGT_35Form::TQCGT_35Form;

  void FormShow(TObject*) override { ShowCgtGate(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtGate(Sender, kPage); }

 private:
  static constexpr int kPage = 2313;
};

MORVANE_PAGE(TQCGT_35)
