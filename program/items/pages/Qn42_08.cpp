// Item T10: 10 per cent of the interest from government securities issued
// before 1 November 1968 (field 503). The offset (field 504) is worked out as
// the page opens and as the amount is typed; the page marks the offset as
// chosen. Next goes on to the next chosen offset.

#include "program/items/offsetamounts.h"
#include "program/items/pages/forms/TQ42_08.h"
#include "program/items/pages/otheroffsetpages.h"

class TQ42_08 final : public TQ42_08Form {
 public:
  using TQ42_08Form::TQ42_08Form;

  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQ42_08::NextClick);
    WorkOutOffset();
  }
  void AmountKeyUp(TObject*, WORD&, TShiftState) override { WorkOutOffset(); }

 private:
  void WorkOutOffset() {
    const long double offset = SecuritiesInterestOffset(other_offsets::EntryAmount(TaxEdit1));
    SetFieldVal(504, offset, true);
    other_offsets::ShowWholeDollars(OffsetLbl, offset);
    other_offsets::MarkChosen(other_offsets::kSecuritiesBit);
  }
  void NextClick(TObject*) { other_offsets::MoveToNextOffset(other_offsets::kSecuritiesItem); }
};

MORVANE_PAGE(TQ42_08)
