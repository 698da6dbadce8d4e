// Housekeeper tax offset: the amount claimed, worked out by the
// recalculation; Next goes on to item T8.

#include "program/engine/recalc.h"
#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ36_17.h"

class TQ36_17 final : public TQ36_17Form {
 public:
  using TQ36_17Form::TQ36_17Form;

  void FormShow(TObject*) override {
    if (PlacedInFrame()) RecalculateTotals();
    dependants::ShowWholeDollars(Label1, 477);
  }
};

MORVANE_PAGE(TQ36_17)
