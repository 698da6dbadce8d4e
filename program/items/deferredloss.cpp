#include "program/items/deferredloss.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/engine/textutil.h"
#include "program/engine/worksheets.h"
#include "program/items/pagestate.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"
#include "program/shell/xgrid.h"

namespace deferredloss {

namespace {

// The outcome texts of the checks 714 to 721, in order.
constexpr std::array<const char*, 8> kOutcomes = {
    "5 - Arts business",      "7 - Primary production business", "1 - Assessable income test",  "2 - Profits test",
    "3 - Real property test", "4 - Other assets test",           "6 - Commissioner discretion", "8 - Deferred loss"};
constexpr const char* kNoOutcome = "Error";

constexpr int kDescriptionLength = 38;
constexpr int kLossCol = 3;
// The return's fields of the first three summary rows: six a row from 227.
constexpr int kFirstRowField = 227;
constexpr int kLastRowField = 244;
constexpr int kRowFields = 6;
constexpr int kRowsInFields = 3;

}  // namespace

std::string LossOutcome() {
  for (std::size_t i = 0; i < kOutcomes.size(); ++i)
    if (FieldChecked(kFirstOutcomeField + static_cast<int>(i))) return kOutcomes[i];
  return kNoOutcome;
}

void OpenLossWorksheet() { OpenItemWorksheet(kLossKind, DeferredLossReturn ? WorksheetReturnInstance : 1); }

void FollowDeletedWorksheet(int kind, int instance, int shown) {
  if (kind != kLossKind || !DeferredLossReturn) return;
  if (WorksheetReturnInstance == instance)
    WorksheetReturnInstance = shown;
  else if (WorksheetReturnInstance > instance)
    --WorksheetReturnInstance;
}

std::string ActivityText() {
  const std::string description = Trim(GetFieldStr(kLossDescriptionField));
  return description.empty() ? "no business activity selected" : description;
}

}  // namespace deferredloss

void FillDeferredLossSummary(TXGrid* grid) {
  using namespace deferredloss;
  for (int field = kFirstRowField; field <= kLastRowField; ++field) ClearField(field);
  ClearField(kPartnershipDeferredField);
  ClearField(kSoleTraderDeferredField);
  ClearField(kLossSummaryField);
  grid->ClearRows();

  // Each worksheet is lent to the current-record area in turn; the area is
  // emptied again once all are read.
  const TWorksheetIndex worksheets(WorksheetSet(kLossKind));
  for (int n = 1; n <= worksheets.Instances(); ++n) {
    LoadWorksheetCells(worksheets, n);
    const bool partnership = FieldChecked(kPartnershipField);
    const bool soleTrader = !partnership && FieldChecked(kSoleTraderField);
    const long double loss = GetFieldVal(kLossField, false);
    const std::string outcome = LossOutcome();
    if (n < grid->RowCount()) {
      grid->SetCells(0, n, Trim(GetFieldStr(kLossDescriptionField)).substr(0, kDescriptionLength));
      grid->SetCells(1, n, partnership ? "Partnership" : soleTrader ? "Sole trader" : " ");
      grid->SetCells(2, n, outcome);
      grid->SetCells(kLossCol, n, FloatToStrF(loss, ffFixed, 18, 0));
    }
    if (outcome == kOutcomes.back() && (partnership || soleTrader)) {
      const int total = partnership ? kPartnershipDeferredField : kSoleTraderDeferredField;
      SetFieldVal(total, GetFieldVal(total, false) + loss, false);
    }
  }
  ZeroCurrentRecordArea();

  SortGridRows(grid, "3,0");
  for (int k = 0; k < kRowsInFields && k + 1 < grid->RowCount(); ++k) {
    const int row = k + 1;
    const std::string description = Trim(grid->Cells(0, row));
    if (description.empty()) continue;
    const int first = kFirstRowField + kRowFields * k;
    SetFieldStr(first, description, false);
    SetFieldStr(first + 1, Trim(grid->Cells(1, row).substr(0, 1)), false);
    SetFieldStr(first + 2, Trim(grid->Cells(2, row).substr(0, 1)), false);
    SetFieldVal(first + 3, StrToRealDef(FilterChars(grid->Cells(kLossCol, row), AmountChars()), 0), false);
  }
}
