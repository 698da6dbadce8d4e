// Item 5: Commonwealth government allowances and payments. No clears the
// item (asked) and goes on to item 6 either way.

#include "program/items/pages/forms/TQ01_02.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQ01_02 final : public TQ01_02Form {
 public:
  using TQ01_02Form::TQ01_02Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(1102);
      return;
    }
    DeleteItemMoveOn(kItem5Fields, 1201);
  }

 private:
  static constexpr int kItem5Fields[] = {401, 64, 65};
};

MORVANE_PAGE(TQ01_02)
