// Work related car expenses: was the car disposed of, lost or destroyed? Yes
// goes on to the balancing adjustment; No clears the adjustment, sums the
// item up again and goes on to the travel expenses.

#include "program/items/pages/carpages.h"
#include "program/items/pages/forms/TQ21_10.h"
#include "program/shell/pagepattern.h"

class TQ21_10 final : public TQ21_10Form {
 public:
  using TQ21_10Form::TQ21_10Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(3611);
      return;
    }
    carpages::DropBalancingAdjustment();
  }
};

MORVANE_PAGE(TQ21_10)
