// Item 16, farm management deposits or withdrawals, for primary producers:
// whether any were made. Yes needs primary production income or a loss shown
// at items 12 or 14 (without, the table and the net amount are cleared and
// page 2803 explains why); No clears the item (asked, moving on regardless)
// and goes on to the next income category.

#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ12_01.h"
#include "program/shell/pagepattern.h"

class TQ12_01 final : public TQ12_01Form {
 public:
  using TQ12_01Form::TQ12_01Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (!AnsweredYes(Sender)) {
      DeleteItemMoveOn(kItem16Fields, items::kNextCategoryPage);
      return;
    }
    bool shown = false;
    for (int field : kPrimaryProductionFields) shown = shown || !FieldEmpty(field);
    if (!shown)
      for (int field : kItem16Fields) ClearField(field);
    MoveByAnswer(Sender, shown ? 1 : 2, 0);
  }

 private:
  static constexpr int kItem16Fields[] = {167, 433};
  // Business net income, primary production (item 14), and the distributions
  // from partnerships and trusts (item 12).
  static constexpr int kPrimaryProductionFields[] = {163, 146, 147};
};

MORVANE_PAGE(TQ12_01)
