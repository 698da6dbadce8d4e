// Dependant tax offsets: did you have a dependent child-housekeeper? No
// clears that part (asked) and, when it was cleared, records that there was
// none; the housekeeper question follows either way.

#include "program/engine/recalc.h"
#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ36_10.h"

class TQ36_10 final : public TQ36_10Form {
 public:
  using TQ36_10Form::TQ36_10Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      dependants::SetStatus(dependants::kChildHousekeeperStatus, 1);
      PostShowPage(5312);
    } else if (DeleteItemReadResult(kChildHousekeeperOffsetFields, 5321)) {
      dependants::SetStatus(dependants::kChildHousekeeperStatus, 4);
    }
    RecalculateTotals();
  }

 private:
  static constexpr int kChildHousekeeperOffsetFields[] = {470, 471, 472, 473, 816};
};

MORVANE_PAGE(TQ36_10)
