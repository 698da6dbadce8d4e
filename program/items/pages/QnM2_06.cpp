// Medicare levy surcharge: the income was below the threshold, so no
// surcharge. No page of the item leads here; it is shown only by its page
// index. Next recalculates and leaves the item.

#include "program/engine/recalc.h"
#include "program/items/pages/forms/TQM2_06.h"
#include "program/shell/pagepattern.h"

class TQM2_06 final : public TQM2_06Form {
 public:
  using TQM2_06Form::TQM2_06Form;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQM2_06::NextClick); }

 private:
  void NextClick(TObject*) {
    RecalculateTotals();
    MoveToPage(7401);
  }
};

MORVANE_PAGE(TQM2_06)
