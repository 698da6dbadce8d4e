// Item 15: no distribution from partnerships or trusts is shown, so the
// partnership rules are passed over; Next goes to the loss worksheet (page
// 2705).

#include "program/items/pages/forms/TQDNCBL_05.h"
#include "program/shell/framewnd.h"

class TQDNCBL_05 final : public TQDNCBL_05Form {
 public:
  using TQDNCBL_05Form::TQDNCBL_05Form;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQDNCBL_05::NextClick); }

 private:
  void NextClick(TObject*) { CurStep += 2; }
};

MORVANE_PAGE(TQDNCBL_05)
