// A category's introduction to its asset worksheets: the Sections that
// follow. Next goes on to Section 1.

#include "program/capitalgains/pages/forms/TQCGT_08i.h"

class TQCGT_08i final : public TQCGT_08iForm {
 public:
  using TQCGT_08iForm::TQCGT_08iForm;
};

MORVANE_PAGE(TQCGT_08i)
