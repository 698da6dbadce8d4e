// Item 10: gross interest. No clears the item (asked) and goes on to item 11
// either way.

#include "program/items/pages/forms/TQ09_01.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQ09_01 final : public TQ09_01Form {
 public:
  using TQ09_01Form::TQ09_01Form;

  void Loaded() override {
    TQ09_01Form::Loaded();
    ShowStopSign(Image1);
  }

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void Image1Click(TObject*) override { ShowImageHelp(Image1); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(1502);
      return;
    }
    DeleteItemMoveOn(kItem10Fields, 1601);
  }

 private:
  static constexpr int kItem10Fields[] = {73, 74, 409};
};

MORVANE_PAGE(TQ09_01)
