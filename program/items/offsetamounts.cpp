#include "program/items/offsetamounts.h"

#include "program/engine/extended.h"
#include "program/engine/fieldstore.h"
#include "program/items/fields.h"

namespace {

constexpr long double kIncomeCeiling = 13800;
constexpr long double kIncomeThreshold = 10800;
constexpr long double kContributionsLimit = 3000;

// Whole-percent rates worked out as amount * percent / 100, so that halves
// such as 12.5 stay exact before rounding.
long double Percent(long double amount, int percent) { return RoundWhole(amount * percent / 100); }

}  // namespace

long double SpouseContributionsAmount(long double spouseIncome, long double contributions) {
  const long double c = RoundWhole(contributions);
  if (spouseIncome > kIncomeCeiling) return 0;
  long double base = c;
  if (spouseIncome > kIncomeThreshold) {
    const long double limit = kContributionsLimit - (spouseIncome - kIncomeThreshold);
    if (limit <= c) base = limit;
  } else if (c >= kContributionsLimit) {
    base = kContributionsLimit;
  }
  return base * 18 / 100 + 0.49L;
}

long double StoreSpouseContributionsOffset() {
  const long double income =
      GetFieldVal(items::kSpouseAssessable, true) + GetFieldVal(items::kSpouseFringeAmount, true);
  const long double amount = SpouseContributionsAmount(income, GetFieldVal(items::kContributionsField, true));
  SetFieldVal(items::kSpouseOffsetField, RoundWhole(amount), true);
  return amount;
}

TLandcareClaim LandcareClaim(long double partA, long double partB) {
  TLandcareClaim claim;
  claim.Total = partA + partB;
  if (partA > 0 && partB > 0) {
    claim.Code = 'B';
  } else if (partA > 0) {
    claim.Code = 'C';
  } else if (partB > 0) {
    claim.Code = 'W';
  }
  return claim;
}

long double HeritageConservationOffset(long double expenditure) {
  return expenditure >= 5000 ? Percent(expenditure, 20) : 0;
}

long double SecuritiesInterestOffset(long double interest) { return Percent(interest, 10); }

long double InfrastructureInterestOffset(long double interest) { return Percent(interest, 34); }
