// Item 7: other Australian pensions and annuities. No clears the item
// (asked) and goes on to the income hub either way.

#include "program/items/pages/forms/TQ06_01.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQ06_01 final : public TQ06_01Form {
 public:
  using TQ06_01Form::TQ06_01Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(1302);
      return;
    }
    DeleteItemMoveOn(kItem7Fields, 1401);
  }

 private:
  static constexpr int kItem7Fields[] = {69, 70, 71, 92, 408, 499, 541};
};

MORVANE_PAGE(TQ06_01)
