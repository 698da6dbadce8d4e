// Item 21: bonuses from life insurance companies and friendly societies. No
// clears the item (asked) and goes on to the income hub either way.

#include "program/items/pages/forms/TQ18_01.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQ18_01 final : public TQ18_01Form {
 public:
  using TQ18_01Form::TQ18_01Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(PageIndexOf(CurSection, CurStep + 1));
      return;
    }
    DeleteItemMoveOn(kItem21Fields, PageIndexOf(CurSection + 1, 1));
  }

 private:
  static constexpr int kItem21Fields[] = {428, 429, 431, 540, 200, 201};
};

MORVANE_PAGE(TQ18_01)
