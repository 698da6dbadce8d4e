// Item 2: the allowances and other work income, one row each (list 405).
// Next writes the gross received and tax withheld totals.

#include "platform/vcl/stringtable.h"
#include "program/items/pages/forms/TQ03_11.h"
#include "program/shell/pagepattern.h"

class TQ03_11 final : public TQ03_11Form {
 public:
  using TQ03_11Form::TQ03_11Form;

  // The column hints, by the numbers the grid's columns give.
  void FormCreate(TObject*) override {
    RegisterStringResource(40501, "Enter the name of the employer or details of the allowance received.");
    RegisterStringResource(40502, "Enter the gross amount received. Show this amount in whole dollars only.");
    RegisterStringResource(40503,
                           "Enter the amount of tax instalment deductions or income tax credit vouchers purchased. "
                           "Enter this amount as dollars and cents.");
  }
  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ03_11::NextClick); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }

 private:
  static constexpr TColumnTotal kTotals[] = {{1, 56}, {2, 55}};

  void StoreOwnFields() override { StoreColumnTotals(XGrid1, kTotals, false); }
  void NextClick(TObject*) {
    StoreOwnFields();
    ++CurStep;
  }
};

MORVANE_PAGE(TQ03_11)
