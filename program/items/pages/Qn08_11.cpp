// Item 8: personal services income attributed from a company, partnership or
// trust. No clears the item (asked) and goes on to item 9 either way.

#include "program/items/pages/forms/TQ08_11.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQ08_11 final : public TQ08_11Form {
 public:
  using TQ08_11Form::TQ08_11Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(802);
      return;
    }
    DeleteItemMoveOn(kItem8Fields, 901);
  }

 private:
  static constexpr int kItem8Fields[] = {102, 385, 386};
};

MORVANE_PAGE(TQ08_11)
