// Item D12, personal superannuation contributions: may the taxpayer claim?
// Yes goes on to the fund's agreement; No deletes the item (asking first when
// it holds data) and goes on to item D13 whatever the answer.

#include "program/items/pages/forms/TQ28_01.h"
#include "program/items/superdeduction.h"
#include "program/shell/pagepattern.h"

class TQ28_01 final : public TQ28_01Form {
 public:
  using TQ28_01Form::TQ28_01Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      SetFieldChecked(kD12MayClaimField);
      PostShowPage(4802);
      return;
    }
    DeleteItemMoveOn(kD12Fields, kD12NextItemPage);
  }
};

MORVANE_PAGE(TQ28_01)
