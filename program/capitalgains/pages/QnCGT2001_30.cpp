// Bankruptcy: a payment made on a debt whose capital loss was denied because
// of the bankruptcy, one payment a worksheet. The amount paid is the loss;
// it decides whether the event goes to the choice table.

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/pages/forms/TQCGT_30.h"
#include "program/engine/fieldstore.h"
#include "program/shell/pagepattern.h"

class TQCGT_30 final : public TQCGT_30Form {
 public:
  using TQCGT_30Form::TQCGT_30Form;

  void FormCreate(TObject*) override { OpenAssetWorksheet(TCgtWorksheetOpen::kNewInstance); }
  void FormShow(TObject*) override {
    ShowWorksheetPanel();
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQCGT_30::LeaveCheck);
    PageNextHook = TChildFormEvent(this, &TQCGT_30::NextClick);
  }

 private:
  bool AmountGiven() { return NetAmountEdit->NumValue() > EnteredZero; }
  void NextClick(TObject*) { EndCgtSpecialEvent(AmountGiven()); }
  void LeaveCheck(TObject*, bool&) {
    CheckCgtSpecialEvent(DescEdit, NetAmountEdit, AmountGiven(),
                         "Please enter a description for this trust distribution.", NetAmountEdit);
    PageNextHook = TChildFormEvent(this, &TQCGT_30::NextClick);
  }
};

MORVANE_PAGE(TQCGT_30)
