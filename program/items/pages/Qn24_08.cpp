// Item D4: the self-education expenses of category D, car expenses.

#include "program/items/pages/forms/TQ24_08.h"
#include "program/items/pages/selfeducationpages.h"

class TQ24_08 final : public selfeducation::TCategoryPage<TQ24_08Form, 3> {
 public:
  using TCategoryPage::TCategoryPage;
};

MORVANE_PAGE(TQ24_08)
