// Spouse details: the spouse's taxable income and the other spouse amounts
// of the return, for a last check.

#include "program/items/pages/forms/TSpouseScr2.h"

class TSpouseScr2 final : public TSpouseScr2Form {
 public:
  using TSpouseScr2Form::TSpouseScr2Form;
};

MORVANE_PAGE(TSpouseScr2)
