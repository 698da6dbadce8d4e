// Step 5 of the claim: FTB already claimed in full for the whole year
// elsewhere. Yes deletes the claim's data (asked when there is some) and
// leaves the claim.

#include "program/familybenefit/pages/forms/TQFTB_02.h"
#include "program/familybenefit/pages/leavingquestion.h"

class TQFTB_02 final : public TLeavingQuestionPage<TQFTB_02Form, 6> {
 public:
  using TLeavingQuestionPage::TLeavingQuestionPage;
};

MORVANE_PAGE(TQFTB_02)
