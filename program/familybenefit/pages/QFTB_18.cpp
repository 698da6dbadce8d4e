// Step 54 of the claim: the current dependant's capitalised maintenance (capital items given in lieu of maintenance),
// per recipient, payer and period. "Add Payer" adds a name to the payer list.

#include "program/familybenefit/pages/forms/TQFTB_18.h"
#include "program/familybenefit/pages/maintenancegrid.h"

class TQFTB_18 final : public ftb::TDependantMaintenancePage<TQFTB_18Form> {
 public:
  using TDependantMaintenancePage::TDependantMaintenancePage;

  void XGrid1EnterCell(TObject*, int Col, int) override { HelpLbl->SetCurrentSection(Col + 1); }
};

MORVANE_PAGE(TQFTB_18)
