// Base amount: dependent children or students during the year? No clears
// their table.

#include "program/items/pages/forms/TQ38_04.h"
#include "program/items/pages/zonepages.h"

class TQ38_04 final : public TQ38_04Form {
 public:
  using TQ38_04Form::TQ38_04Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(6116);
      return;
    }
    ClearField(492);
    PostShowPage(6117);
  }
};

MORVANE_PAGE(TQ38_04)
