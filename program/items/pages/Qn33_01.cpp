// Item D13, other deductions. Yes goes to the table of deductions; No
// deletes the item (asking first when it holds data) and goes on to L1
// whatever the answer.

#include "program/items/pages/forms/TQ33_01.h"
#include "program/shell/pagepattern.h"

class TQ33_01 final : public TQ33_01Form {
 public:
  using TQ33_01Form::TQ33_01Form;

  void Loaded() override {
    TQ33_01Form::Loaded();
    ShowStopSign(Image1);
  }

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(4902);
      return;
    }
    DeleteItemMoveOn(kD13Fields, 5001);
  }
  void Image1Click(TObject*) override { ShowImageHelp(Image1); }

 private:
  static constexpr int kD13Fields[] = {462, 215, 216, 217};
};

MORVANE_PAGE(TQ33_01)
