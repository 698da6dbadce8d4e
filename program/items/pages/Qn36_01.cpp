// Dependant tax offsets: did you have a dependent spouse? No clears the
// spouse's part (asked) and, when it was cleared, records that there was no
// spouse; the child-housekeeper question follows either way.

#include "program/engine/recalc.h"
#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ36_01.h"

class TQ36_01 final : public TQ36_01Form {
 public:
  using TQ36_01Form::TQ36_01Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      dependants::SetStatus(dependants::kSpouseStatus, 1);
      PostShowPage(5303);
    } else if (DeleteItemReadResult(kSpouseOffsetFields, 5311)) {
      dependants::SetStatus(dependants::kSpouseStatus, 6);
    }
    RecalculateTotals();
  }

 private:
  static constexpr int kSpouseOffsetFields[] = {273, 464, 465, 467, 468, 469};
};

MORVANE_PAGE(TQ36_01)
