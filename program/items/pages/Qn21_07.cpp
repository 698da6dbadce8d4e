// Work related car expenses, method 3: one-third of actual expenses, one car
// a row (list 558). The page works the claim out as the table changes, tells
// once (until the table is clicked again) when a car's kilometres make no
// claim, and resets business kilometres that the odometer readings cannot
// cover. Next goes on to the logbook method when chosen, else to the
// question of the car's disposal.

#include "platform/vcl/dialogs.h"
#include "program/items/carexpenses.h"
#include "program/items/fields.h"
#include "program/items/pages/carpages.h"
#include "program/items/pages/forms/TQ21_07.h"
#include "program/shell/pagepattern.h"

class TQ21_07 final : public TQ21_07Form {
 public:
  using TQ21_07Form::TQ21_07Form;

  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQ21_07::NextClick);
    short_distance_armed_ = true;
    WorkOutClaim();
  }
  void XGrid1Click(TObject*) override;
  void XGrid1MouseUp(TObject*, TMouseButton, TShiftState, int, int) override { short_distance_armed_ = true; }
  void XGrid1KeyUp(TObject*, WORD&, TShiftState) override {
    if (XGrid1->Col() != 0) WorkOutClaim();
  }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }

 private:
  static constexpr int kKilometresCol = 1;

  void WorkOutClaim();
  void NextClick(TObject*) {
    short_distance_armed_ = true;
    WorkOutClaim();
    SummariseCarExpenses();
    MoveToPage(carpages::FirstChosenMethodPage(4, carpages::kDisposalPage));
  }

  bool short_distance_armed_ = true;
  // The odometer check moves the current cell, which clicks the grid again.
  bool moving_cell_ = false;
};

void TQ21_07::XGrid1Click(TObject*) {
  SelectColumnHelp(HelpLbl, XGrid1->Col(), 0);
  if (moving_cell_) return;
  TCarRows rows = carpages::GridRows(XGrid1);
  const int fault = OdometerCheck(rows);
  if (fault < 0) return;
  ShowMessage(kOdometerMessage);
  carpages::PutCorrectedCells(XGrid1, rows);
  moving_cell_ = true;
  XGrid1->SetRow(XGrid1->FixedRows() + fault);
  XGrid1->SetCol(kKilometresCol);
  moving_cell_ = false;
}

void TQ21_07::WorkOutClaim() {
  const TActualExpensesResult result =
      ActualExpensesClaim(carpages::GridRows(XGrid1), XGrid1->Col(), short_distance_armed_);
  if (result.ShortDistance) ShowMessage(kShortDistanceMessage);
  carpages::ShowClaim(ClaimLbl, items::kCarMethod3Claim, result.Claim);
}

MORVANE_PAGE(TQ21_07)
