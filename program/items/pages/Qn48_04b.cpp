// Medicare levy: full exemption for days in categories 1 and 2; no spouse: days without dependants or with every
// dependant exempt.

#include "program/items/pages/forms/TQ48_04b.h"
#include "program/items/pages/medicarepages.h"

class TQ48_04b final : public medicare::TFullExemptionPage<TQ48_04bForm> {
 public:
  using TFullExemptionPage::TFullExemptionPage;
};

MORVANE_PAGE(TQ48_04b)
