// Work related car expenses: the balancing adjustment on the car's disposal,
// a deduction (a loss, part of the item) or income (a profit, which goes to
// the other income item). Next stores both, sums the item up again and goes
// on to the travel expenses.

#include "program/engine/fieldstore.h"
#include "program/items/carexpenses.h"
#include "program/items/fields.h"
#include "program/items/pages/carpages.h"
#include "program/items/pages/forms/TQ21_12.h"
#include "program/shell/pagepattern.h"

class TQ21_12 final : public TQ21_12Form {
 public:
  using TQ21_12Form::TQ21_12Form;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ21_12::NextClick); }

 private:
  void StoreOwnFields() override {
    SetFieldVal(items::kCarDisposalLoss, DeductionEdit->NumValue(), true);
    SetFieldVal(items::kCarDisposalProfit, IncomeEdit->NumValue(), true);
    SummariseCarExpenses();
  }
  void NextClick(TObject*) {
    StoreOwnFields();
    MoveToPage(carpages::kTravelExpensesPage);
  }
};

MORVANE_PAGE(TQ21_12)
