// Item T10: heritage conservation, 20 per cent of an eligible expenditure
// (field 501) of $5,000 or more. The offset (field 502) is worked out as the
// page opens and as the amount is typed; the page marks the offset as
// chosen. Next goes on to the next chosen offset.

#include "program/items/offsetamounts.h"
#include "program/items/pages/forms/TQ42_07.h"
#include "program/items/pages/otheroffsetpages.h"

class TQ42_07 final : public TQ42_07Form {
 public:
  using TQ42_07Form::TQ42_07Form;

  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQ42_07::NextClick);
    WorkOutOffset();
  }
  void AmountKeyUp(TObject*, WORD&, TShiftState) override { WorkOutOffset(); }

 private:
  void WorkOutOffset() {
    const long double offset = HeritageConservationOffset(other_offsets::EntryAmount(TaxEdit1));
    SetFieldVal(502, offset, true);
    other_offsets::ShowWholeDollars(OffsetLbl, offset);
    other_offsets::MarkChosen(other_offsets::kHeritageBit);
  }
  void NextClick(TObject*) { other_offsets::MoveToNextOffset(other_offsets::kHeritageItem); }
};

MORVANE_PAGE(TQ42_07)
