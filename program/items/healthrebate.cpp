#include "program/items/healthrebate.h"

#include <algorithm>

#include "platform/rtl/sysutils.h"
#include "program/engine/extended.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/textutil.h"
#include "program/shell/datetext.h"

namespace health_rebate {

namespace {

constexpr long double kRebatePercent = 30;

// A date cell as a date; 0 when it holds none.
TDateTime CellDate(const std::string& text) {
  TDateTime date = 0;
  return ReadTypedDate(text, date) ? date : 0;
}

// The old scheme's yearly ceiling of a type of cover.
long double YearlyCeiling(const std::string& type) {
  if (type == "A") return 100;
  if (type == "H") return 350;
  if (type == "C") return 450;
  return 0;
}

}  // namespace

bool WorkOutPolicyRow(TPolicyRow& row) {
  if (DateTextEmpty(row[kStartCol]) || DateTextEmpty(row[kEndCol])) {
    row[kOffsetCol].clear();
    return false;
  }
  const TDateTime yearStart = EncodeDate(2000, 7, 1);
  const TDateTime start = std::max(CellDate(row[kStartCol]), yearStart);
  TDateTime end = CellDate(row[kEndCol]);
  if (end < start) {
    end = start;
    row[kEndCol] = FormatDateTime("dd/mm/yyyy", end);
  }
  const std::string type = Trim(row[kTypeCol]).substr(0, 1);
  const bool otherFund = Trim(row[kFundCol]).substr(0, 3) == "OTH";
  const long double statement = ParseAmount(row[kStatementCol]);
  const long double gross = ParseAmount(row[kGrossCol]);
  const long double medicare = ParseAmount(row[kMedicareCol]);
  const long double reduction = ParseAmount(row[kReductionCol]);
  long double oldScheme = ParseAmount(row[kOldSchemeCol]);
  const long double share = ParseAmount(row[kShareCol]);

  long double offset = 0;
  if (statement > 0) {
    offset = (statement - reduction - medicare) * share / 100;
  } else if (gross > 0) {
    offset = (gross * kRebatePercent / 100 - reduction - medicare) * share / 100;
  }
  offset = std::max<long double>(offset, 0);

  if (oldScheme > 0) {
    const long double ceiling = YearlyCeiling(type) * (end - start + 1) / 365;
    if (oldScheme > ceiling) {
      oldScheme = ceiling;
      row[kOldSchemeCol] = FormatFixed(8, 0, ceiling);
    }
    offset = std::max(offset, (oldScheme - medicare) * share / 100);
  }

  row[kOffsetCol] = offset > 0 ? FormatFixed(8, 2, offset) : std::string();
  return otherFund;
}

long double PolicyRebateTotal(std::span<const std::string> offsetCells) {
  long double sum = 0;
  for (const std::string& cell : offsetCells) sum += ParseAmount(cell);
  return RoundWhole(sum);
}

void StorePolicyRebate(long double total) {
  if (total > 0) {
    SetFieldVal(kRebateOffset, total, true);
  } else {
    ClearField(kRebateOffset);
  }
}

}  // namespace health_rebate
