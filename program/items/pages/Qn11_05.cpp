// Item 14: business expenses, primary production (PP) and non-primary
// production (NPP), with the cost of sales and the totals following every
// change. The depreciation expenses are typed, or worked out asset by asset
// in the depreciation block of each kind, which the buttons "PP" and "NPP"
// and a right click on the depreciation edits open. Next goes on to the
// reconciliation.

#include <string>

#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/items/depreciation.h"
#include "program/items/pages/forms/TQ11_05.h"
#include "program/shell/neighbours.h"
#include "program/shell/pagepattern.h"
#include "program/shell/xgrid.h"

class TQ11_05 final : public TQ11_05Form {
 public:
  using TQ11_05Form::TQ11_05Form;

  void FormCreate(TObject*) override;
  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQ11_05::NextClick);
    ShowTotals();
  }
  void FormDestroy(TObject*) override { StoreOwnFields(); }
  void StoreOwnFields() override;
  void AmountChange(TObject*) override { ShowTotals(); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override {
    DescriptionRule(XGrid1, col, row);
    ShowTotals();
  }
  void PPButtonClick(TObject*) override {
    depreciation::EnterDepreciationBlock(TaxEdit336, depreciation::kPrimaryKind, kPrimaryBlockOffset);
  }
  void NPPButtonClick(TObject*) override {
    depreciation::EnterDepreciationBlock(TaxEdit337, depreciation::kNonPrimaryKind, kNonPrimaryBlockOffset);
  }
  void DepreciationMouseDown(TObject* Sender, TMouseButton Button, TShiftState, int, int) override;

 private:
  static constexpr int kExpensePrimaryCol = 1;
  static constexpr int kExpenseNonPrimaryCol = 3;
  static constexpr TColumnTotal kOtherExpenseTotals[] = {{kExpensePrimaryCol, 346}, {kExpenseNonPrimaryCol, 347}};
  static constexpr int kCostOfSalesField = 314;
  static constexpr int kReconciliationPage = 2626;
  // The block of the non-primary production kind starts eight steps after
  // that of the primary production kind.
  static constexpr int kPrimaryBlockOffset = 1;
  static constexpr int kNonPrimaryBlockOffset = 9;

  static std::string WholeText(long double value) { return FloatToStrF(value, ffFixed, 18, 0); }

  void NextClick(TObject*) { MoveToPage(kReconciliationPage); }
  void ShowTotals();
  long double CostOfSales(TTaxEdit* opening, TTaxEdit* purchases, TTaxEdit* closing) const {
    return opening->NumValue() + purchases->NumValue() - closing->NumValue();
  }
};

void TQ11_05::FormCreate(TObject*) {
  CurrentDepreciationKind = 0;
  RollUpWorksheets(depreciation::kPrimaryKind);
  RollUpWorksheets(depreciation::kNonPrimaryKind);
  // Depreciation from the worksheets is not typed over.
  TaxEdit336->ReadOnly = PrimaryDepreciationEntered;
  TaxEdit337->ReadOnly = NonPrimaryDepreciationEntered;
}

void TQ11_05::DepreciationMouseDown(TObject* Sender, TMouseButton Button, TShiftState, int, int) {
  if (Button != mbRight) return;
  if (Sender == TaxEdit336)
    PPButtonClick(Sender);
  else if (Sender == TaxEdit337)
    NPPButtonClick(Sender);
}

void TQ11_05::ShowTotals() {
  if (XGrid1 == nullptr || TotalNPP == nullptr) return;  // still being read
  const long double primaryCost = CostOfSales(TaxEdit302, TaxEdit305, TaxEdit308);
  const long double nonPrimaryCost = CostOfSales(TaxEdit303, TaxEdit306, TaxEdit309);
  long double primary = primaryCost + XGrid1->ColumnTotal(kExpensePrimaryCol);
  for (TTaxEdit* edit : {TaxEdit315, TaxEdit318, TaxEdit321, TaxEdit324, TaxEdit327, TaxEdit330, TaxEdit333, TaxEdit336,
                         TaxEdit339, TaxEdit343})
    primary += edit->NumValue();
  long double nonPrimary = nonPrimaryCost + XGrid1->ColumnTotal(kExpenseNonPrimaryCol);
  for (TTaxEdit* edit : {TaxEdit316, TaxEdit319, TaxEdit322, TaxEdit325, TaxEdit328, TaxEdit331, TaxEdit334, TaxEdit337,
                         TaxEdit340, TaxEdit344})
    nonPrimary += edit->NumValue();
  CostPP->SetCaption(WholeText(primaryCost));
  CostNPP->SetCaption(WholeText(nonPrimaryCost));
  TotalPP->SetCaption(WholeText(primary));
  TotalNPP->SetCaption(WholeText(nonPrimary));
}

void TQ11_05::StoreOwnFields() {
  SetFieldVal(kCostOfSalesField,
              CostOfSales(TaxEdit302, TaxEdit305, TaxEdit308) + CostOfSales(TaxEdit303, TaxEdit306, TaxEdit309), false);
  StoreColumnTotals(XGrid1, kOtherExpenseTotals, false);
}

MORVANE_PAGE(TQ11_05)
