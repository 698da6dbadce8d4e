#include "program/capitalgains/cgtpayments.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/extctrls.h"
#include "program/capitalgains/cgtdates.h"
#include "program/capitalgains/fields.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/taxestimate.h"
#include "program/shell/datetext.h"
#include "program/shell/taxedit.h"
#include "program/shell/xgrid.h"

namespace {

enum TPaymentCol {
  kPaymentSortCol,
  kPaymentEffectiveCol,
  kPaymentPaidCol,
  kPaymentEventCol,
  kPaymentTextCol,
  kPaymentCodeCol,
  kPaymentEventCodeCol,
  kPaymentAmountCol,
  kPaymentExcludedCol,
  kPaymentNetCol,
  kPaymentElementCpiCol,
  kPaymentEventCpiCol,
  kPaymentFactorCol,
  kPaymentIndexedCol,
  kPaymentReducedExcludedCol,
  kPaymentReducedCol,
  kPaymentReceiptCol,
  kPaymentCostBaseReceiptCol,
  kPaymentReducedReceiptCol,
  kPaymentTotalNonIndexedCol,
  kPaymentTotalIndexedCol,
  kPaymentTotalReducedCol,
  kPaymentProcessedCol,
};

using cgt::DateOf;

constexpr int kStartRows = 5;
constexpr int kOpeningFields[] = {734, 735, 736};
constexpr int kTrustPaymentsField = 1193;
constexpr int kTrustPaymentCells = 8;

const char* const kProcessed = "*";

std::string Cell(const TStrings* list, int row, int cells, int cell) {
  const int index = row * cells + cell;
  return index < list->Count() ? Trim(list->Strings(index)) : std::string();
}

long double AmountOfText(const std::string& text) { return StrToFloatDef(Trim(text), 0); }

std::string Money(long double value) { return FormatFloat("0.00", value); }

int RowsOf(const TStrings* list, int cells) { return list == nullptr ? 0 : (list->Count() + cells - 1) / cells; }

// The payments worksheet's grid and its replay over the open asset worksheet.
class TReplay {
 public:
  TReplay(const TPaymentsPage& page) : page_(page), grid_(page.Grid) {}

  void Run() {
    ShowAssetType();
    LastPaymentDate();
    BuildGrid();
    BarredMethods();
    Replay();
  }

 private:
  // A new row at the end of the grid's rows in use.
  int AddRow() {
    ++used_;
    if (used_ >= grid_->RowCount()) grid_->SetRowCount(used_ + 1);
    return used_;
  }

  void ShowAssetType() {
    const std::string code = Trim(GetFieldStr(cgt::kAssetTypeField).substr(0, 2));
    int active = -1, type = -1;
    if (code == "UA" || code == "SA" || code == "RA" || code == "G" || code == "OA") active = 0;
    if (code == "UN" || code == "SN" || code == "RN" || code == "A" || code == "P" || code == "ON") active = 1;
    if (code == "UA" || code == "UN" || code == "SA" || code == "SN") type = 0;
    if (code == "RA" || code == "RN") type = 1;
    if (code == "G" || code == "P" || code == "OA" || code == "ON") type = 2;
    if (code == "A") type = 3;
    page_.ActiveGroup->SetItemIndex(active);
    page_.TypeGroup->SetItemIndex(type);
    const std::string costBaseDate = GetFieldStr(cgt::kRolledOverAcquiredField);
    const std::string acquired = GetFieldStr(cgt::kAcquiredField);
    base_ = DateOf(costBaseDate);
    if (base_ == 0) base_ = DateOf(acquired);
    page_.BaseDate->SetTextValue(base_ == 0 ? std::string() : cgt::DateText(base_));
  }

  void LastPaymentDate() {
    const bool trust = page_.Source == TPaymentSource::kTrustPayments;
    const TStrings* list = GetFieldLst(trust ? kTrustPaymentsField : cgt::kReceiptsField);
    const int cells = trust ? kTrustPaymentCells : cgt::kReceiptCells;
    for (int row = 0; row < RowsOf(list, cells); ++row) {
      const std::string event = Cell(list, row, cells, trust ? 1 : 0);
      if (!event.empty()) last_payment_ = std::max(last_payment_, DateOf(event));
    }
  }

