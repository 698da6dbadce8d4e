// The indexation page (step +6 of the depreciation block): the cost
// elements of an asset acquired before 21/09/1999 indexed to its disposal,
// which reduces the further assessable balancing adjustment. Next goes on to
// the summary.

#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/items/depreciation.h"
#include "program/items/pages/forms/TQdpr_02d.h"
#include "program/items/pagestate.h"
#include "program/shell/framewnd.h"
#include "program/shell/neighbours.h"
#include "program/shell/pagepattern.h"

// Shows one asset's cost elements in a grid, has them indexed and keeps the results in the
// worksheet's fields. FormCreate opens the worksheet instance, FormShow fills the first data row
// from it, and IndexCostElements then works from the grid, so the row must be filled first. The
// same calculation runs again on each grid click and on Next, so that the stored figures follow
// what the grid holds.
class TQdpr_02d final : public TQdpr_02dForm {
 public:
  using TQdpr_02dForm::TQdpr_02dForm;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void XGrid1Click(TObject* Sender) override;
  void NextClick(TObject* Sender);

 private:
  static constexpr long double kTypedZero = 0.0011L;

  void FillCostRow();
  void IndexCostElements();
};

void TQdpr_02d::FormCreate(TObject*) {
  // Without a carried instance (0 after a reset), instance 2 is opened.
  const int instance = DepreciationCarriedInstance > 0 ? DepreciationCarriedInstance : 2;
  FrameWnd->OpenWorksheetAt(CurrentDepreciationKind, instance);
  SetCaption(depreciation::KindCaption(CurrentDepreciationKind));
}

void TQdpr_02d::FormShow(TObject*) {
  depreciation::ShowBlockPage();
  FrameWnd->ActionPanel->Hide();
  FillCostRow();
  IndexCostElements();
  PageNextHook = TChildFormEvent(this, &TQdpr_02d::NextClick);
}

void TQdpr_02d::FillCostRow() {
  const depreciation::TCostRow row = depreciation::CostRow(GetFieldStr(711), GetFieldVal(746, false));
  for (int col = 0; col < 3; ++col) XGrid1->SetCells(col, 1, row[col]);
}

void TQdpr_02d::IndexCostElements() {
  // Row 0 of the grid is the heading, so rows[r] stands for grid row r + 1.
  std::vector<depreciation::TCostRow> rows(XGrid1->RowCount() - 1);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int col = 0; col < 7; ++col) rows[r][col] = XGrid1->Cells(col, r + 1);
  depreciation::IndexCostElements(rows, GetFieldStr(717));
  // Only columns 4 to 6 are written back; columns 0 to 3 are input and stay as they were.
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int col = 4; col < 7; ++col) XGrid1->SetCells(col, r + 1, rows[r][col]);
  // The reduction is the total of column 6 less the amount in 746: 1,300 against 1,000 stores 300.
  SetFieldVal(1123, XGrid1->ColumnTotal(6) - GetFieldVal(746, false), false);
  const long double after = GetFieldVal(1121, false) - GetFieldVal(1123, false);
  // A reduction greater than the adjustment stores 0.0011, not a negative: 500 less 800 gives
  // 0.0011, while 500 less 500 stores plain 0.
  SetFieldVal(1124, after < 0 ? kTypedZero : after, false);
  AdjustmentLbl->SetCaption("The further assessable balancing adjustment of " + depreciation::FieldDollarsText(1121) +
                            " can be reduced by calculating the effect of indexation on the cost base.");
  ReductionLbl->SetCaption("Indexation has reduced the further assessable adjustment by " +
                           depreciation::FieldDollarsText(1123));
  TotalLbl->SetCaption("The total further assessable balancing adjustment is " + depreciation::FieldDollarsText(1124));
}

void TQdpr_02d::XGrid1Click(TObject*) {
  SelectColumnHelp(HelpLbl, XGrid1->Col(), 0);
  IndexCostElements();
}

void TQdpr_02d::NextClick(TObject*) {
  // Takes in cells changed since the last click before the page is left.
  IndexCostElements();
  CurStep += depreciation::kSummaryStep - depreciation::kIndexationStep;
}

MORVANE_PAGE(TQdpr_02d)
