// Housekeeper tax offset: special circumstances to be considered? Yes asks
// for them.

#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ36_14.h"

class TQ36_14 final : public TQ36_14Form {
 public:
  using TQ36_14Form::TQ36_14Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    dependants::SetStatus(dependants::kHousekeeperStatus, 1);
    MoveByAnswer(Sender, 1, 2);
  }
};

MORVANE_PAGE(TQ36_14)
