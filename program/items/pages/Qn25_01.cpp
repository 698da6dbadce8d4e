// Item D5, other work related expenses, first part: duties and debits tax.
// Yes goes on to their table; No deletes them (asking first when they hold
// data), makes the item's amount what the other deductions come to (left
// unrounded here, as the next recalculation rounds it) and goes on to the
// other deductions whatever the answer.

#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ25_01.h"
#include "program/shell/pagepattern.h"

class TQ25_01 final : public TQ25_01Form {
 public:
  using TQ25_01Form::TQ25_01Form;

  void Loaded() override {
    TQ25_01Form::Loaded();
    ShowStopSign(Image1);
  }

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(4002);
      return;
    }
    DeleteItemMoveOn(kDutyFields, 4003);
    SetFieldVal(items::kD5AmountField, GetFieldVal(items::kOtherTotalField, false), true);
  }
  void Image1Click(TObject*) override { ShowImageHelp(Image1); }

 private:
  static constexpr int kDutyFields[] = {452, 590};
};

MORVANE_PAGE(TQ25_01)
