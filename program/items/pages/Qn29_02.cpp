// Item D6: the interest and dividend deductions, one row each (list 830).
// Next stores the rounded total as the item's amount and goes on to D7.

#include "program/engine/extended.h"
#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ29_02.h"
#include "program/shell/pagepattern.h"

class TQ29_02 final : public TQ29_02Form {
 public:
  using TQ29_02Form::TQ29_02Form;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ29_02::NextClick); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }

 private:
  void StoreOwnFields() override { SetFieldVal(items::kD6AmountField, RoundWhole(XGrid1->ColumnTotal(1)), true); }
  void NextClick(TObject*) {
    StoreOwnFields();
    MoveToPage(4301);
  }
};

MORVANE_PAGE(TQ29_02)
