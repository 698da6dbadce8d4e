// Zone tax offset: the remote area allowance received. The overseas forces
// questions follow when that offset is chosen too, else the base amount.

#include "program/items/pages/forms/TQ38_06.h"
#include "program/items/pages/zonepages.h"

class TQ38_06 final : public TQ38_06Form {
 public:
  using TQ38_06Form::TQ38_06Form;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ38_06::NextClick); }

 private:
  void NextClick(TObject*) { MoveToPage(OverseasForcesChosen ? 6112 : 6114); }
};

MORVANE_PAGE(TQ38_06)
