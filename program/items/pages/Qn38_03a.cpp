// Zone tax offset: the days in each zone, which must add up to the remote
// days of field 486 + 487 (this year and last year), at most 365.

#include "program/items/pages/forms/TQ38_03a.h"
#include "program/items/pages/zonepages.h"

class TQ38_03a final : public zone::TZoneDaysPage<TQ38_03aForm> {
 public:
  using TZoneDaysPage::TZoneDaysPage;

 protected:
  int Limit() const override { return zone::FieldDays(486) + zone::FieldDays(487); }
};

MORVANE_PAGE(TQ38_03a)
