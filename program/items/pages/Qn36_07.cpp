// Did the spouse become or cease to be a dependant during the year? Yes asks
// for the dates; No clears them. The same moves in both items that show it.

#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ36_07.h"

class TQ36_07 final : public TQ36_07Form {
 public:
  using TQ36_07Form::TQ36_07Form;

  void FormCreate(TObject*) override { dependants::TakeSection(this, dependants::kSpouseCaption); }
  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (!AnsweredYes(Sender)) {
      ClearField(467);
      ClearField(468);
    }
    MoveByAnswer(Sender, 1, 2);
  }
};

MORVANE_PAGE(TQ36_07)
