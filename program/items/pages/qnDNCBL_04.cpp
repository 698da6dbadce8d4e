// Item 15: the special rules for losses from business activities carried on
// in partnership.

#include "program/items/pages/forms/TQDNCBL_04.h"

class TQDNCBL_04 final : public TQDNCBL_04Form {
 public:
  using TQDNCBL_04Form::TQDNCBL_04Form;
};

MORVANE_PAGE(TQDNCBL_04)
