// Item 13, the employment test: the answer is kept in check 827.

#include "program/items/pages/forms/TQPSI_07.h"
#include "program/items/pages/psipages.h"

class TQPSI_07 final : public TPsiTestPage<TQPSI_07Form, 827> {
 public:
  using TPsiTestPage::TPsiTestPage;
};

MORVANE_PAGE(TQPSI_07)
