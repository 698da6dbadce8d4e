// Item D11, the deductible amount of the undeducted purchase price of a
// foreign pension or annuity. Yes shows the item 19 rows to fill in, or,
// without item 19 income, clears the amount and explains why there is
// nothing to claim. No deletes the amount (asking first when it holds one;
// the prices typed into the item 19 rows stay) and goes on to D12 whatever
// the answer.

#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ31_03.h"
#include "program/shell/pagepattern.h"

class TQ31_03 final : public TQ31_03Form {
 public:
  using TQ31_03Form::TQ31_03Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (!AnsweredYes(Sender)) {
      DeleteItemMoveOn(kD11Fields, 4801);
      return;
    }
    if (GetFieldVal(items::kPurchasedPensions, false) < 0.01L) {
      ClearField(items::kD11AmountField);
      PostShowPage(4703);
      return;
    }
    PostShowPage(4702);
  }

 private:
  static constexpr int kD11Fields[] = {items::kD11AmountField};
};

MORVANE_PAGE(TQ31_03)
