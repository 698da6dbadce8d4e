// Item D7: the gifts and donations, one row each (list 459). Next stores the
// rounded total as the item's amount and goes on to D8.

#include "platform/vcl/stringtable.h"
#include "program/engine/extended.h"
#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ30_02.h"
#include "program/shell/pagepattern.h"

class TQ30_02 final : public TQ30_02Form {
 public:
  using TQ30_02Form::TQ30_02Form;

  // The column hints, by the numbers the grid's columns give.
  void FormCreate(TObject*) override {
    RegisterStringResource(45901, "Enter the name of the organisation to which you made the donation.");
    RegisterStringResource(45902, "Enter the amount of the donation. Do not show cents.");
  }
  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ30_02::NextClick); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }

 private:
  void StoreOwnFields() override { SetFieldVal(items::kD7AmountField, RoundWhole(XGrid1->ColumnTotal(1)), true); }
  void NextClick(TObject*) {
    StoreOwnFields();
    MoveToPage(4401);
  }
};

MORVANE_PAGE(TQ30_02)
