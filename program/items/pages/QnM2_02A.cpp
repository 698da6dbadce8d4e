// Medicare levy surcharge: an exemption category, or dependants for part of
// the year only? Yes means the days not liable are entered by hand; either
// answer goes on to the spouse's details.

#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQM2_02A.h"
#include "program/shell/framewnd.h"  // PostShowPage
#include "program/shell/pagepattern.h"

namespace {

constexpr int kDaysByHand = 585;
constexpr int kAboveThreshold = 924;
constexpr int kNotAboveThreshold = 925;

}  // namespace

class TQM2_02A final : public TQM2_02AForm {
 public:
  using TQM2_02AForm::TQM2_02AForm;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      SetFieldChecked(kDaysByHand);
      SetFieldChecked(kAboveThreshold);
    } else {
      SetFieldUnchecked(kDaysByHand);
      SetFieldUnchecked(kAboveThreshold);
    }
    SetFieldUnchecked(kNotAboveThreshold);
    PostShowPage(7305);
  }
};

MORVANE_PAGE(TQM2_02A)
