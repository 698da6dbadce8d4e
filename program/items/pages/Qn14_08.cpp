// Item 18: the foreign investment funds and life assurance policies, one a
// row (list 841, every column guarded by the name), sent as a schedule of
// additional information. The total attributed income is written when the
// page goes; Next leads on to item 19.

#include "program/items/pages/forms/TQ14_08.h"
#include "program/shell/pagepattern.h"

class TQ14_08 final : public TQ14_08Form {
 public:
  using TQ14_08Form::TQ14_08Form;

  void FormDestroy(TObject*) override { StoreOwnFields(); }

  void StoreOwnFields() override { StoreColumnTotals(XGrid1, kTotals, false); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override {
    DescriptionRuleEveryColumn(XGrid1, col, row);
  }

 private:
  static constexpr TColumnTotal kTotals[] = {{1, 186}};
};

MORVANE_PAGE(TQ14_08)
