// Zone tax offset: not eligible. The zone days and the allowance go; the
// overseas forces questions follow when that offset is chosen too, else the
// item is left without an offset.

#include "program/items/pages/forms/TQ38_02a.h"
#include "program/items/pages/zonepages.h"

class TQ38_02a final : public TQ38_02aForm {
 public:
  using TQ38_02aForm::TQ38_02aForm;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ38_02a::NextClick); }

 private:
  void NextClick(TObject*) {
    for (const int field : {488, 489, 490, 491}) ClearField(field);
    if (OverseasForcesChosen) {
      MoveToPage(6112);
      return;
    }
    ClearField(zone::kZoneOffsetField);
    MoveToPage(NextOtherOffsetPage(zone::kRouterStart));
  }
};

MORVANE_PAGE(TQ38_02a)
