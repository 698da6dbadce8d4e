// Item 14: the initial year and later year 13 month prepaid expenses.

#include "program/items/pages/forms/TQ11_11.h"

class TQ11_11 final : public TQ11_11Form {
 public:
  using TQ11_11Form::TQ11_11Form;
};

MORVANE_PAGE(TQ11_11)
