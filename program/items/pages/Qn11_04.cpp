// Item 14: business income, primary production (PP) and non-primary
// production (NPP). The gross payments come from the payment summaries; the
// government industry payments and the other income table are typed; the
// profit on sale of depreciable assets comes from the depreciation
// worksheets. The totals follow every change.

#include <array>
#include <string>

#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ11_04.h"
#include "program/shell/pagepattern.h"
#include "program/shell/xgrid.h"

class TQ11_04 final : public TQ11_04Form {
 public:
  using TQ11_04Form::TQ11_04Form;

  void FormShow(TObject*) override { ShowTotals(); }
  void FormDestroy(TObject*) override { StoreOwnFields(); }
  void StoreOwnFields() override { StoreColumnTotals(XGrid1, kOtherIncomeTotals, false); }
  void AmountChange(TObject*) override { ShowTotals(); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override {
    DescriptionRule(XGrid1, col, row);
    ShowTotals();
  }

 private:
  static constexpr int kIncomePrimaryCol = 1;
  static constexpr int kIncomeNonPrimaryCol = 3;
  static constexpr TColumnTotal kOtherIncomeTotals[] = {{kIncomePrimaryCol, 497}, {kIncomeNonPrimaryCol, 498}};

  static std::string Whole(long double value) { return FloatToStrF(value, ffFixed, 18, 0); }

  void ShowTotals();
};

void TQ11_04::ShowTotals() {
  if (XGrid1 == nullptr || ProfitLbl == nullptr) return;  // still being read
  const long double primaryProfit = GetFieldVal(items::kPrimaryProfit, false);
  const long double nonPrimaryProfit = GetFieldVal(items::kNonPrimaryProfit, false);
  long double primary = primaryProfit + XGrid1->ColumnTotal(kIncomePrimaryCol);
  for (TTaxEdit* edit : {TaxEdit285, TaxEdit288, TaxEdit593, TaxEdit291}) primary += edit->NumValue();
  long double nonPrimary = nonPrimaryProfit + XGrid1->ColumnTotal(kIncomeNonPrimaryCol);
  for (TTaxEdit* edit : {TaxEdit286, TaxEdit289, TaxEdit594, TaxEdit293}) nonPrimary += edit->NumValue();
  TotalPP->SetCaption(Whole(primary));
  TotalNPP->SetCaption(Whole(nonPrimary));
  ProfitLbl->SetVisible(primaryProfit > 0 || nonPrimaryProfit > 0);
}

MORVANE_PAGE(TQ11_04)
