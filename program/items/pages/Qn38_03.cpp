// Zone tax offset: the days in each zone, which must add up to the remote
// days of field 486 + 427 (this year and the first year of the continuous period), at most 365.

#include "program/items/pages/forms/TQ38_03.h"
#include "program/items/pages/zonepages.h"

class TQ38_03 final : public zone::TZoneDaysPage<TQ38_03Form> {
 public:
  using TZoneDaysPage::TZoneDaysPage;

 protected:
  int Limit() const override { return zone::FieldDays(486) + zone::FieldDays(427); }
};

MORVANE_PAGE(TQ38_03)
