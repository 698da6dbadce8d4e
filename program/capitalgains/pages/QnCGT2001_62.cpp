// The capital gains choice table: every gain and loss of the asset worksheets
// in one table, where the taxpayer chooses deferments and methods and applies
// losses, or asks the program to, with the net capital gain worked out as the
// choices change. The
// table itself and its operations are in cgtchoice.h; the page copies its
// grid into the table before each operation and back after it. Next stores
// the choices into the worksheets and builds the capital gains schedule
// before the leave check runs.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/vcl/dialogs.h"
#include "platform/win32/win32.h"
#include "program/capitalgains/cgtchoice.h"
#include "program/capitalgains/cgtchoicestore.h"
#include "program/capitalgains/cgtschedule.h"
#include "program/capitalgains/pages/forms/TQCGT_62.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQCGT_62 final : public TQCGT_62Form {
 public:
  using TQCGT_62Form::TQCGT_62Form;

  void ChildFormCreate(TObject*) override { XGrid1->ScrollBars = ssBoth; }
  void FormShow(TObject*) override;
  // The grid's rows are built once the page is placed (FormShow): list 803
  // is only their copy stored when the page is left.
  bool LoadedFromStore(const TComponent* control) const override { return control != XGrid1 || PlacedInFrame(); }
  // Any click in the table works the net gains out again.
  void XGrid1Click(TObject*) override { CalculateNetCapitalGain(); }
  void XGrid1KeyDown(TObject*, WORD& Key, TShiftState Shift) override;
  void ApplyLossBtnClick(TObject*) override;
  void DeferBtnClick(TObject*) override;
  void MethodBtnClick(TObject*) override;
  void RestartBtnClick(TObject*) override;

 private:
  // The grid into the table (nothing to do while the two hold the same), and
  // the table into both grids.
  void ReadTable();
  void WriteTable();
  // The grid and the table hold the same from here until either changes.
  void KeepInStep() { inStepAt_ = {XGrid1->CellChanges(), table_.Changes()}; }
  void BuildRows();
  void CalculateNetCapitalGain();
  // The same, on the table as it stands: the grid holds what the table
  // last wrote into it.
  void CalculateNetCapitalGainOfTable();
  // The label with the net capital gain last worked out.
  void ShowNetCapitalGain();
  // The table with the columns emptied in every row.
  void EmptyColumns(int first, int last);
  void CheckChoiceTable(TObject*, bool&);
  void ChoiceTableNext(TObject*);

  TChoiceTable table_;
  // The table's count of changes when its net gains were last worked out
  // here; none yet at first.
  std::optional<std::uint64_t> calculatedAt_;
  // The grid's and the table's counts of changes when the two last held the
  // same; none yet at first.
  std::optional<std::pair<std::uint64_t, std::uint64_t>> inStepAt_;
};

// The grid and the table hold the same after either: the table's changes
// are counted from there, so that writing it back touches only the rows an
// operation changed.
void TQCGT_62::ReadTable() {
  if (inStepAt_ == std::pair{XGrid1->CellChanges(), table_.Changes()}) return;
  table_.SetRows(XGrid1->RowCount() - 1);
  for (int row = 1; row <= table_.Rows(); ++row)
    for (int col = 0; col < ChoiceColumns; ++col) table_.SetCell(col, row, XGrid1->Cells(col, row));
  table_.ForgetChanges();
  KeepInStep();
}

void TQCGT_62::WriteTable() {
  XGrid1->SetRowCount(table_.Rows() + 1);
  for (int row = 1; row <= table_.Rows(); ++row) {
    if (!table_.RowChanged(row)) continue;
    for (int col = 0; col < ChoiceColumns; ++col) XGrid1->SetCells(col, row, table_.Cell(col, row));
  }
  table_.ForgetChanges();
  KeepInStep();
  XGrid1->Invalidate();
  const TUnappliedLosses& losses = table_.Unapplied;
  XGrid2->SetCells(0, 1, "Prior Years");
  XGrid2->SetCells(1, 1, losses.PriorCollectable);
  XGrid2->SetCells(2, 1, losses.PriorOther);
  XGrid2->SetCells(0, 2, "Current Year");
  XGrid2->SetCells(1, 2, losses.CurrentCollectable);
  XGrid2->SetCells(2, 2, losses.CurrentOther);
}

void TQCGT_62::BuildRows() {
  XGrid1->ClearRows();
  XGrid2->ClearRows();
  BuildChoiceRows(table_);
  ShowUnappliedLosses(table_);
  WriteTable();
}

// A grid the net gains were worked out for, unchanged since (the click of
// the grid's first cell as it takes the focus, a click that changes
// nothing), keeps them: working them out again gives the same cells, list
// 801 and field 174.
void TQCGT_62::CalculateNetCapitalGain() {
  ReadTable();
  if (calculatedAt_ == table_.Changes()) return;
  CalculateNetCapitalGainOfTable();
}

void TQCGT_62::CalculateNetCapitalGainOfTable() {
  NetCapGainLabel->Hide();
  ::CalculateNetCapitalGain(table_);
  WriteTable();
  ShowNetCapitalGain();
  calculatedAt_ = table_.Changes();
}

void TQCGT_62::ShowNetCapitalGain() {
  NetCapGainLabel->SetCaption("Your net capital gain is " + FloatToStrF(table_.NetCapitalGain, ffCurrency, 15, 0));
  NetCapGainLabel->Show();
}

