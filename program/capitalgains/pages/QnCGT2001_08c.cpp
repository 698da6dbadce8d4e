// A category's introduction to its asset worksheets: the Sections that
// follow. Next goes on to Section 1.

#include "program/capitalgains/pages/forms/TQCGT_08c.h"

class TQCGT_08c final : public TQCGT_08cForm {
 public:
  using TQCGT_08cForm::TQCGT_08cForm;
};

MORVANE_PAGE(TQCGT_08c)