  void BuildGrid() {
    for (int row = 1; row < grid_->RowCount(); ++row)
      for (int col = 0; col < grid_->ColCount(); ++col) grid_->SetCells(col, row, "");
    grid_->SetRowCount(kStartRows);
    OpeningRows();
    ElementRows();
    if (page_.Source == TPaymentSource::kTrustPayments)
      TrustPaymentRows();
    else
      ReceiptRows();
    SortGridRows(grid_, "0,5");
  }

  void OpeningRows() {
    if (std::none_of(std::begin(kOpeningFields), std::end(kOpeningFields),
                     [](int field) { return GetFieldVal(field, false) > 0; }))
      return;
    std::string date = GetFieldStr(cgt::kCostBaseDateField);
    const TDateTime acquired = DateOf(GetFieldStr(cgt::kAcquiredField));
    const TDateTime effective = DateOf(date);
    if (acquired != 0 && effective != 0 && effective < acquired) date = GetFieldStr(cgt::kAcquiredField);
    const char* const texts[] = {"Cost base - indexed", "Cost base - discount/non-indexed", "Reduced cost base"};
    const char* const codes[] = {"1A", "1B", "1C"};
    for (int i = 0; i < 3; ++i) {
      const int row = AddRow();
      grid_->SetCells(kPaymentSortCol, row, Trim(date));
      grid_->SetCells(kPaymentEffectiveCol, row, Trim(date));
      grid_->SetCells(kPaymentTextCol, row, texts[i]);
      grid_->SetCells(kPaymentCodeCol, row, codes[i]);
      grid_->SetCells(kPaymentAmountCol, row, Money(GetFieldVal(kOpeningFields[i], false)));
    }
  }

  void ElementRows() {
    const TStrings* list = GetFieldLst(cgt::kElementsField);
    for (int r = 0; r < RowsOf(list, cgt::kElementCells); ++r) {
      const std::string element = Cell(list, r, cgt::kElementCells, 0);
      const std::string incurred = Cell(list, r, cgt::kElementCells, 1);
      if (element.empty() || DateOf(incurred) > last_payment_) continue;
      const std::string code = Trim(element.substr(0, 2));
      const std::string excluded = Cell(list, r, cgt::kElementCells, 5);
      const int row = AddRow();
      grid_->SetCells(kPaymentSortCol, row, incurred);
      grid_->SetCells(kPaymentEffectiveCol, row, incurred);
      grid_->SetCells(kPaymentPaidCol, row, Cell(list, r, cgt::kElementCells, 2));
      grid_->SetCells(kPaymentTextCol, row, Cell(list, r, cgt::kElementCells, 3));
      grid_->SetCells(kPaymentCodeCol, row, code);
      grid_->SetCells(kPaymentAmountCol, row, Cell(list, r, cgt::kElementCells, 4));
      if (code != "3B") grid_->SetCells(kPaymentExcludedCol, row, excluded);
      if (code != "3A") grid_->SetCells(kPaymentReducedExcludedCol, row, excluded);
    }
  }

  void PaymentRow(const std::string& event, const std::string& paid, long double amount, long double costBaseExcluded,
                  long double reducedExcluded) {
    const int row = AddRow();
    grid_->SetCells(kPaymentSortCol, row, event);
    grid_->SetCells(kPaymentEventCol, row, event);
    grid_->SetCells(kPaymentPaidCol, row, paid);
    grid_->SetCells(kPaymentTextCol, row, "Capital receipt");
    grid_->SetCells(kPaymentCodeCol, row, "B");
    grid_->SetCells(kPaymentEventCodeCol, row, Trim(GetFieldStr(cgt::kReceiptEventField).substr(0, 2)));
    grid_->SetCells(kPaymentReceiptCol, row, Money(amount));
    grid_->SetCells(kPaymentCostBaseReceiptCol, row, Money(costBaseExcluded));
    grid_->SetCells(kPaymentReducedReceiptCol, row, Money(reducedExcluded));
  }

