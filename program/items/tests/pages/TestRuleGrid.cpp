// A grid page of entries (list 410: description, amount, note and a hidden
// code). Its creation guards the kinds of the fields it writes (410 a list,
// 933 whole dollars); when it is freed it writes the amount column's total
// into field 933.

#include "program/items/tests/pages/forms/TTestRuleGrid.h"
#include "program/shell/pagepattern.h"

namespace {

constexpr TColumnTotal kTotals[] = {{1, 933}};

}  // namespace

class TTestRuleGrid final : public TTestRuleGridForm {
 public:
  using TTestRuleGridForm::TTestRuleGridForm;

  void FormCreate(TObject*) override {
    GuardFieldKind(410, fkList);
    GuardFieldKind(933, fkDollars);
  }
  void FormDestroy(TObject*) override { StoreColumnTotals(XGrid1, kTotals, true); }
  void XGrid1SetEditText(TObject*, int, int, const std::string&) override {}
};

MORVANE_PAGE(TTestRuleGrid)
