// Item 22: other category 2 income (list 847), the last category. Next
// stores its total and leaves the item for the income hub.

#include "program/items/pages/forms/TQ19_10.h"
#include "program/items/pages/otherincomepages.h"

class TQ19_10 final : public TQ19_10Form {
 public:
  using TQ19_10Form::TQ19_10Form;

  void FormCreate(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ19_10::NextClick); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override {
    DescriptionRuleEveryColumn(XGrid1, col, row);
  }

 private:
  static constexpr TColumnTotal kTotals[] = {{1, 542}};

  void StoreOwnFields() override { otherincome::StoreCategory(XGrid1, kTotals); }
  void NextClick(TObject*) {
    StoreOwnFields();
    MoveToPage(PageIndexOf(CurSection + 1, 1));
  }
};

MORVANE_PAGE(TQ19_10)
