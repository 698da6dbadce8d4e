// Items 1 and 3: the payment summaries needed, and how long to keep them.

#include "program/items/pages/forms/TQ03_01.h"
#include "program/shell/pagepattern.h"

class TQ03_01 final : public TQ03_01Form {
 public:
  using TQ03_01Form::TQ03_01Form;

  void Loaded() override {
    TQ03_01Form::Loaded();
    ShowStopSign(Image1);
  }

  void Image1Click(TObject*) override { Application->HelpContext(Image1->Tag); }
};

MORVANE_PAGE(TQ03_01)
