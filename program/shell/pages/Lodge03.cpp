// A government allowance with other income, or a pension with taxable income above the thresholds.
// Yes: a return has to be lodged (page 214); No: the next question.

#include "program/shell/pagepattern.h"
#include "program/shell/pages/forms/TLodge03.h"

class TLodge03 final : public TLodge03Form {
 public:
  using TLodge03Form::TLodge03Form;

  void FormShow(TObject* Sender) override;
  void YesNo(TObject* Sender) override;
};

void TLodge03::FormShow(TObject*) { ShowYesNoQuestion(this); }

void TLodge03::YesNo(TObject* Sender) { MoveByAnswer(Sender, 8, 1); }

MORVANE_PAGE(TLodge03)
