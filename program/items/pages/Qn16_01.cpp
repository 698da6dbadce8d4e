// Item 20: rent. No clears the item, its rental property schedules and the
// depreciation worksheets of the properties (asked), adds the schedules and
// depreciation sets up again, and goes on to item 21 either way.

#include "program/engine/worksheets.h"
#include "program/items/depreciation.h"
#include "program/items/pages/forms/TQ16_01.h"
#include "program/items/rentalschedule.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQ16_01 final : public TQ16_01Form {
 public:
  using TQ16_01Form::TQ16_01Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(1702);
      return;
    }
    DeleteItemMoveOn(kItem20Fields, kItem21Page);
    RollUpWorksheets(rental::kRentalKind);
    for (int kind = depreciation::kFirstRentalKind; kind <= depreciation::kLastRentalKind; ++kind)
      RollUpWorksheets(kind);
  }

 private:
  // The rental totals, the schedules' set and the sets of depreciation kinds
  // 180 to 199.
  static constexpr int kItem20Fields[] = {195, 196, 197, 198, 199, 755, 931, 932, 933, 934, 935, 936, 937,
                                          938, 939, 940, 941, 942, 943, 944, 945, 946, 947, 948, 949, 950};
  static constexpr int kItem21Page = 1801;
};

MORVANE_PAGE(TQ16_01)
