// Child-housekeeper tax offset not allowed (pages 5317 to 5319), each page
// with its reason; on to the housekeeper question.

#include "program/engine/recalc.h"
#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ36_12a.h"

class TQ36_12a final : public TQ36_12aForm {
 public:
  using TQ36_12aForm::TQ36_12aForm;

  // 5317: the SNI over $5,741; 5318: over $6,830; 5319: FTB Part B.
  void FormCreate(TObject*) override { TextLbl1->SetCurrentSection(CurStep - 16); }
  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ36_12a::NextClick); }

 private:
  void NextClick(TObject*) {
    RecalculateTotals();
    MoveToPage(5321);
  }
};

MORVANE_PAGE(TQ36_12a)
