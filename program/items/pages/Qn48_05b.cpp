// Medicare levy: days in categories 3 or 4 and in categories 5 or 6.

#include "program/items/fields.h"
#include "program/items/pages/forms/TQ48_05b.h"
#include "program/items/pages/medicarepages.h"

class TQ48_05b final : public medicare::TCategoryFiveSixPage<TQ48_05bForm> {
 public:
  using TCategoryFiveSixPage::TCategoryFiveSixPage;

 protected:
  void StoreTotals() override {
    SetFieldVal(items::kWorkingValueField, medicare::Days(519) + medicare::Days(520), false);
    SetFieldVal(928, medicare::Days(521) + medicare::Days(522), false);
  }
};

MORVANE_PAGE(TQ48_05b)
