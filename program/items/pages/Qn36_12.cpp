// The days with a dependent child-housekeeper: with none, the FTB questions
// are skipped.

#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ36_12.h"

class TQ36_12 final : public TQ36_12Form {
 public:
  using TQ36_12Form::TQ36_12Form;

  void FormCreate(TObject*) override { zone_ = dependants::TakeSection(this, dependants::kChildHousekeeperCaption); }
  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQ36_12::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQ36_12::LeaveCheck);
  }

 private:
  void NextClick(TObject*) {
    const bool some = dependants::TypedDays(TaxEdit1) >= 1;
    if (zone_) {
      MoveToPage(some ? 6127 : 6132);
    } else {
      MoveToPage(some ? 5315 : 5320);
    }
  }
  void LeaveCheck(TObject*, bool&) {
    dependants::CheckDaysEntry(
        TaxEdit1,
        "You must entered the number of days you had a dependant child-housekeeper.\nIf zero enter zero "
        "or if full year enter ");
  }

  bool zone_ = false;
};

MORVANE_PAGE(TQ36_12)
