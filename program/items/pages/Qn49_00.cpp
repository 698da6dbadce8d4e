// The end of the Medicare levy section; Next goes on to the family tax
// benefit claim.

#include "program/items/pages/forms/TQ49_00.h"

class TQ49_00 final : public TQ49_00Form {
 public:
  using TQ49_00Form::TQ49_00Form;
};

MORVANE_PAGE(TQ49_00)
