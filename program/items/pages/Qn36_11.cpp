// The child-housekeeper's separate net income (SNI).

#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ36_11.h"

class TQ36_11 final : public TQ36_11Form {
 public:
  using TQ36_11Form::TQ36_11Form;

  void FormCreate(TObject*) override { zone_ = dependants::TakeSection(this, dependants::kChildHousekeeperCaption); }
  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ36_11::NextClick); }

 private:
  void NextClick(TObject*) {
    if (!zone_) dependants::SetStatus(dependants::kChildHousekeeperStatus, 1);
    ++CurStep;
  }

  bool zone_ = false;
};

MORVANE_PAGE(TQ36_11)
