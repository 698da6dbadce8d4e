// Item 15, on the loss worksheet handed on by page 2705: no test is passed and no
// discretion exercised: the loss is deferred (721).

#include "program/engine/fieldstore.h"
#include "program/items/deferredloss.h"
#include "program/items/pages/forms/TQDNCBL_13.h"
#include "program/shell/framewnd.h"

class TQDNCBL_13 final : public TQDNCBL_13Form {
 public:
  using TQDNCBL_13Form::TQDNCBL_13Form;

  void FormCreate(TObject*) override { deferredloss::OpenLossWorksheet(); }
  void FormShow(TObject*) override {
    ActivityLbl->SetCaption(deferredloss::ActivityText());
    PageNextHook = TChildFormEvent(this, &TQDNCBL_13::NextClick);
  }

 private:
  void NextClick(TObject*) {
    SetFieldChecked(721);
    CurStep += 1;
  }
};

MORVANE_PAGE(TQDNCBL_13)
