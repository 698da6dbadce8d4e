// The capital gains gate at 2204: its row of the gates' table does the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_39a.h"

class TQCGT_39a final : public TQCGT_39aForm {
 public:
  using TQCGT_39aForm::TQCGT_39aForm;

  void FormShow(TObject*) override { ShowCgtGate(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtGate(Sender, kPage); }

 private:
  static constexpr int kPage = 2204;
};

MORVANE_PAGE(TQCGT_39a)
