// Step 7 of the claim: income support, rent assistance or a low family
// income. Yes deletes the claim's data (asked when there is some) and leaves
// the claim.

#include "program/familybenefit/pages/forms/TQFTB_03.h"
#include "program/familybenefit/pages/leavingquestion.h"

class TQFTB_03 final : public TLeavingQuestionPage<TQFTB_03Form, 8> {
 public:
  using TLeavingQuestionPage::TLeavingQuestionPage;
};

MORVANE_PAGE(TQFTB_03)
