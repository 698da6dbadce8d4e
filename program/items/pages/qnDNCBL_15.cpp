// Item 15: the summary of the loss worksheets, worked out whenever the page
// is shown (FillDeferredLossSummary), with the deferred losses of
// partnership and sole trader activities. Next goes on to item 16.

#include "program/engine/fieldstore.h"
#include "program/items/deferredloss.h"
#include "program/items/pages/forms/TQDNCBL_15.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQDNCBL_15 final : public TQDNCBL_15Form {
 public:
  using TQDNCBL_15Form::TQDNCBL_15Form;

  void ChildFormCreate(TObject*) override {
    GuardFieldKind(deferredloss::kPartnershipDeferredField, fkDollars);
    GuardFieldKind(deferredloss::kSoleTraderDeferredField, fkDollars);
  }
  void FormShow(TObject*) override {
    FillDeferredLossSummary(XGrid1);
    Edit383->SetNumValue(GetFieldVal(deferredloss::kPartnershipDeferredField, false));
    Edit391->SetNumValue(GetFieldVal(deferredloss::kSoleTraderDeferredField, false));
    XGrid1->SetEnabled(false);
    PageNextHook = TChildFormEvent(this, &TQDNCBL_15::NextClick);
  }

 private:
  void NextClick(TObject*) { ++CurStep; }
};

MORVANE_PAGE(TQDNCBL_15)
