// A category's introduction to its asset worksheets: the Sections that
// follow. Next goes on to Section 1.

#include "program/capitalgains/pages/forms/TQCGT_08e.h"

class TQCGT_08e final : public TQCGT_08eForm {
 public:
  using TQCGT_08eForm::TQCGT_08eForm;
};

MORVANE_PAGE(TQCGT_08e)
