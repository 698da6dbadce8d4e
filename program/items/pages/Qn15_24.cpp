// Item 19: the taxable foreign lump sums, one a row (list 844, every column
// guarded by the description). Next writes the gross amount and the foreign
// tax, works the item's labels out again and goes on to the foreign interest.

#include "platform/vcl/stringtable.h"
#include "program/items/pages/foreignpages.h"
#include "program/items/pages/forms/TQ15_24.h"

class TQ15_24 final : public TQ15_24Form {
 public:
  using TQ15_24Form::TQ15_24Form;

  void FormCreate(TObject*) override {
    RegisterStringResource(kLumpSumDescriptionHint, "Enter the type of foreign income you received.");
  }
  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ15_24::NextClick); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override {
    DescriptionRuleEveryColumn(XGrid1, col, row);
  }

 private:
  static constexpr int kLumpSumDescriptionHint = 43114;

  static constexpr TColumnTotal kTotals[] = {{1, 865}, {2, 866}};

  void StoreOwnFields() override { foreignpages::StoreForeignTotals(XGrid1, kTotals); }
  void NextClick(TObject*) {
    StoreOwnFields();
    MoveToPage(3115);
  }
};

MORVANE_PAGE(TQ15_24)
