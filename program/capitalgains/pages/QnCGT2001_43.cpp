// The capital gains gate at 2244: its row of the gates' table does the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_43.h"

class TQCGT_43 final : public TQCGT_43Form {
 public:
  using TQCGT_43Form::TQCGT_43Form;

  void FormShow(TObject*) override { ShowCgtGate(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtGate(Sender, kPage); }

 private:
  static constexpr int kPage = 2244;
};

MORVANE_PAGE(TQCGT_43)
