// Zone or overseas forces tax offset: the components of the base amount,
// asked in turn on the pages that follow.

#include "program/items/pages/forms/TQ38_04a.h"

class TQ38_04a final : public TQ38_04aForm {
 public:
  using TQ38_04aForm::TQ38_04aForm;
};

MORVANE_PAGE(TQ38_04a)
