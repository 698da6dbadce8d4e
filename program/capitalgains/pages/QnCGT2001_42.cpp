// The capital gains end page at 2233: its row of the end pages' table does
// the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_42.h"

class TQCGT_42 final : public TQCGT_42Form {
 public:
  using TQCGT_42Form::TQCGT_42Form;

  void FormShow(TObject*) override { ShowCgtEndPage(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtEndPage(Sender, kPage); }

 private:
  static constexpr int kPage = 2233;
};

MORVANE_PAGE(TQCGT_42)
