// Item L1, tax losses of earlier income years. Yes goes to the table of
// losses; No deletes the item (asking first when it holds data) and goes on
// to the tax offsets whatever the answer.

#include "program/items/pages/forms/TQ26_01.h"
#include "program/shell/pagepattern.h"

class TQ26_01 final : public TQ26_01Form {
 public:
  using TQ26_01Form::TQ26_01Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(5002);
      return;
    }
    DeleteItemMoveOn(kL1Fields, 5101);
  }

 private:
  static constexpr int kL1Fields[] = {208, 209, 516};
};

MORVANE_PAGE(TQ26_01)
