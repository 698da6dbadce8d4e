// Taxable income above the thresholds.
// Yes: a return has to be lodged (page 214); No: the next question.

#include "program/shell/pagepattern.h"
#include "program/shell/pages/forms/TLodge04.h"

class TLodge04 final : public TLodge04Form {
 public:
  using TLodge04Form::TLodge04Form;

  void FormShow(TObject* Sender) override;
  void YesNo(TObject* Sender) override;
};

void TLodge04::FormShow(TObject*) { ShowYesNoQuestion(this); }

void TLodge04::YesNo(TObject* Sender) { MoveByAnswer(Sender, 7, 1); }

MORVANE_PAGE(TLodge04)
