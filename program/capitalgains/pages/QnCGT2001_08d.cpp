// A category's introduction to its asset worksheets: the Sections that
// follow. Next goes on to Section 1.

#include "program/capitalgains/pages/forms/TQCGT_08d.h"

class TQCGT_08d final : public TQCGT_08dForm {
 public:
  using TQCGT_08dForm::TQCGT_08dForm;
};

MORVANE_PAGE(TQCGT_08d)
