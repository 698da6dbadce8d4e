// Item T2: ten years of residence, or a residence exemption? Yes goes on to
// the prison question; No is not eligible.

#include "program/items/fields.h"
#include "program/items/pages/forms/TQ41_03.h"
#include "program/items/senioroffset.h"
#include "program/shell/pagepattern.h"

class TQ41_03 final : public TQ41_03Form {
 public:
  using TQ41_03Form::TQ41_03Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      senior::MarkEligibleSoFar();
      PostShowPage(5603);
      return;
    }
    senior::MarkNotEligible();
    PostShowPage(items::kNotEligiblePage);
  }
};

MORVANE_PAGE(TQ41_03)
