// Child-housekeeper tax offset: were you entitled to FTB Part B during the
// child-housekeeper period? No: no FTB days, and the offset follows.

#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ36_04a.h"

class TQ36_04a final : public TQ36_04aForm {
 public:
  using TQ36_04aForm::TQ36_04aForm;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(5316);
      return;
    }
    ClearField(816);
    PostShowPage(5320);
  }
};

MORVANE_PAGE(TQ36_04a)
