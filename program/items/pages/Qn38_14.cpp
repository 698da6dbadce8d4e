// Base amount: the child-housekeeper component (field 891).

#include "program/engine/recalc.h"
#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ38_14.h"

class TQ38_14 final : public TQ38_14Form {
 public:
  using TQ38_14Form::TQ38_14Form;

  void FormShow(TObject*) override {
    if (PlacedInFrame()) RecalculateTotals();
    dependants::ShowWholeDollars(Label1, 891);
  }
};

MORVANE_PAGE(TQ38_14)
