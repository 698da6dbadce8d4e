// Item 19: whether the user received other foreign income or has a foreign
// tax credit on it. No clears the other foreign income (asked, moving on
// regardless) and goes on to the foreign assets question; both answers work
// the item's labels out again.

#include "program/items/pages/foreignpages.h"
#include "program/items/pages/forms/TQ15_21.h"

class TQ15_21 final : public TQ15_21Form {
 public:
  using TQ15_21Form::TQ15_21Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender))
      MoveByAnswer(Sender, 1, 0);
    else
      DeleteItemMoveOn(kOtherIncomeFields, foreignpages::kForeignAssetsPage);
    ForeignIncomeTotals();
  }

 private:
  static constexpr int kOtherIncomeFields[] = {443, 843, 844, 845, 861, 862, 863, 864, 865, 866,
                                               867, 868, 494, 495, 493, 965, 966, 967, 968};
};

MORVANE_PAGE(TQ15_21)
