// The capital gains end page at 2312: its row of the end pages' table does
// the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_61.h"

class TQCGT_61 final : public TQCGT_61Form {
 public:
  using TQCGT_61Form::TQCGT_61Form;

  void FormShow(TObject*) override { ShowCgtEndPage(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtEndPage(Sender, kPage); }

 private:
  static constexpr int kPage = 2312;
};

MORVANE_PAGE(TQCGT_61)
