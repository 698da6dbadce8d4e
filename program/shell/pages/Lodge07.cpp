// Dividends above $6000 with imputation credits or amounts withheld.
// Yes: a return has to be lodged (page 214); No: the next question.

#include "program/shell/pagepattern.h"
#include "program/shell/pages/forms/TLodge07.h"

class TLodge07 final : public TLodge07Form {
 public:
  using TLodge07Form::TLodge07Form;

  void FormShow(TObject* Sender) override;
  void YesNo(TObject* Sender) override;
};

void TLodge07::FormShow(TObject*) { ShowYesNoQuestion(this); }

void TLodge07::YesNo(TObject* Sender) { MoveByAnswer(Sender, 5, 1); }

MORVANE_PAGE(TLodge07)
