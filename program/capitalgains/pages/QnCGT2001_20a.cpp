// Section 6 of a real estate worksheet: the roll-over questions, the small
// business 15-year exemption, and the days of the ownership period in which
// the dwelling was not the main residence out of all its days. Next goes to
// the calculation.

#include "program/capitalgains/pages/forms/TQCGT_20a.h"
#include "program/capitalgains/pages/rolloverpage.h"

class TQCGT_20a final : public TRollOverPage<TQCGT_20aForm> {
 public:
  using TRollOverPage::TRollOverPage;

 protected:
  void MoreChecks(TLeaveCheck& check) override {
    const bool notMain = PResNoofDaysEdit1->NumValue() != 0;
    const bool total = PResNoofDaysEdit2->NumValue() != 0;
    if (check.Active() && notMain != total)
      check.Fault("If either principal residence fiel is present, then both must be completed.", PResNoofDaysEdit1);
  }
};

MORVANE_PAGE(TQCGT_20a)
