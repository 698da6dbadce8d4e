// Medicare levy: full exemption for days in categories 1 and 2; spouse for part of the year, with the days without
// dependants.

#include "program/items/pages/forms/TQ48_04a.h"
#include "program/items/pages/medicarepages.h"

class TQ48_04a final : public medicare::TFullExemptionPage<TQ48_04aForm> {
 public:
  using TFullExemptionPage::TFullExemptionPage;
};

MORVANE_PAGE(TQ48_04a)
