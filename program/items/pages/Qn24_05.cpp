// Item D4: the self-education expenses of category A, general expenses.

#include "program/items/pages/forms/TQ24_05.h"
#include "program/items/pages/selfeducationpages.h"

class TQ24_05 final : public selfeducation::TCategoryPage<TQ24_05Form, 0> {
 public:
  using TCategoryPage::TCategoryPage;
};

MORVANE_PAGE(TQ24_05)
