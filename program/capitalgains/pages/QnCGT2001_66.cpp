// Scrip-for-scrip roll-over relief: the shares and units exchanged for
// replacement interests whose gain the taxpayer deferred in the choice table.
// For each the taxpayer splits the capital proceeds into the market value of
// the replacement interests and the cash and other consideration received;
// the two are kept in the asset worksheet. Next writes Part K of the capital
// gains schedule and goes on to the schedule itself.

#include "platform/win32/win32.h"
#include "program/capitalgains/cgtconcessions.h"
#include "program/capitalgains/pages/forms/TQCGT_66.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"
#include "program/shell/textlbl.h"

class TQCGT_66 final : public TQCGT_66Form {
 public:
  using TQCGT_66Form::TQCGT_66Form;

  void StoreOwnFields() override;

  void FormShow(TObject*) override;
  void XGrid1Click(TObject*) override;
  void XGrid1Enter(TObject*) override {
    if (XGrid1->Col() == srDescription) XGrid1->SetCol(srMarketValue);
  }
  void XGrid1KeyDown(TObject*, WORD& Key, TShiftState Shift) override;
  // Rows cannot be deleted: the grid deletes on Ctrl+Delete's release.
  void XGrid1KeyUp(TObject*, WORD& Key, TShiftState Shift) override {
    if (Key == VK_DELETE && Shift.Contains(ssCtrl)) Key = 0;
  }

 private:
  void CheckScripRows(TObject*, bool&);
  void ScripNext(TObject*);
};

void TQCGT_66::FormShow(TObject*) {
  XGrid1->ClearRows();
  BuildScripRows(XGrid1);
  PageLeaveCheck = TPageLeaveCheckEvent(this, &TQCGT_66::CheckScripRows);
  PageNextHook = TChildFormEvent(this, &TQCGT_66::ScripNext);
  YBLbl->SetCurrentSection(3);
}

// The help label follows the column: the cost base, the market value, and
// the cash for the cash and proceeds columns.
void TQCGT_66::XGrid1Click(TObject*) {
  if (XGrid1->Col() == srDescription) XGrid1->SetCol(srMarketValue);
  switch (XGrid1->Col()) {
    case srCostBase:
      YBLbl->SetCurrentSection(2);
      break;
    case srMarketValue:
      YBLbl->SetCurrentSection(3);
      break;
    case srCash:
    case srProceeds:
      YBLbl->SetCurrentSection(4);
      break;
    default:
      break;
  }
}

// Enter never moves; Tab stops after the cash, where it and Enter go on to
// the market value of the next row. Shift+Tab moves only from the cash to
// the market value, and from the market value to the cash of the row before.
// Rows cannot be deleted.
void TQCGT_66::XGrid1KeyDown(TObject*, WORD& Key, TShiftState Shift) {
  if (Key == VK_DELETE && Shift.Contains(ssCtrl)) {
    Key = 0;
    return;
  }
  if (RouteGridKey(XGrid1, Key, Shift, srMarketValue, srCash)) return;
  const bool shift = Shift.Contains(ssShift);
  if (Key == VK_TAB && shift) {
    if (XGrid1->Col() == srCash) XGrid1->SetCol(srMarketValue);
    Key = 0;
  } else if (Key == VK_RETURN || (Key == VK_TAB && XGrid1->Col() > srMarketValue)) {
    Key = 0;
  }
}

// Silent while going back.
void TQCGT_66::CheckScripRows(TObject*, bool&) {
  TLeaveCheck check;
  if (check.Active())
    if (const auto fault = ::CheckScripRows(XGrid1)) check.FaultAtCell(fault->Message, XGrid1, fault->Col, fault->Row);
  PageNextHook = TChildFormEvent(this, &TQCGT_66::ScripNext);
}

void TQCGT_66::StoreOwnFields() {
  SaveScripToWorksheets(XGrid1);
  StoreScripInSchedule(XGrid1);
}

void TQCGT_66::ScripNext(TObject*) {
  StoreOwnFields();
  ++CurStep;  // the schedule
}

MORVANE_PAGE(TQCGT_66)
