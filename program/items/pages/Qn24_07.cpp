// Item D4: the self-education expenses of category C, repairs to items of equipment.

#include "program/items/pages/forms/TQ24_07.h"
#include "program/items/pages/selfeducationpages.h"

class TQ24_07 final : public selfeducation::TCategoryPage<TQ24_07Form, 2> {
 public:
  using TCategoryPage::TCategoryPage;
};

MORVANE_PAGE(TQ24_07)
