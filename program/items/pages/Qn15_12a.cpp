// Item 19: the foreign pensions and annuities with an undeducted purchase
// price, one a row (list 442; its hidden last column is the purchase price
// that item D11 works with). When the page goes, the gross amount, the
// foreign tax and the deductions are written and the item's labels are
// worked out again.

#include "program/items/pages/foreignpages.h"
#include "program/items/pages/forms/TQ15_12a.h"

class TQ15_12a final : public TQ15_12aForm {
 public:
  using TQ15_12aForm::TQ15_12aForm;

  void FormDestroy(TObject*) override { StoreOwnFields(); }

  void StoreOwnFields() override { foreignpages::StoreForeignTotals(XGrid1, kTotals); }
  void XGrid1Click(TObject*) override { SelectColumnHelp(HelpLbl, XGrid1->Col(), 0); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }

 private:
  static constexpr TColumnTotal kTotals[] = {{1, 835}, {3, 836}, {2, 837}};
};

MORVANE_PAGE(TQ15_12a)
