// Item 21: the summary of the bonuses (list 540), shown only. When the page
// goes, the item's total and indicator are stored again.

#include "program/engine/fieldstore.h"
#include "program/items/bonuses.h"
#include "program/items/pages/forms/TQ18_09.h"
#include "program/shell/xgrid.h"

class TQ18_09 final : public TQ18_09Form {
 public:
  using TQ18_09Form::TQ18_09Form;

  void FormDestroy(TObject*) override { StoreOwnFields(); }

  void StoreOwnFields() override {
    using namespace bonuses;
    SetFieldVal(kTotalField, XGrid1->ColumnTotal(1), false);
    SetFieldStr(kIndicatorField,
                BonusIndicator(GetFieldVal(kLifeTotalField, false), GetFieldVal(kFriendlyTotalField, false), 0.01L),
                false);
  }
};

MORVANE_PAGE(TQ18_09)
