// Zone tax offset: entitled to it for the 2000 tax year? Yes: not eligible
// now; No: the zone days over both years.

#include "program/items/pages/forms/TQ38_02.h"
#include "program/items/pages/zonepages.h"

class TQ38_02 final : public TQ38_02Form {
 public:
  using TQ38_02Form::TQ38_02Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    ClearField(427);
    PostShowPage(AnsweredYes(Sender) ? 6107 : 6109);
  }
};

MORVANE_PAGE(TQ38_02)
