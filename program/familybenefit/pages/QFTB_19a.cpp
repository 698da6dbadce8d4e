// Step 45 of the claim: the current person's capitalised maintenance
// per payer and period. The grid's table is the claimant's (1260) or the
// current spouse's row's (728), set when the page is created.

#include "program/familybenefit/pages/forms/TQFTB_19a.h"
#include "program/familybenefit/pages/maintenancegrid.h"

class TQFTB_19a final : public ftb::TPersonMaintenancePage<TQFTB_19aForm, 1260, 728> {
 public:
  using TPersonMaintenancePage::TPersonMaintenancePage;
};

MORVANE_PAGE(TQFTB_19a)
