// Item T3: income above the limit, no contributions offset. Next goes on to
// the annuity or pension offset.

#include "program/items/pages/forms/TQ39_02b.h"
#include "program/shell/pagepattern.h"

class TQ39_02b final : public TQ39_02bForm {
 public:
  using TQ39_02bForm::TQ39_02bForm;

  void FormShow(TObject*) override {
    RecalculateOnShow(this);
    PageNextHook = TChildFormEvent(this, &TQ39_02b::NextClick);
  }

 private:
  void NextClick(TObject*) { MoveToPage(5706); }
};

MORVANE_PAGE(TQ39_02b)
