// Item T5: the spouse's income is too high for the offset. Next goes on to
// the next chosen offset.

#include "program/items/pages/forms/TQr6_05.h"
#include "program/items/pages/otheroffsetpages.h"

class TQr6_05 final : public TQr6_05Form {
 public:
  using TQr6_05Form::TQr6_05Form;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQr6_05::NextClick); }

 private:
  void NextClick(TObject*) { other_offsets::MoveToNextOffset(other_offsets::kSpouseSuperItem); }
};

MORVANE_PAGE(TQr6_05)
