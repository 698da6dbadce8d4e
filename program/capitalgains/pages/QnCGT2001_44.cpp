// The capital gains end page at 2252: its row of the end pages' table does
// the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_44.h"

class TQCGT_44 final : public TQCGT_44Form {
 public:
  using TQCGT_44Form::TQCGT_44Form;

  void FormShow(TObject*) override { ShowCgtEndPage(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtEndPage(Sender, kPage); }

 private:
  static constexpr int kPage = 2252;
};

MORVANE_PAGE(TQCGT_44)
