// Base amount: the parent, spouse's parent or invalid relative component claimed at item T8 (field 483).

#include "program/engine/recalc.h"
#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ38_17.h"

class TQ38_17 final : public TQ38_17Form {
 public:
  using TQ38_17Form::TQ38_17Form;

  void FormShow(TObject*) override {
    if (PlacedInFrame()) RecalculateTotals();
    dependants::ShowWholeDollars(Label1, 483);
  }
};

MORVANE_PAGE(TQ38_17)
