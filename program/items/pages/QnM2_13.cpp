// Medicare levy surcharge: the policies that covered you and your
// non-exempt dependants for part of the year (list 972), from which the
// recalculation works out the days not liable. Leaving needs listed fund
// IDs; Next stores the policies and shows the days worked out.

#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQM2_13.h"
#include "program/items/surcharge.h"
#include "program/shell/pagepattern.h"

class TQM2_13 final : public TQM2_13Form {
 public:
  using TQM2_13Form::TQM2_13Form;

  void FormCreate(TObject*) override {
    GuardFieldKind(surcharge::kPolicyList, fkList);
    ClearField(surcharge::kOtherFundFlag);
    SetFieldChecked(surcharge::kDaysByPolicies);
  }
  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQM2_13::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQM2_13::LeaveCheck);
  }
  void XGrid1Click(TObject*) override {
    surcharge::TidyPolicyDates(XGrid1, XGrid1->Row(), surcharge::kPolicyEndBeforeStart);
  }

 private:
  void StoreOwnFields() override { surcharge::StorePolicies(XGrid1); }
  void NextClick(TObject*) {
    StoreOwnFields();
    MoveToPage(7308);
  }
  void LeaveCheck(TObject*, bool&) { surcharge::CheckFundIds(XGrid1); }
};

MORVANE_PAGE(TQM2_13)
