// Section 4d of a unit trust worksheet: the non-assessable payments of the
// trust's distributions (CGT event E4), one payment a row (list 1193), with
// the parts the trust's statement gives: CGT concession, tax-free,
// tax-exempted and tax-deferred amounts. The date of the CGT event follows
// from the date of payment, and the parts that did not exist yet on that date
// are closed. Next tells the later pages whether payments were received.

#include <string>

#include "platform/rtl/sysutils.h"
#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/fields.h"
#include "program/capitalgains/pages/forms/TQCGT_18b.h"
#include "program/engine/fieldstore.h"
#include "program/shell/datetext.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"
#include "program/shell/textlbl.h"

class TQCGT_18b final : public TQCGT_18bForm {
 public:
  using TQCGT_18bForm::TQCGT_18bForm;

  void StoreOwnFields() override;

  void FormCreate(TObject*) override {
    OpenAssetWorksheet(TCgtWorksheetOpen::kFirstInstance);
    SetFieldInt(cgt::kReceiptIndexField, -1, false);
    SetFieldStr(cgt::kReceiptEventField, "E4", false);
  }
  void FormShow(TObject*) override {
    ShowAssetWorksheet(this);
    PageNextHook = TChildFormEvent(this, &TQCGT_18b::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQCGT_18b::LeaveCheck);
    SetFieldInt(cgt::kReceiptTypeIndexField, 1, false);
    SetFieldStr(cgt::kReceiptTypeCodeField, "ON", false);
  }
  void XGrid1Click(TObject*) override;

 private:
  enum TPaymentCol {
    kPaymentPaidCol,
    kEventCol,
    kPaymentDescriptionCol,
    kTotalCol,
    kConcessionCol,
    kTaxFreeCol,
    kTaxExemptedCol,
    kTaxDeferredCol
  };

  static constexpr int kPaymentsNoField = 1168;
  static constexpr int kConcessionTotalField = 1194;

  // A cell read as a number; one that does not read counts 0.
  static long double CellAmount(const std::string& cell) {
    long double value = 0;
    return TryStrToFloat(Trim(cell), value) ? value : 0;
  }

  void NextClick(TObject*);
  void LeaveCheck(TObject*, bool&);
};

// The clicked row's date of the CGT event: the payment's own date up to
// 30/06/1998, the end of its income year after that. The parts a payment of
// its date cannot have are emptied and closed.
void TQCGT_18b::XGrid1Click(TObject*) {
  YBLbl->SetCurrentSection(XGrid1->Col() + 1);
  const int row = XGrid1->Row();
  TDateTime paid = 0;
  const bool dated = ReadTypedDate(Trim(XGrid1->Cells(kPaymentPaidCol, row)), paid);
  if (dated) {
    int year = 0, month = 0, day = 0;
    DecodeDate(paid, year, month, day);
    const int yearEnd = year + (month > 6 ? 1 : 0);
    XGrid1->SetCells(
        kEventCol, row,
        paid <= EncodeDate(1998, 6, 30) ? Trim(XGrid1->Cells(kPaymentPaidCol, row)) : "30/06/" + IntToStr(yearEnd));
  }
  for (int col : {kConcessionCol, kTaxFreeCol, kTaxExemptedCol}) XGrid1->UnlockColumn(col);
  if (dated) {
    const struct {
      int Col;
      TDateTime From;
    } parts[] = {{kConcessionCol, EncodeDate(1999, 9, 21)},
                 {kTaxFreeCol, EncodeDate(1986, 12, 18)},
                 {kTaxExemptedCol, EncodeDate(1990, 7, 1)}};
    for (const auto& part : parts) {
      if (paid >= part.From) continue;
      XGrid1->SetCells(part.Col, row, "");
      XGrid1->LockColumn(part.Col);
    }
  }
  if (Trim(XGrid1->Cells(kPaymentPaidCol, row)).empty()) XGrid1->SetCells(kEventCol, row, "");
}

void TQCGT_18b::StoreOwnFields() {
  if (XGrid1->ColumnTotal(kTotalCol) > 0) {
    SetFieldChecked(cgt::kPaymentsYesField);
    SetFieldUnchecked(kPaymentsNoField);
  } else {
    SetFieldUnchecked(cgt::kPaymentsYesField);
    SetFieldChecked(kPaymentsNoField);
  }
  SetFieldVal(kConcessionTotalField, XGrid1->ColumnTotal(kConcessionCol), false);
}

void TQCGT_18b::NextClick(TObject*) {
  SortGridRows(XGrid1, "0");
  StoreOwnFields();
  CurStep += 4;
}

void TQCGT_18b::LeaveCheck(TObject*, bool&) {
  TLeaveCheck check;
  if (!check.Active() || Trim(GetFieldStr(CurrentRecordFirst)).empty()) return;
  TDateTime acquired = 0, effective = 0;
  const bool hasAcquired = ReadTypedDate(GetFieldStr(cgt::kAcquiredField), acquired);
  const bool hasEffective = ReadTypedDate(GetFieldStr(cgt::kCostBaseDateField), effective);
  for (int row = XGrid1->FixedRows(); row < XGrid1->RowCount() && check.Active(); ++row) {
    auto cell = [this, row](int col) { return Trim(XGrid1->Cells(col, row)); };
    TDateTime paid = 0;
    const bool hasPaid = ReadTypedDate(cell(kPaymentPaidCol), paid);
    const bool blank = cell(kPaymentPaidCol).empty() && cell(kPaymentDescriptionCol).empty() && cell(kTotalCol).empty();
    const bool complete = !cell(kPaymentPaidCol).empty() && !cell(kTotalCol).empty();
    const long double parts = CellAmount(cell(kConcessionCol)) + CellAmount(cell(kTaxFreeCol)) +
                              CellAmount(cell(kTaxExemptedCol)) + CellAmount(cell(kTaxDeferredCol));
    const char* message = nullptr;
    if (hasPaid && hasAcquired && acquired > paid)
      message = "Check dates. A non-assessable receipt cannot be received before the date of acquisition.";
    else if (hasPaid && hasEffective && effective >= paid)
      message = "Check dates. A non-assessable receipt cannot be received before the cost base effective date.";
    else if (!blank && !complete)
      message = "If either dates and amount are present then all must be completed.";
    else if (parts != CellAmount(cell(kTotalCol)))
      message =
          "The sum of CGT concession amounts, tax free amounts, tax exempted amounts and tax deferred amounts\r\n"
          "must equal the non-assessable amount received.";
    if (message != nullptr) check.FaultAtCell(message, XGrid1, kPaymentPaidCol, row);
  }
}

MORVANE_PAGE(TQCGT_18b)
