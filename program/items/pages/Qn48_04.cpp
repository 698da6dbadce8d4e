// Medicare levy: full exemption for days in categories 1 and 2; spouse for the full year.

#include "program/items/pages/forms/TQ48_04.h"
#include "program/items/pages/medicarepages.h"

class TQ48_04 final : public medicare::TFullExemptionPage<TQ48_04Form> {
 public:
  using TFullExemptionPage::TFullExemptionPage;
};

MORVANE_PAGE(TQ48_04)
