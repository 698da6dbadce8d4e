// The capital gains gate at 2264: its row of the gates' table does the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_47.h"

class TQCGT_47 final : public TQCGT_47Form {
 public:
  using TQCGT_47Form::TQCGT_47Form;

  void FormShow(TObject*) override { ShowCgtGate(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtGate(Sender, kPage); }

 private:
  static constexpr int kPage = 2264;
};

MORVANE_PAGE(TQCGT_47)
