// Item 11: dividends. No clears the item (asked) and goes on to item 20
// either way.

#include "program/items/pages/forms/TQ17_01.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQ17_01 final : public TQ17_01Form {
 public:
  using TQ17_01Form::TQ17_01Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(1602);
      return;
    }
    DeleteItemMoveOn(kItem11Fields, 1701);
  }

 private:
  static constexpr int kItem11Fields[] = {75, 76, 77, 78, 508};
};

MORVANE_PAGE(TQ17_01)
