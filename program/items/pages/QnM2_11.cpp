// Medicare levy surcharge: the days not liable entered by hand (field 117),
// with the policies of any part of the year (list 972). Leaving needs listed
// fund IDs; Next stores the policies and, when days were entered, the days.

#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQM2_11.h"
#include "program/items/surcharge.h"
#include "program/shell/pagepattern.h"

namespace {

using surcharge::CheckFundIds;
using surcharge::kDaysByPolicies;
using surcharge::kDaysNotLiable;
using surcharge::kOtherFundFlag;
using surcharge::kPolicyEndBeforeStart;
using surcharge::kPolicyList;
using surcharge::kSurchargeDependants;
using surcharge::StorePolicies;
using surcharge::TidyPolicyDates;

}  // namespace

class TQM2_11 final : public TQM2_11Form {
 public:
  using TQM2_11Form::TQM2_11Form;

  void FormCreate(TObject*) override {
    GuardFieldKind(kPolicyList, fkList);
    ClearField(kOtherFundFlag);
    SetFieldChecked(kDaysByPolicies);
  }
  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQM2_11::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQM2_11::LeaveCheck);
  }
  void XGrid1Click(TObject*) override { TidyPolicyDates(XGrid1, XGrid1->Row(), kPolicyEndBeforeStart); }

 private:
  // Days above 0 (a typed 0 counts): the dependants written again as a whole
  // number, and the days into 117.
  void StoreOwnFields() override { StorePolicies(XGrid1); }
  void NextClick(TObject*) {
    const bool other = StorePolicies(XGrid1);
    const long double days = TaxEdit1->NumValue();
    if (days > 0) {
      SetFieldVal(kSurchargeDependants, GetFieldRounded(kSurchargeDependants), true);
      SetFieldVal(kDaysNotLiable, days, true);
    }
    MoveToPage(other ? 7309 : 7401);
  }
  void LeaveCheck(TObject*, bool&) { CheckFundIds(XGrid1); }
};

MORVANE_PAGE(TQM2_11)
