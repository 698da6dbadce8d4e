// Medicare levy: full exemption for days in categories 5 or 6 only.

#include "program/items/fields.h"
#include "program/items/pages/forms/TQ48_05a.h"
#include "program/items/pages/medicarepages.h"

class TQ48_05a final : public medicare::TCategoryFiveSixPage<TQ48_05aForm> {
 public:
  using TCategoryFiveSixPage::TCategoryFiveSixPage;

 protected:
  void StoreTotals() override {
    SetFieldVal(items::kWorkingValueField, medicare::Days(521) + medicare::Days(522), false);
  }
};

MORVANE_PAGE(TQ48_05a)
