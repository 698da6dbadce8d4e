// Item 5: the allowances and payments, one row each (list 401). The gross
// and tax withheld totals are written when the page goes.

#include "platform/vcl/stringtable.h"
#include "program/items/pages/forms/TQ01_03.h"
#include "program/shell/pagepattern.h"

class TQ01_03 final : public TQ01_03Form {
 public:
  using TQ01_03Form::TQ01_03Form;

  // The column hints, by the numbers the grid's columns give.
  void FormCreate(TObject*) override {
    RegisterStringResource(40101,
                           "Enter the type of allowance you received, eg youth allowance, Newstart, sickness or "
                           "educational allowances, AUSTUDY or TCF Special Allowance.");
    RegisterStringResource(40102,
                           "Enter the gross amount of the allowances you received. This amount should appear on your "
                           "payment summary.");
    RegisterStringResource(40103,
                           "Enter the amount of tax withheld from your allowance or benefit as shown on your payment "
                           "summary.");
  }
  void FormDestroy(TObject*) override { StoreOwnFields(); }
  void StoreOwnFields() override { StoreColumnTotals(XGrid1, kTotals, true); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }

 private:
  static constexpr TColumnTotal kTotals[] = {{2, 64}, {1, 65}};
};

MORVANE_PAGE(TQ01_03)
