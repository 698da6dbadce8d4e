// The opening of item 17: how CGT events are found and that the capital
// gains tax schedule is completed from the answers. Next goes on.

#include "program/capitalgains/pages/forms/TQCGT_01.h"

class TQCGT_01 final : public TQCGT_01Form {
 public:
  using TQCGT_01Form::TQCGT_01Form;
};

MORVANE_PAGE(TQCGT_01)
