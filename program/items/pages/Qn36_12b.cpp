// Child-housekeeper tax offset: the amount claimed, worked out by the
// recalculation.

#include "program/engine/recalc.h"
#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ36_12b.h"

class TQ36_12b final : public TQ36_12bForm {
 public:
  using TQ36_12bForm::TQ36_12bForm;

  void FormShow(TObject*) override {
    if (PlacedInFrame()) RecalculateTotals();
    dependants::ShowWholeDollars(Label1, 473);
  }
};

MORVANE_PAGE(TQ36_12b)
