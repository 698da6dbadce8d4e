// Item D7, gifts or donations. Yes goes to the table of gifts; No deletes
// the item (asking first when it holds data) and goes on to D8 whatever the
// answer.

#include "program/items/pages/forms/TQ30_01.h"
#include "program/shell/pagepattern.h"

class TQ30_01 final : public TQ30_01Form {
 public:
  using TQ30_01Form::TQ30_01Form;

  void Loaded() override {
    TQ30_01Form::Loaded();
    ShowStopSign(Image1);
  }

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(4302);
      return;
    }
    DeleteItemMoveOn(kD7Fields, 4401);
  }
  void Image1Click(TObject*) override { ShowImageHelp(Image1); }

 private:
  static constexpr int kD7Fields[] = {459, 90};
};

MORVANE_PAGE(TQ30_01)
