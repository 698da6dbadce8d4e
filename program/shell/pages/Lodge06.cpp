// Child support, fringe benefits, the insurance rebate, a business, a loss, primary production, exempt overseas income
// or special professional income. Yes: a return has to be lodged (page 214); No: the next question.

#include "program/shell/pagepattern.h"
#include "program/shell/pages/forms/TLodge06.h"

class TLodge06 final : public TLodge06Form {
 public:
  using TLodge06Form::TLodge06Form;

  void FormShow(TObject* Sender) override;
  void YesNo(TObject* Sender) override;
};

void TLodge06::FormShow(TObject*) { ShowYesNoQuestion(this); }

void TLodge06::YesNo(TObject* Sender) { MoveByAnswer(Sender, 6, 1); }

MORVANE_PAGE(TLodge06)
