// Item 19: the assessable foreign employment income, one employer a row
// (list 444). When the page goes, the income, the foreign tax and the
// deductible expenses are written and the item's labels are worked out
// again.

#include "program/items/pages/foreignpages.h"
#include "program/items/pages/forms/TQ15_16.h"

class TQ15_16 final : public TQ15_16Form {
 public:
  using TQ15_16Form::TQ15_16Form;

  void FormDestroy(TObject*) override { StoreOwnFields(); }

  void StoreOwnFields() override { foreignpages::StoreForeignTotals(XGrid1, kTotals); }
  void XGrid1Click(TObject*) override { SelectColumnHelp(HelpLbl, XGrid1->Col(), 0); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }

 private:
  static constexpr TColumnTotal kTotals[] = {{1, 437}, {3, 439}, {2, 964}};
};

MORVANE_PAGE(TQ15_16)
