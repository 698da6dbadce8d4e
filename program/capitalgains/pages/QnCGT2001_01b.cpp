// The four steps of item 17. Next goes on.

#include "program/capitalgains/pages/forms/TQCGT_01b.h"

class TQCGT_01b final : public TQCGT_01bForm {
 public:
  using TQCGT_01bForm::TQCGT_01bForm;
};

MORVANE_PAGE(TQCGT_01b)
