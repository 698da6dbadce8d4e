// Medical expenses for a non-resident: no offset can be claimed, so the
// offset is cleared. Next goes on to the next chosen other tax offset.

#include "program/items/fields.h"
#include "program/items/otheroffsets.h"
#include "program/items/pages/forms/TQ40_02.h"
#include "program/shell/pagepattern.h"

class TQ40_02 final : public TQ40_02Form {
 public:
  using TQ40_02Form::TQ40_02Form;

  void FormShow(TObject*) override {
    SetFieldInt(items::kChosenOffsetsField, GetFieldRounded(items::kChosenOffsetsField) | 8, false);
    ClearField(items::kMedicalOffsetField);
    PageNextHook = TChildFormEvent(this, &TQ40_02::NextClick);
  }

 private:
  void NextClick(TObject*) { MoveToPage(NextOtherOffsetPage(5)); }
};

MORVANE_PAGE(TQ40_02)
