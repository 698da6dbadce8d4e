// Medicare levy: half levy for category 1 and 2 days without a full exemption; no spouse.

#include "program/items/pages/forms/TQ48_06d.h"
#include "program/items/pages/medicarepages.h"

class TQ48_06d final : public medicare::THalfLevyPage<TQ48_06dForm> {
 public:
  using THalfLevyPage::THalfLevyPage;
};

MORVANE_PAGE(TQ48_06d)
