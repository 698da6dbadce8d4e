// Overseas forces tax offset: not eligible. With zone days enough for the
// zone offset the base amount follows, else the item is left.

#include "program/items/pages/forms/TQ38_08.h"
#include "program/items/pages/zonepages.h"

class TQ38_08 final : public TQ38_08Form {
 public:
  using TQ38_08Form::TQ38_08Form;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ38_08::NextClick); }

 private:
  void NextClick(TObject*) {
    const int zoneDays = zone::Days(GetFieldVal(488, true) + GetFieldVal(489, true) + GetFieldVal(490, true));
    MoveToPage(zoneDays >= 183 ? 6114 : NextOtherOffsetPage(zone::kRouterStart));
  }
};

MORVANE_PAGE(TQ38_08)
