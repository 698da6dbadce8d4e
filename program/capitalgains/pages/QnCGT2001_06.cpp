// The end page of the trusts other than unit trusts at 2241: another event
// of such a trust goes back to the category's gate for a new worksheet, no
// further event goes on to real estate. Its row of the end pages' table does
// the rest.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/pages/forms/TQCGT_06.h"

class TQCGT_06 final : public TQCGT_06Form {
 public:
  using TQCGT_06Form::TQCGT_06Form;

  void FormShow(TObject*) override { ShowCgtEndPage(this, kPage); }
  void UserYesNo(TObject* Sender) override { AnswerCgtEndPage(Sender, kPage); }

 private:
  static constexpr int kPage = 2241;
};

MORVANE_PAGE(TQCGT_06)
