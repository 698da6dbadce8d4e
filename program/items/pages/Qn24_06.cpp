// Item D4: the self-education expenses of category B, depreciation on items of equipment.

#include "program/items/pages/forms/TQ24_06.h"
#include "program/items/pages/selfeducationpages.h"

class TQ24_06 final : public selfeducation::TCategoryPage<TQ24_06Form, 1> {
 public:
  using TCategoryPage::TCategoryPage;
};

MORVANE_PAGE(TQ24_06)
