// The capital gains end page at 2262: its row of the end pages' table does
// the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_46.h"

class TQCGT_46 final : public TQCGT_46Form {
 public:
  using TQCGT_46Form::TQCGT_46Form;

  void FormShow(TObject*) override { ShowCgtEndPage(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtEndPage(Sender, kPage); }

 private:
  static constexpr int kPage = 2262;
};

MORVANE_PAGE(TQCGT_46)
