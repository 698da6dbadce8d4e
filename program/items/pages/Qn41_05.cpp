// Item T2: the amount is the assessment's. Next goes on to item T3.

#include "program/items/pages/forms/TQ41_05.h"
#include "program/shell/pagepattern.h"

class TQ41_05 final : public TQ41_05Form {
 public:
  using TQ41_05Form::TQ41_05Form;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ41_05::NextClick); }

 private:
  void NextClick(TObject*) { MoveToPage(5701); }
};

MORVANE_PAGE(TQ41_05)
