// Parent, spouse's parent or invalid relative offset: did another person
// help to maintain the dependants? Yes asks for the shares; No clears them.

#include "program/items/pages/forms/TQ42_03.h"
#include "program/items/parentoffset.h"
#include "program/shell/pagepattern.h"

class TQ42_03 final : public TQ42_03Form {
 public:
  using TQ42_03Form::TQ42_03Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    SetFieldUnchecked(parent_offset::kShared);
    if (AnsweredYes(Sender)) {
      PostShowPage(5404);
      return;
    }
    ClearField(parent_offset::kShares);
    PostShowPage(5405);
  }
};

MORVANE_PAGE(TQ42_03)
