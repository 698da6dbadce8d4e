// Item T5: the offset, worked out from the spouse's income and the
// contributions as the page opens (field 219). Next goes on to the next
// chosen offset.

#include "program/items/offsetamounts.h"
#include "program/items/pages/forms/TQr6_04.h"
#include "program/items/pages/otheroffsetpages.h"

class TQr6_04 final : public TQr6_04Form {
 public:
  using TQr6_04Form::TQr6_04Form;

  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQr6_04::NextClick);
    other_offsets::ShowWholeDollars(OffsetLbl, StoreSpouseContributionsOffset());
  }

 private:
  void NextClick(TObject*) { other_offsets::MoveToNextOffset(other_offsets::kSpouseSuperItem); }
};

MORVANE_PAGE(TQr6_04)
