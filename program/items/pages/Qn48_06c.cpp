// Medicare levy: half levy for category 1 and 2 days without a full exemption; spouse for part of the year.

#include "program/items/pages/forms/TQ48_06c.h"
#include "program/items/pages/medicarepages.h"

class TQ48_06c final : public medicare::THalfLevyPage<TQ48_06cForm> {
 public:
  using THalfLevyPage::THalfLevyPage;
};

MORVANE_PAGE(TQ48_06c)
