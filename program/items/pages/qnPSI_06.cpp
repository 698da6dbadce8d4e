// Item 13, the unrelated clients test: the answer is kept in check 826.

#include "program/items/pages/forms/TQPSI_06.h"
#include "program/items/pages/psipages.h"

class TQPSI_06 final : public TPsiTestPage<TQPSI_06Form, 826> {
 public:
  using TPsiTestPage::TPsiTestPage;
};

MORVANE_PAGE(TQPSI_06)
