// Work related car expenses: the one-third of actual expenses method
// explained. Next goes on to its table.

#include "program/items/pages/forms/TQ21_06.h"

class TQ21_06 final : public TQ21_06Form {
 public:
  using TQ21_06Form::TQ21_06Form;
};

MORVANE_PAGE(TQ21_06)
