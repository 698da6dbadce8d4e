// The capital gains end page at 2295: its row of the end pages' table does
// the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_55.h"

class TQCGT_55 final : public TQCGT_55Form {
 public:
  using TQCGT_55Form::TQCGT_55Form;

  void FormShow(TObject*) override { ShowCgtEndPage(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtEndPage(Sender, kPage); }

 private:
  static constexpr int kPage = 2295;
};

MORVANE_PAGE(TQCGT_55)
