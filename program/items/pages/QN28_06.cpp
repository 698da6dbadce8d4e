// Item D12: no deduction is allowed this year. Next goes on to item D13.

#include "program/items/pages/forms/TQ28_06.h"
#include "program/items/superdeduction.h"
#include "program/shell/pagepattern.h"

class TQ28_06 final : public TQ28_06Form {
 public:
  using TQ28_06Form::TQ28_06Form;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ28_06::NextClick); }

 private:
  void NextClick(TObject*) { MoveToPage(kD12NextItemPage); }
};

MORVANE_PAGE(TQ28_06)
