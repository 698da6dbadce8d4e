// Zone tax offset: the days in a remote area in the 2001 tax year. The page
// marks the zone offset as chosen. No day: not eligible; 183 days or more:
// the zone days of this year; fewer: the year before is asked.

#include "program/items/pages/forms/TQ38_01.h"
#include "program/items/pages/zonepages.h"

class TQ38_01 final : public TQ38_01Form {
 public:
  using TQ38_01Form::TQ38_01Form;

  void FormShow(TObject*) override {
    zone::SetChosenBit(zone::kZoneBit);
    PageNextHook = TChildFormEvent(this, &TQ38_01::NextClick);
  }

 private:
  void NextClick(TObject*) {
    const int days = zone::Days(TaxEdit1->NumValue());
    if (days >= 1 && days <= 182) {
      MoveToPage(6102);
      return;
    }
    ClearField(487);
    ClearField(427);
    MoveToPage(days == 0 ? 6107 : 6110);
  }
};

MORVANE_PAGE(TQ38_01)
