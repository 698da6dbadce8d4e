// Dependant tax offsets: did you have a housekeeper? No clears that part
// (asked) and, when it was cleared, records that there was none; item T8
// follows either way.

#include "program/engine/recalc.h"
#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ36_13a.h"

class TQ36_13a final : public TQ36_13aForm {
 public:
  using TQ36_13aForm::TQ36_13aForm;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(5322);
    } else if (DeleteItemReadResult(kHousekeeperOffsetFields, dependants::kParentOffsetPage)) {
      dependants::SetStatus(dependants::kHousekeeperStatus, 4);
    }
    RecalculateTotals();
  }

 private:
  static constexpr int kHousekeeperOffsetFields[] = {475, 476, 477, 553, 829};
};

MORVANE_PAGE(TQ36_13a)
