// Item D3, work related uniform or clothing expenses: Yes goes on to the
// laundry question; No deletes the item (asking first when it holds data)
// and goes on to the self-education expenses whatever the answer.

#include "program/items/pages/forms/TQ23_01.h"
#include "program/shell/pagepattern.h"

class TQ23_01 final : public TQ23_01Form {
 public:
  using TQ23_01Form::TQ23_01Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(3802);
      return;
    }
    DeleteItemMoveOn(kClothingFields, 3901);
  }

 private:
  static constexpr int kClothingFields[] = {84, 85, 450};
};

MORVANE_PAGE(TQ23_01)
