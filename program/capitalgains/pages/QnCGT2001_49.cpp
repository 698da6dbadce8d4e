// The capital gains gate at 2276: its row of the gates' table does the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_49.h"

class TQCGT_49 final : public TQCGT_49Form {
 public:
  using TQCGT_49Form::TQCGT_49Form;

  void FormShow(TObject*) override { ShowCgtGate(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtGate(Sender, kPage); }

 private:
  static constexpr int kPage = 2276;
};

MORVANE_PAGE(TQCGT_49)
