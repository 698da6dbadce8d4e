// Item D2, work related travel expenses: Yes goes on to the table; No
// deletes the item (asking first when it holds data) and goes on to the
// clothing expenses whatever the answer.

#include "program/items/pages/forms/TQ22_01.h"
#include "program/shell/pagepattern.h"

class TQ22_01 final : public TQ22_01Form {
 public:
  using TQ22_01Form::TQ22_01Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(3702);
      return;
    }
    DeleteItemMoveOn(kTravelFields, 3801);
  }

 private:
  static constexpr int kTravelFields[] = {83, 449};
};

MORVANE_PAGE(TQ22_01)
