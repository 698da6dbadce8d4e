// Items 1 and 3: the payment summaries, one row each (list 404). A row with
// a name or an amount needs the payer's business number; Next spreads the
// rows into the return's payer slots and lump sum totals.

#include "platform/vcl/dialogs.h"
#include "program/engine/itemcalc.h"
#include "program/items/pages/forms/TQ03_07.h"
#include "program/shell/framewnd.h"

class TQ03_07 final : public TQ03_07Form {
 public:
  using TQ03_07Form::TQ03_07Form;

  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQ03_07::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQ03_07::LeaveCheck);
  }

 private:
  void NextClick(TObject*) {
    SpreadGridToLabels(1);
    ++CurStep;
  }
  void LeaveCheck(TObject*, bool&);
};

// Rule V88: the business number of a row that names a payer or holds an
// amount other than the tax withheld.
void TQ03_07::LeaveCheck(TObject*, bool&) {
  if (FrameWnd->GoingBack) return;
  for (int row = 1; row < XGrid1->RowCount(); ++row) {
    bool holdsText = false;
    for (int col = 1; col <= 4; ++col) holdsText = holdsText || !XGrid1->Cells(col, row).empty();
    if (!holdsText || !XGrid1->Cells(0, row).empty()) continue;
    XGrid1->SetCol(0);
    XGrid1->SetRow(row);
    MessageDlg("V88 - ABN must be present", mtError, TMsgDlgButtons{mbOK}, 0);
    MayLeavePage = false;
    return;
  }
}

MORVANE_PAGE(TQ03_07)
