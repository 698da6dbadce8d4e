// Item 9: reportable fringe benefits amounts. No clears the item (asked) and
// goes on to the income hub either way.

#include "program/items/pages/forms/TQ08_01.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQ08_01 final : public TQ08_01Form {
 public:
  using TQ08_01Form::TQ08_01Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(902);
      return;
    }
    DeleteItemMoveOn(kItem9Fields, 1001);
  }

 private:
  static constexpr int kItem9Fields[] = {126, 403};
};

MORVANE_PAGE(TQ08_01)
