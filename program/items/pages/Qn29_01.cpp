// Item D6, interest and dividend deductions. Yes goes to the table, or first
// to the question of a nil income when no interest or dividends are shown
// (entered-zero markers count as none here, so the question comes back on a
// later visit); No deletes the item (asking first when it holds data) and
// goes on to D7 whatever the answer.

#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ29_01.h"
#include "program/shell/pagepattern.h"

class TQ29_01 final : public TQ29_01Form {
 public:
  using TQ29_01Form::TQ29_01Form;

  void Loaded() override {
    TQ29_01Form::Loaded();
    ShowStopSign(Image1);
  }

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (!AnsweredYes(Sender)) {
      DeleteItemMoveOn(kD6Fields, 4301);
      return;
    }
    const long double income =
        GetFieldVal(items::kInterest, false) + GetFieldVal(kDividends[0], false) + GetFieldVal(kDividends[1], false);
    PostShowPage(income < kNoIncome ? 4202 : 4203);
  }
  void Image1Click(TObject*) override { ShowImageHelp(Image1); }

 private:
  static constexpr int kD6Fields[] = {89, 830};
  static constexpr int kDividends[] = {75, 76};
  static constexpr long double kNoIncome = 0.012L;
};

MORVANE_PAGE(TQ29_01)
