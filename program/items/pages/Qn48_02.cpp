// Medicare levy reduction: the number of dependent children or students.

#include "program/items/pages/forms/TQ48_02.h"

class TQ48_02 final : public TQ48_02Form {
 public:
  using TQ48_02Form::TQ48_02Form;
};

MORVANE_PAGE(TQ48_02)
