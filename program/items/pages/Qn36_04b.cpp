// Housekeeper tax offset: were you entitled to FTB Part B during the
// housekeeper period? No: no FTB days, and the offset follows.

#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ36_04b.h"

class TQ36_04b final : public TQ36_04bForm {
 public:
  using TQ36_04bForm::TQ36_04bForm;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(5328);
      return;
    }
    ClearField(829);
    PostShowPage(5331);
  }
};

MORVANE_PAGE(TQ36_04b)
