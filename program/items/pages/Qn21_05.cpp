// Work related car expenses, method 2: 12 per cent of original value, one car
// a row (list 556). The page works the claim out as the table changes, and
// tells when a cost price above the largest one was cut to it; Next goes on
// to the next method chosen, or to the travel expenses.

#include <string>
#include <vector>

#include "platform/vcl/dialogs.h"
#include "program/items/carexpenses.h"
#include "program/items/fields.h"
#include "program/items/pages/carpages.h"
#include "program/items/pages/forms/TQ21_05.h"
#include "program/shell/pagepattern.h"

class TQ21_05 final : public carpages::TMethodTablePage<TQ21_05Form, 2> {
 public:
  using TMethodTablePage::TMethodTablePage;

 private:
  void WorkOutClaim() override {
    TCarRows rows = carpages::GridRows(XGrid1);
    std::vector<int> capped;
    const long double claim = OriginalValueClaim(rows, &capped);
    carpages::PutCorrectedCells(XGrid1, rows);
    for (std::size_t i = 0; i < capped.size(); ++i)
      MessageDlg(kCostPriceMessage + std::to_string(kMaxCarCostPrice), mtInformation, TMsgDlgButtons{mbOK}, 0);
    carpages::ShowClaim(ClaimLbl, items::kCarMethod2Claim, claim);
  }
};

MORVANE_PAGE(TQ21_05)
