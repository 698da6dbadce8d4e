// Work related car expenses: the 12 per cent of original value method
// explained. Next goes on to its table.

#include "program/items/pages/forms/TQ21_04.h"

class TQ21_04 final : public TQ21_04Form {
 public:
  using TQ21_04Form::TQ21_04Form;
};

MORVANE_PAGE(TQ21_04)
