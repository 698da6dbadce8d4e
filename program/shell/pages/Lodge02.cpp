// Do you have to lodge a tax return this year? Unsure users answer No and are asked each reason in turn.
// Yes: a return has to be lodged (page 214); No: the next question.

#include "program/shell/pagepattern.h"
#include "program/shell/pages/forms/TLodge02.h"

class TLodge02 final : public TLodge02Form {
 public:
  using TLodge02Form::TLodge02Form;

  void FormShow(TObject* Sender) override;
  void YesNo(TObject* Sender) override;
};

void TLodge02::FormShow(TObject*) { ShowYesNoQuestion(this); }

void TLodge02::YesNo(TObject* Sender) { MoveByAnswer(Sender, 12, 1); }

MORVANE_PAGE(TLodge02)