  // The receipts of Section 4, one payment row for each date of CGT event:
  // receipts of the same date add up, the date of receipt being the last's.
  void ReceiptRows() {
    const TStrings* list = GetFieldLst(cgt::kReceiptsField);
    struct TPayment {
      std::string Event, Paid;
      long double Amount = 0, Excluded = 0;
    };
    std::vector<TPayment> payments;
    for (int r = 0; r < RowsOf(list, cgt::kReceiptCells); ++r) {
      const std::string event = Cell(list, r, cgt::kReceiptCells, 0);
      if (event.empty()) continue;
      auto same = std::find_if(payments.begin(), payments.end(), [&](const TPayment& p) { return p.Event == event; });
      if (same == payments.end()) same = payments.insert(payments.end(), TPayment{event, "", 0, 0});
      same->Paid = Cell(list, r, cgt::kReceiptCells, 1);
      same->Amount += AmountOfText(Cell(list, r, cgt::kReceiptCells, 3));
      same->Excluded += AmountOfText(Cell(list, r, cgt::kReceiptCells, 4));
    }
    for (const TPayment& p : payments) PaymentRow(p.Event, p.Paid, p.Amount, p.Excluded, p.Excluded);
  }

  // The trust payments of Section 4d with a date of payment, in list order;
  // consecutive ones with the same date of CGT event are one payment.
  void TrustPaymentRows() {
    const TStrings* list = GetFieldLst(kTrustPaymentsField);
    std::vector<int> rows;
    for (int r = 0; r < RowsOf(list, kTrustPaymentCells); ++r)
      if (!Cell(list, r, kTrustPaymentCells, 0).empty()) rows.push_back(r);
    long double total = 0, costBase = 0, reduced = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      auto cell = [&](std::size_t at, int c) { return Cell(list, rows[at], kTrustPaymentCells, c); };
      const long double exempted = AmountOfText(cell(i, 6));
      total += AmountOfText(cell(i, 3));
      costBase += AmountOfText(cell(i, 5)) + exempted;
      reduced += exempted;
      const std::string event = cell(i, 1);
      const bool last = i + 1 == rows.size() || cell(i + 1, 1).empty() || cell(i + 1, 1) != event;
      if (!last) continue;
      PaymentRow(event, cell(i, 0), total, costBase, reduced);
      total = costBase = reduced = 0;
    }
  }

  void BarredMethods() {
    const TDateTime costBaseDate = DateOf(GetFieldStr(cgt::kRolledOverAcquiredField));
    const TDateTime event = DateOf(GetFieldStr(cgt::kEventDateField));
    indexation_barred_ = (base_ > cgt::IndexationFrozen() && costBaseDate == 0) ||
                         (FieldChecked(cgt::kPreCgtAnswerField) && costBaseDate == 0) ||
                         costBaseDate > cgt::IndexationFrozen() || FieldChecked(cgt::kRolledOverAnswerField);
    discount_barred_ = (event > 0 && event < cgt::IndexationFrozen()) || FieldChecked(cgt::kEventAnswerField);
    if (event > 0 && cgt::YearsHeld(base_, event) <= 0) indexation_barred_ = discount_barred_ = true;
  }

  // The factor of an element dated `effective` at the payment: the ratio of
  // the index numbers, at least 1, to 3 decimals; 1 when the date does not
  // read or a quarter has no index number.
  long double Factor(TDateTime effective) const {
    if (effective == 0) return 1;
    const long double factor = std::max<long double>(1, CpiFactor(payment_, effective));
    return StrToFloatDef(FormatFloat("0.000", factor), 1);
  }

  void Replay() {
    SetFieldUnchecked(cgt::kPaymentGainField);
    const int passes = grid_->RowCount() - 1;
    for (int pass = 0; pass < passes; ++pass)
      if (!Pass()) break;
  }

