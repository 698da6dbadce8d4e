// The capital gains end page at 2315: its row of the end pages' table does
// the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_37.h"

class TQCGT_37 final : public TQCGT_37Form {
 public:
  using TQCGT_37Form::TQCGT_37Form;

  void FormShow(TObject*) override { ShowCgtEndPage(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtEndPage(Sender, kPage); }

 private:
  static constexpr int kPage = 2315;
};

MORVANE_PAGE(TQCGT_37)
