// Item 12, partnerships and trusts: whether the user had a share of income,
// a loss or credits from a partnership or a trust. No clears the whole item
// (asked) and goes on to the next income category either way.

#include "program/items/pages/forms/TQ10_01.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQ10_01 final : public TQ10_01Form {
 public:
  using TQ10_01Form::TQ10_01Form;

  void Loaded() override {
    TQ10_01Form::Loaded();
    ShowStopSign(Image1);
  }

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void Image1Click(TObject*) override { ShowImageHelp(Image1); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(2002);
      return;
    }
    DeleteItemMoveOn(kItem12Fields, 2101);
  }

 private:
  static constexpr int kItem12Fields[] = {146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156,
                                          158, 159, 160, 410, 419, 420, 421, 422, 820, 821, 822,
                                          823, 894, 895, 896, 898, 899, 900, 903, 905, 906, 907};
};

MORVANE_PAGE(TQ10_01)
