// The capital gains gate at 2205: its row of the gates' table does the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_39.h"

class TQCGT_39 final : public TQCGT_39Form {
 public:
  using TQCGT_39Form::TQCGT_39Form;

  void FormShow(TObject*) override { ShowCgtGate(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtGate(Sender, kPage); }

 private:
  static constexpr int kPage = 2205;
};

MORVANE_PAGE(TQCGT_39)
