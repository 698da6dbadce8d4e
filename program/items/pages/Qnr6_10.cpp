// Item T4: was a premium paid, by the taxpayer or the employer for them, for
// an appropriate private health insurance policy? No clears the item (asked)
// and goes on to the other tax offsets either way.

#include "program/items/fields.h"
#include "program/items/healthrebate.h"
#include "program/items/pages/forms/TQR6_10.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQR6_10 final : public TQR6_10Form {
 public:
  using TQR6_10Form::TQR6_10Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(5802);
      return;
    }
    DeleteItemMoveOn(health_rebate::kItemFields, items::kOtherOffsetsPage);
  }
};

MORVANE_PAGE(TQR6_10)
