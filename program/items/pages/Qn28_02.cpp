// Item D12: does one of the situations that allow the deduction apply? Yes
// goes on to the table of contributions; No clears the item without asking
// and explains that no deduction is allowed.

#include "program/items/pages/forms/TQ28_02.h"
#include "program/items/superdeduction.h"
#include "program/shell/pagepattern.h"

class TQ28_02 final : public TQ28_02Form {
 public:
  using TQ28_02Form::TQ28_02Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      SetFieldChecked(kD12MayClaimField);
      PostShowPage(4804);
      return;
    }
    ClearD12Item();
    PostShowPage(4805);
  }
};

MORVANE_PAGE(TQ28_02)
