// The capital gains gate at 2287: its row of the gates' table does the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_54.h"

class TQCGT_54 final : public TQCGT_54Form {
 public:
  using TQCGT_54Form::TQCGT_54Form;

  void FormShow(TObject*) override { ShowCgtGate(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtGate(Sender, kPage); }

 private:
  static constexpr int kPage = 2287;
};

MORVANE_PAGE(TQCGT_54)
