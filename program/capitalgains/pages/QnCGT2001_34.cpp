// The capital gains end page at 2298: its row of the end pages' table does
// the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_34.h"

class TQCGT_34 final : public TQCGT_34Form {
 public:
  using TQCGT_34Form::TQCGT_34Form;

  void FormShow(TObject*) override { ShowCgtEndPage(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtEndPage(Sender, kPage); }

 private:
  static constexpr int kPage = 2298;
};

MORVANE_PAGE(TQCGT_34)
