// Zone tax offset: entitled to it in the first tax year? Yes: not eligible
// now; No: the zone days over this year and the first.

#include "program/items/pages/forms/TQ38_02c.h"
#include "program/items/pages/zonepages.h"

class TQ38_02c final : public TQ38_02cForm {
 public:
  using TQ38_02cForm::TQ38_02cForm;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override { PostShowPage(AnsweredYes(Sender) ? 6107 : 6108); }
};

MORVANE_PAGE(TQ38_02c)
