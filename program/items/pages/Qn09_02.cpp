// Item 10: the interest received or credited, one row per source (list 409;
// every column guarded by the description). When the page goes, the gross
// interest total is cut to whole dollars and the tax file number amounts
// keep their cents.

#include <cmath>

#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ09_02.h"
#include "program/shell/pagepattern.h"

class TQ09_02 final : public TQ09_02Form {
 public:
  using TQ09_02Form::TQ09_02Form;

  void FormDestroy(TObject*) override { StoreOwnFields(); }

  void StoreOwnFields() override {
    SetFieldVal(74, XGrid1->ColumnTotal(2), false);
    SetFieldVal(items::kInterest, std::trunc(XGrid1->ColumnTotal(1)), false);
  }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override {
    DescriptionRuleEveryColumn(XGrid1, col, row);
  }
};

MORVANE_PAGE(TQ09_02)
