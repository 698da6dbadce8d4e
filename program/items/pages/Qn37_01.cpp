// Base amount: a sole parent, or special circumstances? No clears the sole
// parent's facts and component.

#include "program/items/pages/forms/TQ37_01.h"
#include "program/items/pages/zonepages.h"

class TQ37_01 final : public TQ37_01Form {
 public:
  using TQ37_01Form::TQ37_01Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(6133);
      return;
    }
    for (const int field : {478, 479, 101}) ClearField(field);
    PostShowPage(6135);
  }
};

MORVANE_PAGE(TQ37_01)
