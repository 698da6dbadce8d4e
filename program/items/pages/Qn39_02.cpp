// Item T3: the personal undeducted contributions (460). Next goes on to the
// income limit.

#include "program/engine/recalc.h"
#include "program/items/pages/forms/TQ39_02.h"
#include "program/shell/pagepattern.h"

class TQ39_02 final : public TQ39_02Form {
 public:
  using TQ39_02Form::TQ39_02Form;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ39_02::NextClick); }
  void TaxEdit1Change(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ39_02::NextClick); }

 private:
  void NextClick(TObject*) {
    MoveToPage(5703);
    RecalculateTotals();
  }
};

MORVANE_PAGE(TQ39_02)
