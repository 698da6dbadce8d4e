// Medicare levy surcharge: an exemption category, or dependants for part of
// the year only? Yes means the days not liable are entered by hand; either
// answer goes on to the spouse's details.

#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQM2_02A.h"
#include "program/shell/framewnd.h"  // PostShowPage
#include "program/shell/pagepattern.h"

class TQM2_02A final : public TQM2_02AForm {
 public:
  using TQM2_02AForm::TQM2_02AForm;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      SetFieldChecked(items::kDaysByHand);
      SetFieldChecked(items::kAboveThreshold);
    } else {
      SetFieldUnchecked(items::kDaysByHand);
      SetFieldUnchecked(items::kAboveThreshold);
    }
    SetFieldUnchecked(items::kNotAboveThreshold);
    PostShowPage(7305);
  }
};

MORVANE_PAGE(TQM2_02A)
