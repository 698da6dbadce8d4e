// Base amount: the dependent spouse component (field 854).

#include "program/engine/recalc.h"
#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ38_11.h"

class TQ38_11 final : public TQ38_11Form {
 public:
  using TQ38_11Form::TQ38_11Form;

  void FormShow(TObject*) override {
    if (PlacedInFrame()) RecalculateTotals();
    dependants::ShowWholeDollars(Label1, 854);
    PageNextHook = TChildFormEvent(this, &TQ38_11::NextClick);
  }

 private:
  void NextClick(TObject*) {
    RecalculateTotals();
    ++CurStep;
  }
};

MORVANE_PAGE(TQ38_11)
