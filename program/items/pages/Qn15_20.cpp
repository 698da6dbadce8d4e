// Item 19: the exempt lump sums and exempt foreign employment income, one a
// row (list 807; only the amount needs the description). When the page goes,
// the exempt total is written and the item's labels are worked out again.

#include "program/items/pages/foreignpages.h"
#include "program/items/pages/forms/TQ15_20.h"

class TQ15_20 final : public TQ15_20Form {
 public:
  using TQ15_20Form::TQ15_20Form;

  void FormDestroy(TObject*) override { StoreOwnFields(); }

  void StoreOwnFields() override { foreignpages::StoreForeignTotals(XGrid1, kTotals); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override {
    DescriptionRuleAmountOnly(XGrid1, col, row, kLumpSumAmountCol);
  }

 private:
  static constexpr int kLumpSumAmountCol = 1;

  static constexpr TColumnTotal kTotals[] = {{1, 417}};
};

MORVANE_PAGE(TQ15_20)
