// Item D8, the deductible amount of the undeducted purchase price of an
// Australian pension or annuity. Yes shows the item 7 rows to fill in, or,
// without item 7 income, clears the amount and the schedule and explains why
// there is nothing to claim. No deletes the amount and the schedule (asking
// first when they hold data) and, only when they went, the deductible
// amounts of the item 7 rows; it goes on to D9 whatever the answer.

#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ31_00.h"
#include "program/shell/pagepattern.h"

class TQ31_00 final : public TQ31_00Form {
 public:
  using TQ31_00Form::TQ31_00Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (!AnsweredYes(Sender)) {
      if (DeleteItemReadResult(kD8Fields, 4501)) ClearDeductibleAmounts();
      return;
    }
    if (GetFieldVal(items::kItem7Income, false) < 0.01L) {
      ClearField(items::kD8AmountField);
      ClearField(items::kD8ScheduleField);
      PostShowPage(4404);
      return;
    }
    PostShowPage(4402);
  }

 private:
  static constexpr int kD8Fields[] = {items::kD8AmountField, items::kD8ScheduleField};
  static constexpr int kDeductibleCell = 3;

  // Empties the deductible amount of every item 7 row that has a description.
  static void ClearDeductibleAmounts() {
    TStringList* list = GetFieldLst(items::kPensions);
    if (list == nullptr) return;
    for (int i = 0; i + kDeductibleCell < list->Count(); i += items::kPensionCells)
      if (!Trim(list->Strings(i)).empty()) list->Put(i + kDeductibleCell, "");
    SetFieldLst(items::kPensions, list);
  }
};

MORVANE_PAGE(TQ31_00)
