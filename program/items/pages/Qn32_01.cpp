// Item D9, the cost of managing tax affairs. Yes goes to the table of
// expenses; No deletes the item (asking first when it holds data) and goes
// on to D10 whatever the answer.

#include "program/items/pages/forms/TQ32_01.h"
#include "program/shell/pagepattern.h"

class TQ32_01 final : public TQ32_01Form {
 public:
  using TQ32_01Form::TQ32_01Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(4502);
      return;
    }
    DeleteItemMoveOn(kD9Fields, 4601);
  }

 private:
  static constexpr int kD9Fields[] = {93, 461};
};

MORVANE_PAGE(TQ32_01)
