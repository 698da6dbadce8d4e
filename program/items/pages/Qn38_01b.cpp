// Zone tax offset: the days in a remote area in the first tax year of the
// continuous period; with this year's they must reach 183, and at most 184
// of them may come from the first year.

#include "program/items/pages/forms/TQ38_01b.h"
#include "program/items/pages/zonepages.h"

class TQ38_01b final : public TQ38_01bForm {
 public:
  using TQ38_01bForm::TQ38_01bForm;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ38_01b::NextClick); }

 private:
  void NextClick(TObject*) {
    const int days = zone::Days(TaxEdit1->NumValue());
    MoveToPage(days <= 184 && days + zone::FieldDays(486) >= 183 ? 6106 : 6107);
  }
};

MORVANE_PAGE(TQ38_01b)
