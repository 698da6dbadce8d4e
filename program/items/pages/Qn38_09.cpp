// Zone or overseas forces tax offset: the offset worked out from the zone and overseas days and the base amount (field
// 220); Next leaves the item for the next chosen other offset.

#include "program/engine/offsetcalc.h"
#include "program/items/fields.h"
#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ38_09.h"
#include "program/items/pages/zonepages.h"

class TQ38_09 final : public TQ38_09Form {
 public:
  using TQ38_09Form::TQ38_09Form;

  void FormShow(TObject*) override {
    CalcZoneOffset();
    dependants::ShowWholeDollars(Label1, items::kZoneOffsetField);
    PageNextHook = TChildFormEvent(this, &TQ38_09::NextClick);
  }

 private:
  void NextClick(TObject*) { MoveToPage(NextOtherOffsetPage(zone::kRouterStart)); }
};

MORVANE_PAGE(TQ38_09)
