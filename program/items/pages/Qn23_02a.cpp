// Item D3: laundry expenses explained, with when they need written
// evidence. Next goes on to the clothing table.

#include "program/items/pages/forms/TQ23_02a.h"

class TQ23_02a final : public TQ23_02aForm {
 public:
  using TQ23_02aForm::TQ23_02aForm;
};

MORVANE_PAGE(TQ23_02a)
