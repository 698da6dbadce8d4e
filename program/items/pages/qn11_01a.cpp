// Item 14: the booklets and leaflets that the item may need. A plain page.

#include "program/items/pages/forms/TQ11_01a.h"

class TQ11_01a final : public TQ11_01aForm {
 public:
  using TQ11_01aForm::TQ11_01aForm;
};

MORVANE_PAGE(TQ11_01a)