  bool Pass() {
    long double costBaseReceipt = 0, reducedReceipt = 0;
    for (int row = 1; row < grid_->RowCount(); ++row) {
      if (grid_->Cells(kPaymentProcessedCol, row) == kProcessed || Trim(grid_->Cells(kPaymentEventCol, row)).empty())
        continue;
      payment_text_ = Trim(grid_->Cells(kPaymentEventCol, row));
      payment_ = DateOf(payment_text_);
      payment_row_ = row;
      const long double receipt = AmountOfText(grid_->Cells(kPaymentReceiptCol, row));
      costBaseReceipt = receipt - AmountOfText(grid_->Cells(kPaymentCostBaseReceiptCol, row));
      reducedReceipt = receipt - AmountOfText(grid_->Cells(kPaymentReducedReceiptCol, row));
      grid_->SetCells(kPaymentProcessedCol, row, kProcessed);
      break;
    }
    long double paymentCpi = CpiForDate(payment_);
    if (paymentCpi == 0) paymentCpi = 1;

    long double nonIndexed = 0, indexed = 0, reduced = 0;
    for (int row = 1; row <= payment_row_; ++row) {
      if (Trim(grid_->Cells(kPaymentEffectiveCol, row)).empty() ||
          grid_->Cells(kPaymentProcessedCol, row) == kProcessed)
        continue;
      grid_->SetCells(kPaymentProcessedCol, row, kProcessed);
      const std::string code = Trim(grid_->Cells(kPaymentCodeCol, row));
      const long double amount = AmountOfText(grid_->Cells(kPaymentAmountCol, row));
      const long double net = RoundNearest(amount - AmountOfText(grid_->Cells(kPaymentExcludedCol, row)));
      const long double reducedAmount = amount - AmountOfText(grid_->Cells(kPaymentReducedExcludedCol, row));
      if (code != "1B" && code != "1C") {
        const TDateTime effective = DateOf(grid_->Cells(kPaymentEffectiveCol, row));
        const long double elementCpi = effective == 0 ? paymentCpi : CpiForDate(effective);
        const long double factor = Factor(effective);
        const long double value = RoundNearest(net * factor);
        indexed += value;
        grid_->SetCells(kPaymentElementCpiCol, row, FormatFloat("0.0", elementCpi));
        grid_->SetCells(kPaymentEventCpiCol, row, FormatFloat("0.0", paymentCpi));
        grid_->SetCells(kPaymentFactorCol, row, FormatFloat("0.000", factor));
        grid_->SetCells(kPaymentIndexedCol, row, Money(value));
      }
      if (code != "1A" && code != "1C") {
        nonIndexed += net;
        grid_->SetCells(kPaymentNetCol, row, Money(net));
      }
      if (code != "1A" && code != "1B") {
        reduced += reducedAmount;
        grid_->SetCells(kPaymentReducedCol, row, Money(reducedAmount));
      }
    }
    if (nonIndexed <= 0 && indexed <= 0 && reduced <= 0 && costBaseReceipt <= 0 && reducedReceipt <= 0) return false;

    const std::string at = payment_text_;
    const bool trust = page_.Source == TPaymentSource::kTrustPayments;
    SummaryRow("9", (trust ? "Cost bases at " : "Total Cost bases at ") + at, nonIndexed, indexed, reduced);
    SummaryRow("X", (trust ? "Receipt adjustments at " : "Total Capital Receipt adjustments at ") + at, costBaseReceipt,
               costBaseReceipt, reducedReceipt);
    long double adjustedNonIndexed = nonIndexed - costBaseReceipt;
    long double adjustedIndexed = indexed - costBaseReceipt;
    long double adjustedReduced = reduced - reducedReceipt;
    SummaryRow("Y", (trust ? "Adjusted Costbase  " : "Adjusted Costbase & Reduced Costbase ") + at, adjustedNonIndexed,
               adjustedIndexed, adjustedReduced);

    const bool thisYear = payment_ >= cgt::IncomeYearStart();
    if (adjustedNonIndexed < 0) {
      (thisYear ? non_indexed_gain_ : prior_non_indexed_gain_) -= adjustedNonIndexed;
      adjustedNonIndexed = 0;
      if (thisYear) SetFieldChecked(cgt::kPaymentGainField);
    }
    if (adjustedIndexed < 0) {
      (thisYear ? indexed_gain_ : prior_indexed_gain_) -= adjustedIndexed;
      adjustedIndexed = 0;
      if (thisYear) SetFieldChecked(cgt::kPaymentGainField);
    }
    if (adjustedReduced < 0) adjustedReduced = 0;

    const std::string dayAfter = payment_ == 0 ? at : cgt::DateText(payment_ + 1);
    CarriedRow(dayAfter, "1A", "Cost base - Indexed at " + at, adjustedIndexed);
    CarriedRow(dayAfter, "1B", (trust ? "Cost base - non-indexed  at " : "Cost base - discount/non-indexed  at ") + at,
               adjustedNonIndexed);
    CarriedRow(dayAfter, "1C", "Reduced cost base at " + at, adjustedReduced);
    SortGridRows(grid_, "0,5");
    payment_row_ = FindRow(at, "B");

    WriteOutputs(adjustedNonIndexed, adjustedIndexed, adjustedReduced);
    return true;
  }

