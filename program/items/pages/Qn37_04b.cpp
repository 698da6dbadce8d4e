// Base amount: the notional sole parent component (field 101).

#include "program/engine/recalc.h"
#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ37_04b.h"

class TQ37_04b final : public TQ37_04bForm {
 public:
  using TQ37_04bForm::TQ37_04bForm;

  void FormShow(TObject*) override {
    if (PlacedInFrame()) RecalculateTotals();
    dependants::ShowWholeDollars(Label1, 101);
  }
};

MORVANE_PAGE(TQ37_04b)
