// The capital gains gate at 2296: its row of the gates' table does the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_32.h"

class TQCGT_32 final : public TQCGT_32Form {
 public:
  using TQCGT_32Form::TQCGT_32Form;

  void FormShow(TObject*) override { ShowCgtGate(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtGate(Sender, kPage); }

 private:
  static constexpr int kPage = 2296;
};

MORVANE_PAGE(TQCGT_32)
