// The capital gains gate at 2217: its row of the gates' table does the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_41.h"

class TQCGT_41 final : public TQCGT_41Form {
 public:
  using TQCGT_41Form::TQCGT_41Form;

  void FormShow(TObject*) override { ShowCgtGate(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtGate(Sender, kPage); }

 private:
  static constexpr int kPage = 2217;
};

MORVANE_PAGE(TQCGT_41)
