// Base amount: the weeks of sole care, at most 52.

#include "program/engine/recalc.h"
#include "program/items/pages/forms/TQ37_04.h"
#include "program/items/pages/zonepages.h"

class TQ37_04 final : public TQ37_04Form {
 public:
  using TQ37_04Form::TQ37_04Form;

  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQ37_04::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQ37_04::LeaveCheck);
  }

 private:
  void NextClick(TObject*) {
    ++CurStep;
    RecalculateTotals();
  }
  void LeaveCheck(TObject*, bool&) {
    TLeaveCheck check;
    if (!check.Active()) return;
    if (TaxEdit1->NumValue() > 52) {
      check.Fault("You entered a number of weeks greater than 52 The value will be reset to 52.", TaxEdit1);
      TaxEdit1->SetNumValue(52);
    } else if (Trim(TaxEdit1->Text()).empty()) {
      check.Fault("You must entered the number of weeks.\nIf zero enter zero or if full year enter 52.", TaxEdit1);
    }
  }
};

MORVANE_PAGE(TQ37_04)
