// Base amount: a housekeeper whose offset was not allowed or reduced because of FTB Part B? The answer (890) decides
// whether the housekeeper component is worked out again.

#include "program/items/fields.h"
#include "program/items/pages/forms/TQ38_15.h"
#include "program/items/pages/zonepages.h"

class TQ38_15 final : public TQ38_15Form {
 public:
  using TQ38_15Form::TQ38_15Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      SetFieldChecked(items::kZoneHousekeeper);
      PostShowPage(6129);
      return;
    }
    SetFieldUnchecked(items::kZoneHousekeeper);
    PostShowPage(6131);
  }
};

MORVANE_PAGE(TQ38_15)
