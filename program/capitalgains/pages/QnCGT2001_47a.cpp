// The capital gains gate at 2263: its row of the gates' table does the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_47a.h"

namespace {
constexpr int kPage = 2263;
}  // namespace

class TQCGT_47a final : public TQCGT_47aForm {
 public:
  using TQCGT_47aForm::TQCGT_47aForm;

  void FormShow(TObject*) override { ShowCgtGate(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtGate(Sender, kPage); }
};

MORVANE_PAGE(TQCGT_47a)
