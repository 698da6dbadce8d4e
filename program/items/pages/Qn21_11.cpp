// Work related car expenses: is there a balancing adjustment? Yes goes on to
// its amounts; No clears them, sums the item up again and goes on to the
// travel expenses.

#include "program/items/pages/carpages.h"
#include "program/items/pages/forms/TQ21_11.h"
#include "program/shell/pagepattern.h"

class TQ21_11 final : public TQ21_11Form {
 public:
  using TQ21_11Form::TQ21_11Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(3612);
      return;
    }
    carpages::DropBalancingAdjustment();
  }
};

MORVANE_PAGE(TQ21_11)
