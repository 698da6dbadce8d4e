// Item D4, work related self-education expenses: Yes goes on to the choice
// of categories; No forgets the categories chosen, deletes the item (asking
// first when it holds data) and goes on to the other work related expenses
// whatever the answer.

#include <algorithm>
#include <iterator>

#include "program/items/pages/forms/TQ24_01.h"
#include "program/shell/pagepattern.h"

class TQ24_01 final : public TQ24_01Form {
 public:
  using TQ24_01Form::TQ24_01Form;

  void Loaded() override {
    TQ24_01Form::Loaded();
    ShowStopSign(Image1);
  }

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(3902);
      return;
    }
    std::fill(std::begin(SelfEducationCategories), std::end(SelfEducationCategories), false);
    DeleteItemMoveOn(kSelfEducationFields, 4001);
  }
  void Image1Click(TObject*) override { ShowImageHelp(Image1); }

 private:
  static constexpr int kSelfEducationFields[] = {86, 87, 564, 565, 566, 567, 568, 569, 570, 571, 572, 573};
};

MORVANE_PAGE(TQ24_01)
