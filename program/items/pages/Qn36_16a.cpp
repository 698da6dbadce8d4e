// Housekeeper tax offset: a dependent child or student with a low SNI? The
// answer sets the offset's rate.

#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ36_16a.h"

class TQ36_16a final : public TQ36_16aForm {
 public:
  using TQ36_16aForm::TQ36_16aForm;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      SetFieldChecked(475);
    } else {
      SetFieldUnchecked(475);
    }
    dependants::SetStatus(dependants::kHousekeeperStatus, 1);
    PostShowPage(5326);
  }
};

MORVANE_PAGE(TQ36_16a)
