// Parent, spouse's parent or invalid relative offset: the offset worked out
// from the dependants and the shares, stored in the return.

#include "program/engine/recalc.h"
#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ42_05.h"
#include "program/items/parentoffset.h"

class TQ42_05 final : public TQ42_05Form {
 public:
  using TQ42_05Form::TQ42_05Form;

  void FormShow(TObject*) override {
    parent_offset::StoreParentRelativeOffset();
    if (PlacedInFrame()) RecalculateTotals();
    dependants::ShowWholeDollars(Label1, parent_offset::kOffset);
  }
};

MORVANE_PAGE(TQ42_05)
