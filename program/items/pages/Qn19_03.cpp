// Item 22: no category of other income was chosen. Yes goes back to the
// choice; No leaves the item as No to other income does.

#include "program/items/pages/forms/TQ19_03.h"
#include "program/items/pages/otherincomepages.h"

class TQ19_03 final : public TQ19_03Form {
 public:
  using TQ19_03Form::TQ19_03Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(PageIndexOf(CurSection, CurStep - 1));
      return;
    }
    otherincome::NoOtherIncome();
  }
};

MORVANE_PAGE(TQ19_03)
