// Item 22: other category 1 income (list 448). Next stores its total and
// goes on to the next chosen category.

#include "program/items/pages/forms/TQ19_08.h"
#include "program/items/pages/otherincomepages.h"

class TQ19_08 final : public TQ19_08Form {
 public:
  using TQ19_08Form::TQ19_08Form;

  void FormCreate(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ19_08::NextClick); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override {
    DescriptionRuleEveryColumn(XGrid1, col, row);
  }

 private:
  static constexpr TColumnTotal kTotals[] = {{1, 852}};

  void NextClick(TObject*) { otherincome::MoveToNextCategory(XGrid1, kTotals); }
};

MORVANE_PAGE(TQ19_08)
