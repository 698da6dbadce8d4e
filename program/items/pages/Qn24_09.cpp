// Item D4: the self-education expenses of category E, expenses that cannot
// be claimed but reduce the $250 taken off category A.

#include "program/items/pages/forms/TQ24_09.h"
#include "program/items/pages/selfeducationpages.h"

class TQ24_09 final : public selfeducation::TCategoryPage<TQ24_09Form, 4> {
 public:
  using TCategoryPage::TCategoryPage;
};

MORVANE_PAGE(TQ24_09)
