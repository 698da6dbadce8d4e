// Item D9: the expenses of managing tax affairs, one row each (list 461).
// When the page goes (its table already stored), the rounded total becomes
// the item's amount and the return's totals are worked out again.

#include "platform/vcl/stringtable.h"
#include "program/engine/extended.h"
#include "program/engine/fieldstore.h"
#include "program/engine/recalc.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ32_02.h"
#include "program/shell/pagepattern.h"

class TQ32_02 final : public TQ32_02Form {
 public:
  using TQ32_02Form::TQ32_02Form;

  // The column hints, by the numbers the grid's columns give.
  void FormCreate(TObject*) override {
    RegisterStringResource(46101, "Enter a description for the Cost of Managing Tax Affairs deduction being claimed.");
    RegisterStringResource(46102, "Enter the amount of Cost of Managing Tax Affairs deduction being claimed.");
  }
  void FormDestroy(TObject*) override {
    StoreOwnFields();
    RecalculateTotals();
  }
  void StoreOwnFields() override { SetFieldVal(items::kD9AmountField, RoundWhole(XGrid1->ColumnTotal(1)), true); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }
};

MORVANE_PAGE(TQ32_02)
