// Item 13: the personal services income rules apply; the details and the
// deductions follow.

#include "program/items/pages/forms/TQPSI_10.h"

class TQPSI_10 final : public TQPSI_10Form {
 public:
  using TQPSI_10Form::TQPSI_10Form;
};

MORVANE_PAGE(TQPSI_10)
