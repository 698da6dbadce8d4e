// Medicare levy: half levy for category 1 and 2 days without a full exemption; spouse for part of the year, with the
// family-agreement days.

#include "program/items/pages/forms/TQ48_06b.h"
#include "program/items/pages/medicarepages.h"

class TQ48_06b final : public medicare::THalfLevyPage<TQ48_06bForm> {
 public:
  using THalfLevyPage::THalfLevyPage;
};

MORVANE_PAGE(TQ48_06b)
