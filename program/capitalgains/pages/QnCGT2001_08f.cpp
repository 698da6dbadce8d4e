// A category's introduction to its asset worksheets: the Sections that
// follow. Next goes on to Section 1.

#include "program/capitalgains/pages/forms/TQCGT_08f.h"

class TQCGT_08f final : public TQCGT_08fForm {
 public:
  using TQCGT_08fForm::TQCGT_08fForm;
};

MORVANE_PAGE(TQCGT_08f)
