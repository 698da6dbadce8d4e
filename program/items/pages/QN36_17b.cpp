// The days with a full-time housekeeper: with none, the FTB questions are
// skipped.

#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ36_17b.h"

class TQ36_17b final : public TQ36_17bForm {
 public:
  using TQ36_17bForm::TQ36_17bForm;

  void FormCreate(TObject*) override { zone_ = dependants::TakeSection(this, dependants::kHousekeeperCaption); }
  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQ36_17b::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQ36_17b::LeaveCheck);
  }

 private:
  void NextClick(TObject*) {
    const bool some = dependants::TypedDays(TaxEdit1) >= 1;
    if (zone_) {
      MoveToPage(some ? 6131 : 6135);
    } else {
      MoveToPage(some ? 5327 : 5331);
    }
  }
  void LeaveCheck(TObject*, bool&) {
    dependants::CheckDaysEntry(
        TaxEdit1,
        "You must entered the number of days you had a housekeeper.\nIf zero enter zero or if full year "
        "enter ");
  }

  bool zone_ = false;
};

MORVANE_PAGE(TQ36_17b)
