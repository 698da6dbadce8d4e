// Zone tax offset: the days in each zone, which must add up to the remote
// days of field 486 (this year), at most 365.

#include "program/items/pages/forms/TQ38_03b.h"
#include "program/items/pages/zonepages.h"

class TQ38_03b final : public zone::TZoneDaysPage<TQ38_03bForm> {
 public:
  using TZoneDaysPage::TZoneDaysPage;

 protected:
  int Limit() const override { return zone::FieldDays(486); }
};

MORVANE_PAGE(TQ38_03b)
