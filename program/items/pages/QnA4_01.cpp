// Item A4, ultimate beneficiary non-disclosure tax: did the taxpayer receive
// a distribution on which the trustee was liable for it? Yes goes on to the
// amounts; No deletes the item (asking first when it holds data) and goes on
// to the Medicare levy whatever the answer.

#include "program/items/pages/forms/TQA4_01.h"
#include "program/shell/pagepattern.h"

class TQA4_01 final : public TQA4_01Form {
 public:
  using TQA4_01Form::TQA4_01Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(7102);
      return;
    }
    DeleteItemMoveOn(kItemFields, 7201);
  }

 private:
  static constexpr int kItemFields[] = {128, 144, 145};
};

MORVANE_PAGE(TQA4_01)
