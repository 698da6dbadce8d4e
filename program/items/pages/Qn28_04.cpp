// Item D12: has the fund agreed in writing to the amount claimed? Yes goes on
// to the situations that allow the claim; No clears the item without asking
// and explains that no deduction is allowed.

#include "program/items/pages/forms/TQ28_04.h"
#include "program/items/superdeduction.h"
#include "program/shell/pagepattern.h"

class TQ28_04 final : public TQ28_04Form {
 public:
  using TQ28_04Form::TQ28_04Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      SetFieldChecked(kD12MayClaimField);
      PostShowPage(4803);
      return;
    }
    ClearD12Item();
    PostShowPage(4805);
  }
};

MORVANE_PAGE(TQ28_04)
