// A category's introduction to its asset worksheets: the Sections that
// follow. Next goes on to Section 1.

#include "program/capitalgains/pages/forms/TQCGT_08a.h"

class TQCGT_08a final : public TQCGT_08aForm {
 public:
  using TQCGT_08aForm::TQCGT_08aForm;
};

MORVANE_PAGE(TQCGT_08a)
