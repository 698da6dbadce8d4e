// Item T2: not entitled to the offset. Next goes on to item T3.

#include "program/items/pages/forms/TQ41_06.h"
#include "program/shell/pagepattern.h"

class TQ41_06 final : public TQ41_06Form {
 public:
  using TQ41_06Form::TQ41_06Form;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ41_06::NextClick); }

 private:
  void NextClick(TObject*) { MoveToPage(5701); }
};

MORVANE_PAGE(TQ41_06)
