// Item D5: the amount claimed for other work related deductions, as worked
// out. Next goes on to the deductions hub.

#include "program/items/pages/forms/TQ25_05.h"

class TQ25_05 final : public TQ25_05Form {
 public:
  using TQ25_05Form::TQ25_05Form;
};

MORVANE_PAGE(TQ25_05)
