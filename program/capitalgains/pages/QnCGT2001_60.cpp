// The capital gains gate at 2304: its row of the gates' table does the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_60.h"

class TQCGT_60 final : public TQCGT_60Form {
 public:
  using TQCGT_60Form::TQCGT_60Form;

  void FormShow(TObject*) override { ShowCgtGate(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtGate(Sender, kPage); }

 private:
  static constexpr int kPage = 2304;
};

MORVANE_PAGE(TQCGT_60)
