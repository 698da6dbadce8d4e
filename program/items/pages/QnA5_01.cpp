// Item A3, family trust distribution tax: was the taxpayer given anything on
// which the tax has been paid? Yes goes on to the amounts; No deletes the
// item (asking first when it holds data) and goes on to item A4 whatever the
// answer.

#include "program/items/pages/forms/TQA5_01.h"
#include "program/shell/pagepattern.h"

class TQA5_01 final : public TQA5_01Form {
 public:
  using TQA5_01Form::TQA5_01Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(7002);
      return;
    }
    DeleteItemMoveOn(kItemA3Fields, 7101);
  }

 private:
  static constexpr int kItemA3Fields[] = {107, 129, 130};
};

MORVANE_PAGE(TQA5_01)
