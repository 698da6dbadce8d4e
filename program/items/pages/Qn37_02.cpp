// Base amount: the lowest SNI of the children or students in sole care. An
// SNI above $1,785 means no sole parent component.

#include "program/items/pages/forms/TQ37_02.h"
#include "program/items/pages/zonepages.h"

class TQ37_02 final : public TQ37_02Form {
 public:
  using TQ37_02Form::TQ37_02Form;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ37_02::NextClick); }

 private:
  void NextClick(TObject*) {
    if (TaxEdit1->NumValue() > 1785) {
      ClearField(479);
      ClearField(101);
      MoveToPage(6137);
      return;
    }
    MoveToPage(6134);
  }
};

MORVANE_PAGE(TQ37_02)
