// Item C1, credit for interest on early payments: did the taxpayer pay tax
// or a debt more than 14 days early? Yes goes on to the table of payments;
// No deletes the item (asking first when it holds data) and goes on to item
// A1 whatever the answer.

#include "program/items/earlypayments.h"
#include "program/items/pages/forms/TQ45_01.h"
#include "program/shell/pagepattern.h"

class TQ45_01 final : public TQ45_01Form {
 public:
  using TQ45_01Form::TQ45_01Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(6702);
      return;
    }
    DeleteItemMoveOn(kC1Fields, kC1NextItemPage);
  }
};

MORVANE_PAGE(TQ45_01)
