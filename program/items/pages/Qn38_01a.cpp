// Zone tax offset: the days in a remote area in the 2000 tax year. A whole
// year leads to the continuous-period question; with the days of this year
// they must reach 183, and at most 184 of them may come from last year.

#include "program/items/pages/forms/TQ38_01a.h"
#include "program/items/pages/zonepages.h"

class TQ38_01a final : public TQ38_01aForm {
 public:
  using TQ38_01aForm::TQ38_01aForm;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ38_01a::NextClick); }

 private:
  void NextClick(TObject*) {
    const int days = zone::Days(TaxEdit1->NumValue());
    if (days == 366) {
      MoveToPage(6104);
      return;
    }
    if (days >= 1 && days <= 184 && days + zone::FieldDays(486) >= 183) {
      MoveToPage(6103);
      return;
    }
    ClearField(427);
    MoveToPage(6107);
  }
};

MORVANE_PAGE(TQ38_01a)
