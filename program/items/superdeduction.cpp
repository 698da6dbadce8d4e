/*
 * Turns the rows of the contributions table into one deduction and a share for each row, as plain
 * values, and leaves storing them to a separate call. WorkOutD12Deduction goes in a fixed order:
 * the dates give the age, the age gives the limit, the limit caps the reduced total, and the
 * capped total is handed out row by row. StoreD12Deduction takes that finished result and
 * calculates nothing again.
 */
#include "program/items/superdeduction.h"

#include <algorithm>
#include <cmath>

#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/textutil.h"
#include "program/shell/datetext.h"

namespace {

constexpr int kFundNameField = 212;
constexpr int kPolicyNumberField = 213;
constexpr int kSuperDeductionField = 214;

constexpr long double kFullDeduction = 3000;
constexpr long double kExcessRate = 0.75L;

bool Blank(const std::string& text) { return Trim(text).empty(); }

}  // namespace

void ClearD12Item() {
  for (int id : kD12Fields) ClearField(id);
}

TDateTime D12YearStart() { return EncodeDate(2000, 7, 1); }
TDateTime D12YearEnd() { return EncodeDate(2001, 6, 30); }

long double D12AgeLimit(int age) {
  if (age < 35) return 11388;
  if (age < 50) return 31631;
  return 78445;
}

TD12Deduction WorkOutD12Deduction(const std::vector<TD12Row>& rows) {
  TD12Deduction result;

  // 1 to 3: the age at the latest date of last contribution, and its limit.
  TDateTime latest = D12YearStart();
  // Starting at 01/07/2000 gives an age even when no date reads, and an earlier date can't lower
  // it. The floor drops any time of day.
  for (const TD12Row& row : rows) {
    TDateTime date = 0;
    if (!ReadTypedDate(row.Date, date)) continue;
    latest = std::max(latest, std::floor(date));
  }
  result.Age = static_cast<int>(std::trunc(AgeOnDate(latest)));
  const long double limit = D12AgeLimit(result.Age);

  // 4 to 7: the contributions, the excess over 3000 at 75 per cent, capped.
  long double contributions = 0;
  for (const TD12Row& row : rows) contributions += ParseAmount(row.Amount);
  // Contributions of 5000 count as 2000 * 0.75 + 3000 = 4500.
  if (contributions > kFullDeduction) contributions = (contributions - kFullDeduction) * kExcessRate + kFullDeduction;
  // The 0.01 lifts an exact half: 2000.50 gives 2001, where halves to even alone would give 2000.
  result.Allowed = RoundToInt(std::min(contributions, limit) + 0.01L);

  // 9: spread over the dated rows in order.
  long double given = 0;
  result.Claimed.reserve(rows.size());
  for (const TD12Row& row : rows) {
    if (Blank(row.Date)) {
      result.Claimed.emplace_back();
      continue;
    }
    const long double amount = ParseAmount(row.Amount);
    // With 4500 allowed and rows of 3000 and 2000, the first takes 3000 and the second the 1500
    // left; a further row gets 0.
    const long double share = result.Allowed > given + amount ? amount : result.Allowed - given;
    given += share;
    result.Claimed.emplace_back(share);
  }

  // 10: the fund of the return.
  if (rows.size() > 1 && !Blank(rows[1].Fund)) {
    result.FundName = SeeAttachments;
    result.PolicyNumber = SeeAttachments;
  } else if (!rows.empty()) {
    result.FundName = rows[0].Fund;
    result.PolicyNumber = rows[0].Policy;
  }
  return result;
}

void StoreD12Deduction(const TD12Deduction& deduction) {
  if (deduction.Allowed <= 0.001L) {
    for (int id : {kFundNameField, kPolicyNumberField, kSuperDeductionField}) ClearField(id);
    return;
  }
  SetFieldVal(kSuperDeductionField, deduction.Allowed, true);
  SetFieldStr(kFundNameField, deduction.FundName, true);
  SetFieldStr(kPolicyNumberField, deduction.PolicyNumber, true);
}

std::string D12ClaimText(long double share) { return FloatToStr(share); }
