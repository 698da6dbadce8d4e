// The low-value pool worksheet (step +4): the items of the pool in one grid,
// on instance 1 of the owner's depreciation set. Its computed columns and
// totals are worked out whenever it is shown or clicked, after a row is
// deleted, and as it is left or saved.

#include <vector>

#include "program/engine/fieldstore.h"
#include "program/items/depreciation.h"
#include "program/items/pages/forms/TQdpr_02a.h"
#include "program/shell/framewnd.h"
#include "program/shell/neighbours.h"
#include "program/shell/pagepattern.h"

class TQdpr_02a final : public TQdpr_02aForm {
 public:
  using TQdpr_02aForm::TQdpr_02aForm;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void XGrid1Click(TObject* Sender) override;
  void XGrid1RowsChanged(TObject*) override { CalculatePool(); }
  void StoreOwnFields() override { CalculatePool(); }

 private:
  void CalculatePool();
  void LeaveCheck(TObject*, bool&) { CalculatePool(); }
};

void TQdpr_02a::FormCreate(TObject*) {
  FrameWnd->OpenWorksheetAt(CurrentDepreciationKind, 1);
  SetCaption(depreciation::KindCaption(CurrentDepreciationKind));
}

void TQdpr_02a::FormShow(TObject*) {
  depreciation::ShowBlockPage();
  FrameWnd->ActionPanel->Hide();
  CalculatePool();
  PageLeaveCheck = TPageLeaveCheckEvent(this, &TQdpr_02a::LeaveCheck);
}

void TQdpr_02a::XGrid1Click(TObject*) {
  const int col = XGrid1->Col();
  const int row = XGrid1->Row();
  SelectColumnHelp(HelpLbl, col, 0);
  if (col != 0 && row > 0 && Trim(XGrid1->Cells(0, row)).empty())
    for (int c = 0; c < XGrid1->ColCount(); ++c) XGrid1->SetCells(c, row, "");
  CalculatePool();
}

void TQdpr_02a::CalculatePool() {
  std::vector<depreciation::TPoolRow> rows(XGrid1->RowCount() - 1);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < 10; ++c) rows[r][c] = XGrid1->Cells(c, r + 1);
  depreciation::CalculatePool(rows);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < 10; ++c)
      if (XGrid1->Cells(c, r + 1) != rows[r][c]) XGrid1->SetCells(c, r + 1, rows[r][c]);
  SetFieldVal(1101, XGrid1->ColumnTotal(6), false);
  SetFieldVal(1102, XGrid1->ColumnTotal(4), false);
  SetFieldVal(1103, XGrid1->ColumnTotal(7), false);
  SetFieldVal(1104, XGrid1->ColumnTotal(9), false);
}

MORVANE_PAGE(TQdpr_02a)
