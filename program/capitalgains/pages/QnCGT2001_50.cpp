// The capital gains end page at 2286: its row of the end pages' table does
// the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_50.h"

class TQCGT_50 final : public TQCGT_50Form {
 public:
  using TQCGT_50Form::TQCGT_50Form;

  void FormShow(TObject*) override { ShowCgtEndPage(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtEndPage(Sender, kPage); }

 private:
  static constexpr int kPage = 2286;
};

MORVANE_PAGE(TQCGT_50)
