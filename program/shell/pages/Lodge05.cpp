// Tax withheld, PAYG instalments not refunded, or amounts withheld for want of a TFN or ABN.
// Yes: a return has to be lodged (page 214); No: the next question.

#include "program/shell/pagepattern.h"
#include "program/shell/pages/forms/TLodge05.h"

class TLodge05 final : public TLodge05Form {
 public:
  using TLodge05Form::TLodge05Form;

  void FormShow(TObject* Sender) override;
  void YesNo(TObject* Sender) override;
};

void TLodge05::FormShow(TObject*) { ShowYesNoQuestion(this); }

void TLodge05::YesNo(TObject* Sender) { MoveByAnswer(Sender, 11, 1); }

MORVANE_PAGE(TLodge05)
