// Item 12: whether a trust needs a schedule of additional information (a
// non-resident trust, a legal disability, a non-resident). No clears the
// schedule (list 410) and goes on to the trust income.

#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQ10_07.h"
#include "program/shell/pagepattern.h"

class TQ10_07 final : public TQ10_07Form {
 public:
  using TQ10_07Form::TQ10_07Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (!AnsweredYes(Sender)) ClearField(410);
    MoveByAnswer(Sender, 1, 2);
  }
};

MORVANE_PAGE(TQ10_07)
