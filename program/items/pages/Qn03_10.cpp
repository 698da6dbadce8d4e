// Item 2: allowances, earnings, tips, director's fees and other income from
// working. No clears the item (asked) and goes on to item 4 either way.

#include "program/items/pages/forms/TQ03_10.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQ03_10 final : public TQ03_10Form {
 public:
  using TQ03_10Form::TQ03_10Form;

  void Loaded() override {
    TQ03_10Form::Loaded();
    ShowStopSign(Image1);
  }

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void Image1Click(TObject*) override { Application->HelpContext(Image1->Tag); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(602);
      return;
    }
    DeleteItemMoveOn(kItem2Fields, 701);
  }

 private:
  static constexpr int kItem2Fields[] = {405, 55, 56};
};

MORVANE_PAGE(TQ03_10)
