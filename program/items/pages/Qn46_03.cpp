// Item A1 for a taxpayer aged 18 or more at the end of the year: the item
// does not apply. Next records no code and no net income and goes on to
// item A2.

#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQ46_03.h"
#include "program/items/underage.h"
#include "program/shell/pagepattern.h"

class TQ46_03 final : public TQ46_03Form {
 public:
  using TQ46_03Form::TQ46_03Form;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ46_03::NextClick); }

 private:
  void NextClick(TObject*) {
    SetFieldStr(kA1CodeField, "", true);
    SetFieldVal(kA1NetIncomeField, 0, true);
    MoveToPage(kA1NextItemPage);
  }
};

MORVANE_PAGE(TQ46_03)
