// Item T3: no pension or annuity at item 7, so no offset on one: the offset
// (499) is cleared when the page is shown. Next goes on to item T4.

#include "program/engine/fieldstore.h"
#include "program/engine/recalc.h"
#include "program/items/annuityoffset.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ39_04b.h"
#include "program/shell/pagepattern.h"

class TQ39_04b final : public TQ39_04bForm {
 public:
  using TQ39_04bForm::TQ39_04bForm;

  void FormShow(TObject*) override {
    ClearField(annuity::kAnnuityOffsetField);
    PageNextHook = TChildFormEvent(this, &TQ39_04b::NextClick);
  }

 private:
  void NextClick(TObject*) {
    RecalculateTotals();
    MoveToPage(items::kAfterAnnuityOffsetPage);
  }
};

MORVANE_PAGE(TQ39_04b)
