// Item T2: a senior Australian with income at item 6 needs nothing more.
// Next goes on to item T3.

#include "program/items/pages/forms/TQ41_07.h"
#include "program/shell/pagepattern.h"

class TQ41_07 final : public TQ41_07Form {
 public:
  using TQ41_07Form::TQ41_07Form;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ41_07::NextClick); }

 private:
  void NextClick(TObject*) { MoveToPage(5701); }
};

MORVANE_PAGE(TQ41_07)
