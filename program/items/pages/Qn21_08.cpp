// Work related car expenses: the logbook method explained. Next goes on to its
// table.

#include "program/items/pages/forms/TQ21_08.h"

class TQ21_08 final : public TQ21_08Form {
 public:
  using TQ21_08Form::TQ21_08Form;
};

MORVANE_PAGE(TQ21_08)
