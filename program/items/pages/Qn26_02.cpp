// Item L1: the earlier-year losses deducted this year, one row each (list
// 516), primary and non-primary production apart. When the page goes (its
// table already stored), each column's total becomes the losses claimed of
// its kind, 0 when it comes out negative.

#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQ26_02.h"
#include "program/shell/pagepattern.h"

class TQ26_02 final : public TQ26_02Form {
 public:
  using TQ26_02Form::TQ26_02Form;

  void FormDestroy(TObject*) override { StoreOwnFields(); }

  void StoreOwnFields() override {
    for (const TColumnTotal& claimed : kClaimed) {
      const long double total = XGrid1->ColumnTotal(claimed.Column);
      SetFieldVal(claimed.Field, total < 0 ? 0 : total, true);
    }
  }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }

 private:
  static constexpr TColumnTotal kClaimed[] = {{1, 208}, {2, 209}};
};

MORVANE_PAGE(TQ26_02)
