// Item 15: no income or loss is shown at items 12 to 14, so there is nothing
// to defer; Next goes on to item 16.

#include "program/items/pages/forms/TQDNCBL_03.h"
#include "program/shell/pagepattern.h"

class TQDNCBL_03 final : public TQDNCBL_03Form {
 public:
  using TQDNCBL_03Form::TQDNCBL_03Form;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQDNCBL_03::NextClick); }

 private:
  void NextClick(TObject*) { MoveToPage(2801); }
};

MORVANE_PAGE(TQDNCBL_03)
