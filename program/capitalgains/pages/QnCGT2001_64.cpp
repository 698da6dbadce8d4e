// The small business concessions: every gain from an active asset that the
// choice table worked out (list 801), where the taxpayer enters the active
// asset reduction, the retirement exemption and the roll-over elected. The
// entries are kept in each asset worksheet (list 719) and brought back when
// the page shows again; Next writes them into Parts G and H of the capital
// gains schedule and brings the net capital gain (field 174) up to date. The
// amounts are checked on every leave, going back included.

#include "platform/win32/win32.h"
#include "program/capitalgains/cgtconcessions.h"
#include "program/capitalgains/pages/forms/TQCGT_64.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQCGT_64 final : public TQCGT_64Form {
 public:
  using TQCGT_64Form::TQCGT_64Form;

  void StoreOwnFields() override;

  void FormShow(TObject*) override;
  void XGrid1Enter(TObject*) override;
  void XGrid1KeyDown(TObject*, WORD& Key, TShiftState Shift) override;
  // Rows cannot be deleted: the grid deletes on Ctrl+Delete's release.
  void XGrid1KeyUp(TObject*, WORD& Key, TShiftState Shift) override {
    if (Key == VK_DELETE && Shift.Contains(ssCtrl)) Key = 0;
  }

 private:
  void CheckConcessions(TObject*, bool&);
  void ConcessionsNext(TObject*);
};

void TQCGT_64::FormShow(TObject*) {
  XGrid1->SetFixedCols(4);
  // The rows are those the frame has just loaded from list 801; the entries
  // come back from the worksheets.
  LoadConcessions(XGrid1);
  PageLeaveCheck = TPageLeaveCheckEvent(this, &TQCGT_64::CheckConcessions);
  PageNextHook = TChildFormEvent(this, &TQCGT_64::ConcessionsNext);
}

void TQCGT_64::XGrid1Enter(TObject*) {
  if (XGrid1->Col() == 0) XGrid1->SetCol(1);
  if (XGrid1->Row() == 1 && XGrid1->RowCount() > 2) XGrid1->SetRow(2);
}

// Enter never moves; Tab stops after SBRO, where it and Enter go on to SBAAR
// of the next row; Shift+Tab stops at SBAAR, from which it goes back to SBRO
// of the row before. Rows cannot be deleted.
void TQCGT_64::XGrid1KeyDown(TObject*, WORD& Key, TShiftState Shift) {
  if (Key == VK_DELETE && Shift.Contains(ssCtrl)) {
    Key = 0;
    return;
  }
  if (RouteGridKey(XGrid1, Key, Shift, scSbaar, scSbro)) return;
  const bool shift = Shift.Contains(ssShift);
  if (Key == VK_RETURN || (Key == VK_TAB && !shift && XGrid1->Col() > scSbre) ||
      (Key == VK_TAB && shift && XGrid1->Col() < scSbre))
    Key = 0;
}

// Runs when going back too: an excessive concession keeps the page.
void TQCGT_64::CheckConcessions(TObject*, bool&) {
  TLeaveCheck check(TLeaveCheck::kStopAtFirst, true);
  if (check.Active())
    if (const auto fault = ::CheckConcessions(XGrid1))
      check.FaultAtCell(fault->Message, XGrid1, fault->Col, fault->Row);
  PageNextHook = TChildFormEvent(this, &TQCGT_64::ConcessionsNext);
}

void TQCGT_64::StoreOwnFields() {
  SaveConcessionsToWorksheets(XGrid1);
  StoreConcessionsInSchedule(XGrid1);
}

void TQCGT_64::ConcessionsNext(TObject*) {
  StoreOwnFields();
  ++CurStep;
}

MORVANE_PAGE(TQCGT_64)
