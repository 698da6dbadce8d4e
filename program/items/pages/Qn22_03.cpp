// Item D2: the travel expenses, one row each (list 449). Next stores the
// rounded total as the item's amount and goes on to the clothing expenses.

#include "platform/vcl/stringtable.h"
#include "program/engine/extended.h"
#include "program/items/pages/forms/TQ22_03.h"
#include "program/shell/pagepattern.h"

class TQ22_03 final : public TQ22_03Form {
 public:
  using TQ22_03Form::TQ22_03Form;

  // The column hints, by the numbers the grid's columns give.
  void FormCreate(TObject*) override {
    RegisterStringResource(44901, "Enter a description of the type of travel expense you are claiming.");
    RegisterStringResource(44902,
                           "Enter the amount of the expense you incurred that is relevant to earning your income. "
                           "Adjust for private use.  Click on More below for a full description of claimable travel "
                           "expenses.");
  }
  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ22_03::NextClick); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }

 private:
  void StoreOwnFields() override { SetFieldVal(83, RoundWhole(XGrid1->ColumnTotal(1)), true); }
  void NextClick(TObject*) {
    StoreOwnFields();
    MoveToPage(3801);
  }
};

MORVANE_PAGE(TQ22_03)
