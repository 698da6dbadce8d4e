// Base amount: the notional tax offsets of the dependent children and students (field 855).

#include "program/engine/recalc.h"
#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ38_12.h"

class TQ38_12 final : public TQ38_12Form {
 public:
  using TQ38_12Form::TQ38_12Form;

  void FormShow(TObject*) override {
    if (PlacedInFrame()) RecalculateTotals();
    dependants::ShowWholeDollars(Label1, 855);
    PageNextHook = TChildFormEvent(this, &TQ38_12::NextClick);
  }

 private:
  void NextClick(TObject*) {
    RecalculateTotals();
    ++CurStep;
  }
};

MORVANE_PAGE(TQ38_12)