  // The row of the payment after a sort: its date and code, processed.
  int FindRow(const std::string& date, const char* code) const {
    for (int row = 1; row < grid_->RowCount(); ++row)
      if (Trim(grid_->Cells(kPaymentEventCol, row)) == date && Trim(grid_->Cells(kPaymentCodeCol, row)) == code)
        return row;
    return 0;
  }

  void SummaryRow(const char* code, const std::string& text, long double nonIndexed, long double indexed,
                  long double reduced) {
    const int row = AddRow();
    grid_->SetCells(kPaymentSortCol, row, payment_text_);
    grid_->SetCells(kPaymentEffectiveCol, row, payment_text_);
    grid_->SetCells(kPaymentTextCol, row, text);
    grid_->SetCells(kPaymentCodeCol, row, code);
    grid_->SetCells(kPaymentTotalNonIndexedCol, row, Money(nonIndexed));
    grid_->SetCells(kPaymentTotalIndexedCol, row, Money(indexed));
    grid_->SetCells(kPaymentTotalReducedCol, row, Money(reduced));
    grid_->SetCells(kPaymentProcessedCol, row, kProcessed);
  }

  void CarriedRow(const std::string& date, const char* code, const std::string& text, long double amount) {
    const int row = AddRow();
    grid_->SetCells(kPaymentSortCol, row, date);
    grid_->SetCells(kPaymentEffectiveCol, row, date);
    grid_->SetCells(kPaymentTextCol, row, text);
    grid_->SetCells(kPaymentCodeCol, row, code);
    grid_->SetCells(kPaymentAmountCol, row, Money(amount));
  }

  void WriteOutputs(long double nonIndexed, long double indexed, long double reduced) {
    page_.CostBaseDate->SetTextValue(payment_text_);
    page_.NonIndexed->SetNumValue(RoundNearest(nonIndexed));
    page_.Indexed->SetNumValue(RoundNearest(indexed));
    page_.Reduced->SetNumValue(RoundNearest(reduced));
    page_.DiscountGain->SetNumValue(RoundNearest(non_indexed_gain_));
    page_.PriorDiscountGain->SetNumValue(RoundNearest(prior_non_indexed_gain_));
    page_.IndexedGain->SetNumValue(RoundNearest(indexed_gain_));
    page_.PriorIndexedGain->SetNumValue(RoundNearest(prior_indexed_gain_));
    page_.OtherGain->SetNumValue(0);
    page_.PriorOtherGain->SetNumValue(0);
    if (indexation_barred_) {
      for (TTaxEdit* edit : {page_.IndexedGain, page_.PriorIndexedGain}) {
        edit->SetNumValue(0);
        edit->SetEnabled(false);
      }
    }
    if (discount_barred_) {
      page_.OtherGain->SetNumValue(RoundNearest(non_indexed_gain_));
      page_.PriorOtherGain->SetNumValue(RoundNearest(prior_non_indexed_gain_));
      for (TTaxEdit* edit : {page_.DiscountGain, page_.PriorDiscountGain}) {
        edit->SetNumValue(0);
        edit->SetEnabled(false);
      }
    }
  }

  const TPaymentsPage& page_;
  TXGrid* grid_;
  int used_ = 0;
  TDateTime base_ = 0;
  TDateTime last_payment_ = 0;
  bool indexation_barred_ = false;
  bool discount_barred_ = false;
  std::string payment_text_;
  TDateTime payment_ = 0;
  int payment_row_ = 0;
  long double non_indexed_gain_ = 0, prior_non_indexed_gain_ = 0;
  long double indexed_gain_ = 0, prior_indexed_gain_ = 0;
};

}  // namespace

void CreatePaymentsWorksheet(const TPaymentsPage& page) { page.Grid->ScrollBars = ssBoth; }

void ShowPaymentsView(const TPaymentsPage& page, int view) {
  const bool worksheet = view == 1;
  page.TaxpayerPanel->SetVisible(!worksheet);
  page.EventPanel->SetVisible(worksheet);
  page.Grid->SetVisible(worksheet);
}

void ShowPaymentsWorksheet(const TPaymentsPage& page) {
  page.ViewGroup->SetItemIndex(0);
  ShowPaymentsView(page, 0);
  for (TTaxEdit* edit : {page.DiscountGain, page.PriorDiscountGain, page.IndexedGain, page.PriorIndexedGain,
                         page.OtherGain, page.PriorOtherGain})
    edit->SetEnabled(true);
  TReplay(page).Run();
}
