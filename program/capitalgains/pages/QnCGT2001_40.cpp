// The capital gains end page at 2215: its row of the end pages' table does
// the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_40.h"

class TQCGT_40 final : public TQCGT_40Form {
 public:
  using TQCGT_40Form::TQCGT_40Form;

  void FormShow(TObject*) override { ShowCgtEndPage(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtEndPage(Sender, kPage); }

 private:
  static constexpr int kPage = 2215;
};

MORVANE_PAGE(TQCGT_40)
