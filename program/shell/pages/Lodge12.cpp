// A Senior Australian's taxable income above the thresholds.
// Yes: a return has to be lodged (page 214); No: on to the child support and
// business question (page 208), past the allowance and income questions.

#include "program/shell/pagepattern.h"
#include "program/shell/pages/forms/TLodge12.h"

class TLodge12 final : public TLodge12Form {
 public:
  using TLodge12Form::TLodge12Form;

  void FormShow(TObject* Sender) override;
  void YesNo(TObject* Sender) override;
};

void TLodge12::FormShow(TObject*) { ShowYesNoQuestion(this); }

void TLodge12::YesNo(TObject* Sender) { MoveByAnswer(Sender, 9, 3); }

MORVANE_PAGE(TLodge12)
