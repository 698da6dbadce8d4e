// Item 6: the pensioner tax offset is worked out automatically; Next goes on
// to item 7.

#include "program/items/pages/forms/TQ02_05.h"

class TQ02_05 final : public TQ02_05Form {
 public:
  using TQ02_05Form::TQ02_05Form;
};

MORVANE_PAGE(TQ02_05)
