// Item T5: the conditions of the offset. No goes on to the next chosen
// offset and clears the contributions, the offset and the spouse's
// assessable income without asking.

#include "program/items/pages/forms/TQr6_02.h"
#include "program/items/pages/otheroffsetpages.h"

class TQr6_02 final : public TQr6_02Form {
 public:
  using TQr6_02Form::TQr6_02Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(6003);
      return;
    }
    PostShowPage(NextOtherOffsetPage(other_offsets::kSpouseSuperItem));
    for (int field : {218, 219, 856}) ClearField(field);
  }
};

MORVANE_PAGE(TQr6_02)
