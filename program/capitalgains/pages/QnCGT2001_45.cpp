// The capital gains gate at 2254: its row of the gates' table does the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_45.h"

class TQCGT_45 final : public TQCGT_45Form {
 public:
  using TQCGT_45Form::TQCGT_45Form;

  void FormShow(TObject*) override { ShowCgtGate(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtGate(Sender, kPage); }

 private:
  static constexpr int kPage = 2254;
};

MORVANE_PAGE(TQCGT_45)
