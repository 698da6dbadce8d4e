// A category's introduction to its asset worksheets: the Sections that
// follow. Next goes on to Section 1.

#include "program/capitalgains/pages/forms/TQCGT_08h.h"

class TQCGT_08h final : public TQCGT_08hForm {
 public:
  using TQCGT_08hForm::TQCGT_08hForm;
};

MORVANE_PAGE(TQCGT_08h)
