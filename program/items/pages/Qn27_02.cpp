// Item D10: the film industry deductions, one row each (list 510). When the
// page goes (its table already stored), the total, not rounded, becomes the
// item's amount.

#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQ27_02.h"
#include "program/shell/pagepattern.h"

class TQ27_02 final : public TQ27_02Form {
 public:
  using TQ27_02Form::TQ27_02Form;

  void FormDestroy(TObject*) override { StoreOwnFields(); }

  void StoreOwnFields() override { StoreColumnTotals(XGrid1, kTotals, true); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }

 private:
  static constexpr TColumnTotal kTotals[] = {{1, 210}};
};

MORVANE_PAGE(TQ27_02)
