// Medicare levy surcharge: the days not liable entered by hand (field 117),
// with the policies of any part of the year (list 972). Leaving needs listed
// fund IDs; Next stores the policies and, when days were entered, the days.

#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQM2_11.h"
#include "program/items/surcharge.h"
#include "program/shell/pagepattern.h"

class TQM2_11 final : public TQM2_11Form {
 public:
  using TQM2_11Form::TQM2_11Form;

  void FormCreate(TObject*) override {
    GuardFieldKind(surcharge::kPolicyList, fkList);
    ClearField(surcharge::kOtherFundFlag);
    SetFieldChecked(surcharge::kDaysByPolicies);
  }
  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQM2_11::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQM2_11::LeaveCheck);
  }
  void XGrid1Click(TObject*) override {
    surcharge::TidyPolicyDates(XGrid1, XGrid1->Row(), surcharge::kPolicyEndBeforeStart);
  }

 private:
  // Days above 0 (a typed 0 counts): the dependants written again as a whole
  // number, and the days into 117.
  void StoreOwnFields() override { surcharge::StorePolicies(XGrid1); }
  void NextClick(TObject*) {
    const bool other = surcharge::StorePolicies(XGrid1);
    const long double days = TaxEdit1->NumValue();
    if (days > 0) {
      SetFieldVal(surcharge::kSurchargeDependants, GetFieldRounded(surcharge::kSurchargeDependants), true);
      SetFieldVal(surcharge::kDaysNotLiable, days, true);
    }
    MoveToPage(other ? 7309 : 7401);
  }
  void LeaveCheck(TObject*, bool&) { surcharge::CheckFundIds(XGrid1); }
};

MORVANE_PAGE(TQM2_11)
