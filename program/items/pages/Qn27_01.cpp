// Item D10, Australian film industry incentives. Yes goes to the table; No
// deletes the item (asking first when it holds data) and goes on to D11
// whatever the answer.

#include "program/items/pages/forms/TQ27_01.h"
#include "program/shell/pagepattern.h"

class TQ27_01 final : public TQ27_01Form {
 public:
  using TQ27_01Form::TQ27_01Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(4602);
      return;
    }
    DeleteItemMoveOn(kD10Fields, 4701);
  }

 private:
  static constexpr int kD10Fields[] = {210, 510};
};

MORVANE_PAGE(TQ27_01)
