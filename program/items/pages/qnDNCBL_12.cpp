// Item 15, on the loss worksheet handed on by page 2705: the Commissioner's discretion
// allows the loss (720). Next goes to the question of another activity (page
// 2713).

#include "program/engine/fieldstore.h"
#include "program/items/deferredloss.h"
#include "program/items/pages/forms/TQDNCBL_12.h"
#include "program/shell/framewnd.h"

class TQDNCBL_12 final : public TQDNCBL_12Form {
 public:
  using TQDNCBL_12Form::TQDNCBL_12Form;

  void FormCreate(TObject*) override { deferredloss::OpenLossWorksheet(); }
  void FormShow(TObject*) override {
    ActivityLbl->SetCaption(deferredloss::ActivityText());
    PageNextHook = TChildFormEvent(this, &TQDNCBL_12::NextClick);
  }

 private:
  void NextClick(TObject*) {
    SetFieldChecked(720);
    CurStep += 2;
  }
};

MORVANE_PAGE(TQDNCBL_12)
