// The capital gains end page at 2274: its row of the end pages' table does
// the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_48.h"

class TQCGT_48 final : public TQCGT_48Form {
 public:
  using TQCGT_48Form::TQCGT_48Form;

  void FormShow(TObject*) override { ShowCgtEndPage(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtEndPage(Sender, kPage); }

 private:
  static constexpr int kPage = 2274;
};

MORVANE_PAGE(TQCGT_48)
