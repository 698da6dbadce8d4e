// Item 19: the foreign pensions and annuities that never had an undeducted
// purchase price, one a row (list 441). When the page goes, the gross amount,
// the foreign tax and the deductions are written and the item's labels are
// worked out again.

#include "program/items/pages/foreignpages.h"
#include "program/items/pages/forms/TQ15_12.h"

class TQ15_12 final : public TQ15_12Form {
 public:
  using TQ15_12Form::TQ15_12Form;

  void FormDestroy(TObject*) override { StoreOwnFields(); }

  void StoreOwnFields() override { foreignpages::StoreForeignTotals(XGrid1, kTotals); }
  void XGrid1Click(TObject*) override { SelectColumnHelp(HelpLbl, XGrid1->Col(), 0); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }

 private:
  static constexpr TColumnTotal kTotals[] = {{1, 434}, {3, 435}, {2, 436}};
};

MORVANE_PAGE(TQ15_12)
