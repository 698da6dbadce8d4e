// Item T5: were contributions made to a superannuation fund or a retirement
// savings account for a spouse with low income? The page marks the offset as
// chosen when it opens; No clears the item (asked) and goes on to the next
// chosen offset either way.

#include "program/items/pages/forms/TQr6_01.h"
#include "program/items/pages/otheroffsetpages.h"

class TQr6_01 final : public TQr6_01Form {
 public:
  using TQr6_01Form::TQr6_01Form;

  void FormShow(TObject*) override {
    other_offsets::MarkChosen(other_offsets::kSpouseSuperBit);
    ShowYesNoQuestion(this);
  }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(6002);
      return;
    }
    DeleteItemMoveOn(kSpouseSuperItemFields, NextOtherOffsetPage(other_offsets::kSpouseSuperItem));
  }

 private:
  static constexpr int kSpouseSuperItemFields[] = {218, 219, 856};
};

MORVANE_PAGE(TQr6_01)
