// Item D6 without interest or dividend income: Yes puts entered zeros into
// the gross interest and the dividends (when they still add up to less than
// a cent), so that the deductions are claimed against a nil income, and goes
// to the table; No clears the table and its amount without asking and goes
// on to D7.

#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ29_02a.h"
#include "program/shell/pagepattern.h"

class TQ29_02a final : public TQ29_02aForm {
 public:
  using TQ29_02aForm::TQ29_02aForm;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (!AnsweredYes(Sender)) {
      ClearField(items::kD6TableField);
      ClearField(items::kD6AmountField);
      PostShowPage(4301);
      return;
    }
    const long double income = GetFieldVal(items::kInterest, false) + GetFieldVal(items::kUnfrankedDividends, false) +
                               GetFieldVal(items::kFrankedDividends, false);
    if (income < kNilIncome) {
      SetFieldVal(items::kUnfrankedDividends, EnteredZero, true);
      SetFieldVal(items::kInterest, EnteredZero, true);
    }
    PostShowPage(4203);
  }

 private:
  static constexpr long double kNilIncome = 0.01L;
};

MORVANE_PAGE(TQ29_02a)
