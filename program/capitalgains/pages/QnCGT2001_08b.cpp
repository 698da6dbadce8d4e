// A category's introduction to its asset worksheets: the Sections that
// follow. Next goes on to Section 1.

#include "program/capitalgains/pages/forms/TQCGT_08b.h"

class TQCGT_08b final : public TQCGT_08bForm {
 public:
  using TQCGT_08bForm::TQCGT_08bForm;
};

MORVANE_PAGE(TQCGT_08b)
