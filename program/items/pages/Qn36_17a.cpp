// Housekeeper tax offset not allowed (pages 5329 and 5330): the conditions
// were not met, or FTB Part B covered the whole housekeeper period; on to
// item T8.

#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ36_17a.h"

class TQ36_17a final : public TQ36_17aForm {
 public:
  using TQ36_17aForm::TQ36_17aForm;

  void FormCreate(TObject*) override { TextLbl1->SetCurrentSection(CurStep == 30 ? 2 : 1); }
  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ36_17a::NextClick); }

 private:
  void NextClick(TObject*) { MoveToPage(dependants::kParentOffsetPage); }
};

MORVANE_PAGE(TQ36_17a)
