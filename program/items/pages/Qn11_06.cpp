// Item 14: the reconciliation of business income and expenses. The totals
// of income and expenses come from the recalculation; the reconciliation
// items are typed, the adjustments with their sign, and the net income or
// loss of each kind follows every change.

#include <string>

#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/engine/recalc.h"
#include "program/items/pages/forms/TQ11_06.h"

class TQ11_06 final : public TQ11_06Form {
 public:
  using TQ11_06Form::TQ11_06Form;

  void FormShow(TObject*) override;
  void AmountChange(TObject*) override { ShowNet(); }

 private:
  static std::string WholeDollars(long double value) { return FloatToStrF(value, ffFixed, 18, 0); }

  void ShowNet();
};

// The totals are worked out once the frame has placed the page.
void TQ11_06::FormShow(TObject*) {
  if (PlacedInFrame()) RecalculateTotals();
  IncomePP->SetNumValue(GetFieldVal(299, false));
  IncomeNPP->SetNumValue(GetFieldVal(300, false));
  ExpensesPP->SetNumValue(GetFieldVal(349, false));
  ExpensesNPP->SetNumValue(GetFieldVal(350, false));
  ShowNet();
}

// Income less expenses less the other deductions; both reconciliation
// adjustments are added.
void TQ11_06::ShowNet() {
  if (NetNPP == nullptr) return;  // still being read
  const long double primary = IncomePP->NumValue() - ExpensesPP->NumValue() -
                              (TaxEdit352->NumValue() + TaxEdit355->NumValue() + TaxEdit358->NumValue()) +
                              TaxEdit361->NumValue() + TaxEdit374->NumValue();
  const long double nonPrimary = IncomeNPP->NumValue() - ExpensesNPP->NumValue() -
                                 (TaxEdit353->NumValue() + TaxEdit356->NumValue() + TaxEdit359->NumValue()) +
                                 TaxEdit362->NumValue() + TaxEdit375->NumValue();
  NetPP->SetCaption(WholeDollars(primary));
  NetNPP->SetCaption(WholeDollars(nonPrimary));
}

MORVANE_PAGE(TQ11_06)
