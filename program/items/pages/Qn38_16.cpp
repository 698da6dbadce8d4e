// Base amount: the housekeeper component (field 892).

#include "program/engine/recalc.h"
#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ38_16.h"

class TQ38_16 final : public TQ38_16Form {
 public:
  using TQ38_16Form::TQ38_16Form;

  void FormShow(TObject*) override {
    if (PlacedInFrame()) RecalculateTotals();
    dependants::ShowWholeDollars(Label1, 892);
  }
};

MORVANE_PAGE(TQ38_16)
