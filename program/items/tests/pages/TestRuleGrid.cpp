// A grid page of entries (list 410: description, amount, note and a hidden
// code). Its creation guards the kinds of the fields it writes (410 a list,
// 933 whole dollars); when it is freed it writes the amount column's total
// into field 933. Its description rule depends on the page index it stands
// at: 1201 columns after 0, 1202 every column, 1203 the amount column only,
// 1204 two naming columns (description and note), 1205 row wipe.

#include "program/items/tests/pages/forms/TTestRuleGrid.h"
#include "program/shell/pagepattern.h"

namespace {

constexpr TColumnTotal kTotals[] = {{1, 933}};

}  // namespace

class TTestRuleGrid final : public TTestRuleGridForm {
 public:
  using TTestRuleGridForm::TTestRuleGridForm;

  void FormCreate(TObject*) override {
    rule_ = CurPageIndex;
    GuardFieldKind(410, fkList);
    GuardFieldKind(933, fkDollars);
  }
  void FormDestroy(TObject*) override { StoreColumnTotals(XGrid1, kTotals, true); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override {
    switch (rule_) {
      case 1202:
        DescriptionRuleEveryColumn(XGrid1, col, row);
        break;
      case 1203:
        DescriptionRuleAmountOnly(XGrid1, col, row, 1);
        break;
      case 1204:
        DescriptionRuleTwoNames(XGrid1, col, row, 0, 2);
        break;
      case 1205:
        DescriptionRuleWipeRow(XGrid1, col, row);
        break;
      default:
        DescriptionRule(XGrid1, col, row);
    }
  }

 private:
  int rule_ = 0;
};

MORVANE_PAGE(TTestRuleGrid)
