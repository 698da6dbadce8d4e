// Item 19: whether the user received any foreign source income. No clears
// the item (asked, moving on regardless), works its labels out again and
// goes on to the foreign assets question.

#include "program/items/pages/foreignpages.h"
#include "program/items/pages/forms/TQ15_09.h"

class TQ15_09 final : public TQ15_09Form {
 public:
  using TQ15_09Form::TQ15_09Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      MoveByAnswer(Sender, 1, 0);
      return;
    }
    DeleteItemMoveOn(foreignpages::kItem19Fields, foreignpages::kForeignAssetsPage);
    ForeignIncomeTotals();
  }
};

MORVANE_PAGE(TQ15_09)
