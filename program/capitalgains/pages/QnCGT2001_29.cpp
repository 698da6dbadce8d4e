// The capital gains gate at 2301: its row of the gates' table does the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_29.h"

class TQCGT_29 final : public TQCGT_29Form {
 public:
  using TQCGT_29Form::TQCGT_29Form;

  void FormShow(TObject*) override { ShowCgtGate(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtGate(Sender, kPage); }

 private:
  static constexpr int kPage = 2301;
};

MORVANE_PAGE(TQCGT_29)
