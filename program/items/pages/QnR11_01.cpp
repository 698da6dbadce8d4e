// Item T9: the parts of the landcare and water facility offset. The total
// claimed (field 887, parts A and B; part C is not added) and its code (field
// 884) are worked out as the page opens and as the amounts are typed. Next
// goes on to the next chosen offset.

#include "program/items/fields.h"
#include "program/items/offsetamounts.h"
#include "program/items/pages/forms/TQR11_01.h"
#include "program/items/pages/otheroffsetpages.h"

class TQR11_01 final : public TQR11_01Form {
 public:
  using TQR11_01Form::TQR11_01Form;

  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQR11_01::NextClick);
    WorkOutClaim();
  }
  void AmountKeyUp(TObject*, WORD&, TShiftState) override { WorkOutClaim(); }

 private:
  void WorkOutClaim() {
    const TLandcareClaim claim =
        LandcareClaim(other_offsets::EntryAmount(TaxEdit881), other_offsets::EntryAmount(TaxEdit882));
    other_offsets::ShowWholeDollars(TotalLbl, claim.Total);
    SetFieldVal(items::kLandcareTotalField, claim.Total, true);
    SetFieldStr(items::kLandcareCodeField, claim.Code, true);
    other_offsets::MarkChosen(other_offsets::kLandcareBit);
  }
  void NextClick(TObject*) { other_offsets::MoveToNextOffset(other_offsets::kLandcareItem); }
};

MORVANE_PAGE(TQR11_01)
