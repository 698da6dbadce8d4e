// Section 4b of a trust's asset worksheet: the capital gain components of
// the trust's distributions, one distribution a row (list 1192), by method
// (indexed, discount, other) and kind of asset (collectable, other, small
// business active asset), with the net capital gain from the trust in the
// last column, and the trust's net income. Next hands the column totals to
// the choice table; leaving forwards checks that the breakdown adds up to
// the net capital gain.

#include <cmath>
#include <string>

#include "platform/rtl/sysutils.h"
#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/fields.h"
#include "program/capitalgains/pages/forms/TQCGT_04a.h"
#include "program/engine/fieldstore.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQCGT_04a final : public TQCGT_04aForm {
 public:
  using TQCGT_04aForm::TQCGT_04aForm;

  void StoreOwnFields() override;

  void FormCreate(TObject*) override {
    OpenAssetWorksheet(TCgtWorksheetOpen::kFirstInstance);
    XGrid1->ScrollBars = ssBoth;
  }
  void FormShow(TObject*) override {
    ShowAssetWorksheet(this);
    PageNextHook = TChildFormEvent(this, &TQCGT_04a::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQCGT_04a::LeaveCheck);
  }
  void XGrid1Click(TObject*) override;

 private:
  static constexpr int kPeriodCol = 0;
  static constexpr int kFirstGainCol = 1;
  static constexpr int kLastGainCol = 9;
  static constexpr int kNetGainCol = 10;

  void NextClick(TObject*);
  void LeaveCheck(TObject*, bool&);
};

// Each named row's net capital gain is the sum of its nine gains; a cell
// that does not read as a number is left out of it.
void TQCGT_04a::XGrid1Click(TObject*) {
  for (int row = XGrid1->FixedRows(); row < XGrid1->RowCount(); ++row) {
    if (Trim(XGrid1->Cells(kPeriodCol, row)).empty()) {
      XGrid1->SetCells(kNetGainCol, row, "");
      continue;
    }
    long double sum = 0;
    for (int col = kFirstGainCol; col <= kLastGainCol; ++col) {
      long double value = 0;
      if (TryStrToFloat(Trim(XGrid1->Cells(col, row)), value)) sum += value;
    }
    XGrid1->SetCells(kNetGainCol, row, FloatToStr(sum));
  }
}

void TQCGT_04a::StoreOwnFields() {
  if (XGrid1->ColumnTotal(kNetGainCol) > 0)
    SetFieldChecked(cgt::kTrustGainField);
  else
    SetFieldUnchecked(cgt::kTrustGainField);
  for (int col = kFirstGainCol; col <= kNetGainCol; ++col)
    SetFieldVal(cgt::kTrustColumnTotalsField + col - kFirstGainCol, XGrid1->ColumnTotal(col), false);
  for (int col = kFirstGainCol; col <= kLastGainCol; ++col)
    SetFieldVal(cgt::kTrustChoiceTotalsField + col - kFirstGainCol, XGrid1->ColumnTotal(col), false);
}

void TQCGT_04a::NextClick(TObject*) {
  SortGridRows(XGrid1, "0");
  StoreOwnFields();
  CurStep += 2;
}

void TQCGT_04a::LeaveCheck(TObject*, bool&) {
  TLeaveCheck check;
  if (!check.Active()) return;
  long double gains = 0;
  for (int col = kFirstGainCol; col <= kLastGainCol; ++col) gains += XGrid1->ColumnTotal(col);
  const long double netGain = XGrid1->ColumnTotal(kNetGainCol);
  if (NetIncEdit->NumValue() == 0 && netGain == 0) return;
  const long double truncatedNetGain = std::trunc(netGain);
  if (truncatedNetGain == 0)
    check.Fault("Please enter the net capital gain income distribution received from this trust.", XGrid1);
  else if (truncatedNetGain != std::trunc(gains))
    check.Fault(
        "Break down of capital gains received does not equal net\r\n"
        "capital gain income distribution received from this trust.",
        XGrid1);
}

MORVANE_PAGE(TQCGT_04a)
