// Medicare levy reduction or exemption: the item's introduction. Next
// recalculates the return first, so that the pages after it see its totals.

#include "program/engine/recalc.h"
#include "program/items/pages/forms/TQ48_01.h"

class TQ48_01 final : public TQ48_01Form {
 public:
  using TQ48_01Form::TQ48_01Form;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ48_01::NextClick); }

 private:
  void NextClick(TObject*) {
    RecalculateTotals();
    ++CurStep;
  }
};

MORVANE_PAGE(TQ48_01)
