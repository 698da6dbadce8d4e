// Spouse tax offset: the amount claimed, worked out by the recalculation.

#include "program/engine/recalc.h"
#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ36_09.h"

class TQ36_09 final : public TQ36_09Form {
 public:
  using TQ36_09Form::TQ36_09Form;

  // The amount is worked out once the frame has placed the page.
  void FormShow(TObject*) override {
    if (PlacedInFrame()) RecalculateTotals();
    dependants::ShowWholeDollars(Label1, 469);
    PageNextHook = TChildFormEvent(this, &TQ36_09::NextClick);
  }

 private:
  void NextClick(TObject*) {
    RecalculateTotals();
    MoveToPage(5311);
  }
};

MORVANE_PAGE(TQ36_09)
