// Item 6: Commonwealth government pensions and allowances. No clears the
// item (asked) and goes on to item 7 either way.

#include "program/items/pages/forms/TQ02_01.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQ02_01 final : public TQ02_01Form {
 public:
  using TQ02_01Form::TQ02_01Form;

  void Loaded() override {
    TQ02_01Form::Loaded();
    ShowStopSign(Image1);
  }

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void Image1Click(TObject*) override { ShowImageHelp(Image1); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(1202);
      return;
    }
    DeleteItemMoveOn(kItem6Fields, 1301);
  }

 private:
  static constexpr int kItem6Fields[] = {66, 67, 68, 271, 272, 402, 411};
};

MORVANE_PAGE(TQ02_01)
