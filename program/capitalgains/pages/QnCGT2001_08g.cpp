// A category's introduction to its asset worksheets: the Sections that
// follow. Next goes on to Section 1.

#include "program/capitalgains/pages/forms/TQCGT_08g.h"

class TQCGT_08g final : public TQCGT_08gForm {
 public:
  using TQCGT_08gForm::TQCGT_08gForm;
};

MORVANE_PAGE(TQCGT_08g)
