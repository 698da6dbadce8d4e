// Item 6: the pensions and allowances, one row each (list 402). Next writes
// the totals; the pensioner tax offset questions follow only when there is
// an amount (a typed zero counts), else the offset code goes and item 7
// follows.

#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ02_02.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQ02_02 final : public TQ02_02Form {
 public:
  using TQ02_02Form::TQ02_02Form;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ02_02::NextClick); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }

 private:
  static constexpr TColumnTotal kTotals[] = {{2, 66}, {1, 67}};

  void StoreOwnFields() override { StoreColumnTotals(XGrid1, kTotals, true); }
  void NextClick(TObject*) {
    StoreOwnFields();
    if (GetFieldVal(66, false) != 0 || GetFieldVal(items::kItem6Income, false) != 0) {
      ++CurStep;
      return;
    }
    ClearField(items::kItem6CodeField);
    MoveToPage(1301);
  }
};

MORVANE_PAGE(TQ02_02)
