// Medicare levy: half levy for category 1 and 2 days without a full exemption; spouse for the full year, with the
// family-agreement days.

#include "program/items/pages/forms/TQ48_06.h"
#include "program/items/pages/medicarepages.h"

class TQ48_06 final : public medicare::THalfLevyPage<TQ48_06Form> {
 public:
  using THalfLevyPage::THalfLevyPage;
};

MORVANE_PAGE(TQ48_06)
