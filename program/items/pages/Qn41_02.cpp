// Item T2: in prison for the whole year? Yes is not eligible; No goes on to
// the spouse's details.

#include "program/items/fields.h"
#include "program/items/pages/forms/TQ41_02.h"
#include "program/items/senioroffset.h"
#include "program/shell/pagepattern.h"

class TQ41_02 final : public TQ41_02Form {
 public:
  using TQ41_02Form::TQ41_02Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      senior::MarkNotEligible();
      PostShowPage(items::kNotEligiblePage);
      return;
    }
    senior::MarkEligibleSoFar();
    PostShowPage(5604);
  }
};

MORVANE_PAGE(TQ41_02)
