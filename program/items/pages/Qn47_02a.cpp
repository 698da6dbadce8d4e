// Item A2: the tax-free threshold worked out from the month education
// stopped, the residency dates and the student income. Next goes on to item
// A3.

#include "platform/rtl/sysutils.h"
#include "program/items/pages/forms/TQ47_02a.h"
#include "program/items/partyearthreshold.h"

class TQ47_02a final : public TQ47_02aForm {
 public:
  using TQ47_02aForm::TQ47_02aForm;

  void FormShow(TObject*) override { ThresholdLbl->SetCaption(FloatToStrF(WorkOutA2Threshold(), ffCurrency, 8, 0)); }
};

MORVANE_PAGE(TQ47_02a)
