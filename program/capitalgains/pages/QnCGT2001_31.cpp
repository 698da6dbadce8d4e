// The capital gains end page at 2303: its row of the end pages' table does
// the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_31.h"

class TQCGT_31 final : public TQCGT_31Form {
 public:
  using TQCGT_31Form::TQCGT_31Form;

  void FormShow(TObject*) override { ShowCgtEndPage(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtEndPage(Sender, kPage); }

 private:
  static constexpr int kPage = 2303;
};

MORVANE_PAGE(TQCGT_31)
