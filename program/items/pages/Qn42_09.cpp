// Item T10: 34 per cent of the interest from land transport facilities and
// infrastructure borrowings (field 505). The offset (field 506) is worked out
// as the page opens and as the amount is typed; the page marks the offset as
// chosen. Next goes on to the next chosen offset.

#include "program/items/offsetamounts.h"
#include "program/items/pages/forms/TQ42_09.h"
#include "program/items/pages/otheroffsetpages.h"

class TQ42_09 final : public TQ42_09Form {
 public:
  using TQ42_09Form::TQ42_09Form;

  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQ42_09::NextClick);
    WorkOutOffset();
  }
  void AmountKeyUp(TObject*, WORD&, TShiftState) override { WorkOutOffset(); }

 private:
  void WorkOutOffset() {
    const long double offset = InfrastructureInterestOffset(other_offsets::EntryAmount(TaxEdit1));
    SetFieldVal(506, offset, true);
    other_offsets::ShowWholeDollars(OffsetLbl, offset);
    other_offsets::MarkChosen(other_offsets::kInfrastructureBit);
  }
  void NextClick(TObject*) { other_offsets::MoveToNextOffset(other_offsets::kInfrastructureItem); }
};

MORVANE_PAGE(TQ42_09)
