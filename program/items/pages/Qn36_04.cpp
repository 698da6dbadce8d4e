// Spouse tax offset: were you or your spouse entitled to family tax benefit
// Part B during the spouse period? No: no FTB days, and the offset is claimed.

#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ36_04.h"

class TQ36_04 final : public TQ36_04Form {
 public:
  using TQ36_04Form::TQ36_04Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(5307);
      return;
    }
    ClearField(465);
    dependants::SetStatus(dependants::kSpouseStatus, 1);
    PostShowPage(5310);
  }
};

MORVANE_PAGE(TQ36_04)
