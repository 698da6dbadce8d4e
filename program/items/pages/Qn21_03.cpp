// Work related car expenses, method 1: cents per kilometre, one car a row
// (list 554). The page works the claim out as the table changes; Next goes
// on to the next method chosen, or to the travel expenses.

#include "program/items/carexpenses.h"
#include "program/items/fields.h"
#include "program/items/pages/carpages.h"
#include "program/items/pages/forms/TQ21_03.h"
#include "program/shell/pagepattern.h"

class TQ21_03 final : public carpages::TMethodTablePage<TQ21_03Form, 1> {
 public:
  using TMethodTablePage::TMethodTablePage;

  // The engine capacity is a category: 1, 2 or 3.
  void XGrid1KeyPress(TObject*, char& Key) override {
    if (XGrid1->Col() == kCapacityCol && Key != '1' && Key != '2' && Key != '3' && Key != '\b') Key = 0;
  }

 private:
  static constexpr int kCapacityCol = 3;

  void WorkOutClaim() override {
    TCarRows rows = carpages::GridRows(XGrid1);
    const long double claim = CentsPerKilometreClaim(rows);
    carpages::PutCorrectedCells(XGrid1, rows);
    carpages::ShowClaim(ClaimLbl, items::kCarMethod1Claim, claim);
  }
};

MORVANE_PAGE(TQ21_03)
