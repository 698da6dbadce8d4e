// Item 18: the controlled foreign companies, one a row (list 839; only the
// amount needs the name). The total attributed income is written whenever
// the page is left, going back too.

#include "program/items/pages/forms/TQ14_04.h"
#include "program/shell/pagepattern.h"

class TQ14_04 final : public TQ14_04Form {
 public:
  using TQ14_04Form::TQ14_04Form;

  void FormShow(TObject*) override { PageLeaveCheck = TPageLeaveCheckEvent(this, &TQ14_04::StoreTotals); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override {
    DescriptionRuleAmountOnly(XGrid1, col, row, kAttributedIncomeCol);
  }

 private:
  static constexpr int kAttributedIncomeCol = 1;

  static constexpr TColumnTotal kTotals[] = {{1, 180}};

  // Never keeps the page.
  void StoreTotals(TObject*, bool&) { StoreColumnTotals(XGrid1, kTotals, false); }
};

MORVANE_PAGE(TQ14_04)
