// Items 1 and 3: the payment summaries needed, and how long to keep them.

#include "program/items/pages/forms/TQ03_01.h"

class TQ03_01 final : public TQ03_01Form {
 public:
  using TQ03_01Form::TQ03_01Form;

  void Image1Click(TObject*) override { Application->HelpContext(Image1->Tag); }
};

MORVANE_PAGE(TQ03_01)
