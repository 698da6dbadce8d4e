// Bankruptcy: a payment made on a debt whose capital loss was denied because
// of the bankruptcy, one payment a worksheet. The amount paid is the loss;
// it decides whether the event goes to the choice table.

#include "program/capitalgains/pages/forms/TQCGT_30.h"
#include "program/capitalgains/pages/specialeventpage.h"

class TQCGT_30 final : public TCgtNetAmountEventPage<TQCGT_30Form> {
 public:
  using TCgtNetAmountEventPage::TCgtNetAmountEventPage;
};

MORVANE_PAGE(TQCGT_30)
