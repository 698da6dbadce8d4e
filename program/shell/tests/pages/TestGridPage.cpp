// A grid page with a move handler, as the item pages have theirs: Next
// stores the amount column's total in field 933, then goes on one step.

#include "program/engine/fieldstore.h"
#include "program/shell/framewnd.h"
#include "program/shell/tests/pages/forms/TTestGridPage.h"

class TTestGridPage final : public TTestGridPageForm {
 public:
  using TTestGridPageForm::TTestGridPageForm;

  void FormShow(TObject* Sender) override;
  void MoveOn(TObject* Sender);
};

void TTestGridPage::FormShow(TObject*) { PageNextHook = TChildFormEvent(this, &TTestGridPage::MoveOn); }

void TTestGridPage::MoveOn(TObject*) {
  SetFieldVal(933, XGrid1->ColumnTotal(1), true);
  ++CurStep;
}

MORVANE_PAGE(TTestGridPage)