// The rows are built from the worksheets each time: list 803 is only the copy
// stored when the page is left, which the frame does not load into the grid
// (LoadedFromStore). They are built once the frame has placed the page; the
// run while the page is created leaves them.
void TQCGT_62::FormShow(TObject*) {
  XGrid1->SetFixedCols(3);
  XGrid1->SetFixedRows(1);
  XGrid1->FixedFontColor = clWhite;
  XGrid1->ClearRows();
  XGrid2->ClearRows();
  PageLeaveCheck = TPageLeaveCheckEvent(this, &TQCGT_62::CheckChoiceTable);
  PageNextHook = TChildFormEvent(this, &TQCGT_62::ChoiceTableNext);
  if (!PlacedInFrame()) return;
  BuildChoiceRows(table_);
  ShowUnappliedLosses(table_);
  CalculateNetCapitalGainOfTable();
}

// Enter never moves; Tab stops after the net gain, where it and Enter go on
// to the indexed gain of the next row. Shift+Tab stops at the indexed gain,
// from which it goes back to the end of the row before.
void TQCGT_62::XGrid1KeyDown(TObject*, WORD& Key, TShiftState Shift) {
  const int col = XGrid1->Col();
  const int lastRow = XGrid1->RowCount() - 1;
  const bool shift = Shift.Contains(ssShift);
  if (Key == VK_RETURN || (Key == VK_TAB && !shift)) {
    if (col == ccNetGain) {
      XGrid1->SetRow(XGrid1->Row() >= lastRow ? 1 : XGrid1->Row() + 1);
      XGrid1->SetCol(ccIndexed);
      Key = 0;
    } else if (Key == VK_RETURN || col > ccPriorOtherApplied) {
      Key = 0;
    }
    return;
  }
  if (Key == VK_TAB && shift && col <= ccIndexed) {
    if (col == ccIndexed) {
      XGrid1->SetRow(XGrid1->Row() <= 1 ? lastRow : XGrid1->Row() - 1);
      XGrid1->SetCol(ccPriorOtherApplied);
    }
    Key = 0;
  }
}

void TQCGT_62::EmptyColumns(int first, int last) {
  ReadTable();
  for (int row = 1; row <= table_.Rows(); ++row)
    for (int col = first; col <= last; ++col) table_.SetCell(col, row, "");
}

// The program's choices: deferment answers, the losses applied afresh, and
// the methods still open. The net gains are worked out again whatever the
// answer.
void TQCGT_62::ApplyLossBtnClick(TObject*) {
  if (MessageDlg("Do you want to delete all applied losses and start afresh?", mtWarning, TMsgDlgButtons{mbYes, mbNo},
                 0) == mrYes) {
    EmptyColumns(ccCollectApplied, ccPriorOtherApplied);
    ApplyCollectableLosses(table_);
    ApplyOtherLosses(table_);
    MakeMethodChoices(table_);
    CalculateNetCapitalGainOfTable();
    MessageDlg(
        "Applied losses previously set have been cleared and Morvane has re-calculated the application of "
        "losses.",
        mtInformation, TMsgDlgButtons{mbOK}, 0);
  }
  CalculateNetCapitalGain();
}

void TQCGT_62::DeferBtnClick(TObject*) {
  if (MessageDlg("Do you want Morvane to delete deferrment choices made and make deferrment choices afresh?",
                 mtConfirmation, TMsgDlgButtons{mbYes, mbNo}, 0) != mrYes)
    return;
  EmptyColumns(ccDefer, ccDefer);
  MakeDeferChoices(table_);
  WriteTable();
  ShowNetCapitalGain();
  MessageDlg("Deferrment choices have been reset.", mtInformation, TMsgDlgButtons{mbOK}, 0);
}

void TQCGT_62::MethodBtnClick(TObject*) {
  if (MessageDlg("Do you want Morvane to delete all method choices made and make method choices afresh?This will "
                 "effect any losses already applied",
                 mtConfirmation, TMsgDlgButtons{mbYes, mbNo}, 0) != mrYes)
    return;
  EmptyColumns(ccMethod, ccMethod);
  MakeMethodChoices(table_);
  WriteTable();
  CalculateNetCapitalGain();
  MessageDlg("Method choices have been reset.", mtInformation, TMsgDlgButtons{mbOK}, 0);
}

void TQCGT_62::RestartBtnClick(TObject*) {
  BuildRows();
  if (MessageDlg("Do you want to delete all saved choices and losses applied and start afresh?", mtConfirmation,
                 TMsgDlgButtons{mbYes, mbNo}, 0) != mrYes)
    return;
  for (int row = 1; row <= table_.Rows(); ++row) {
    table_.SetCell(ccMethod, row, "");
    for (int col = ccDefer; col <= ccPriorOtherApplied; ++col) table_.SetCell(col, row, "");
  }
  WriteTable();
  CalculateNetCapitalGain();
  MessageDlg("Deferrment and method choices have been reset and applied losses have been cleared.", mtInformation,
             TMsgDlgButtons{mbOK}, 0);
}

void TQCGT_62::CheckChoiceTable(TObject*, bool&) {
  TLeaveCheck check;
  if (check.Active()) {
    ReadTable();
    if (const auto fault = ::CheckChoiceTable(table_)) check.FaultAtCell(fault->Message, XGrid1, ccIndexed, fault->Row);
  }
  PageNextHook = TChildFormEvent(this, &TQCGT_62::ChoiceTableNext);
}

// The choices and the schedule are written before the leave check runs, and
// stay written when it keeps the page.
void TQCGT_62::ChoiceTableNext(TObject*) {
  ReadTable();
  SaveChoicesToWorksheets(table_);
  BuildCgtSchedule(table_);
  ++CurStep;
}

MORVANE_PAGE(TQCGT_62)
