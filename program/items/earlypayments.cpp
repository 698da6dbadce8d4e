#include "program/items/earlypayments.h"

#include <array>
#include <cmath>

#include "program/engine/itemcalc.h"
#include "program/shell/datetext.h"

namespace {

constexpr int kMarginDays = 14;
constexpr long double kDaysInYear = 365;
constexpr long double kRateBeforeOctober = 6;
constexpr long double kRateFromOctober = 5.86L;
constexpr long double kSmallestCredit = 0.5L;

// The days where the interval is cut: the rate changes at the first, the
// quarters begin at each.
std::array<TDateTime, 4> Cuts() {
  return {EncodeDate(2000, 10, 1), EncodeDate(2001, 1, 1), EncodeDate(2001, 4, 1), EncodeDate(2001, 7, 1)};
}

TDateTime DateOf(const std::string& text) {
  TDateTime date = 0;
  return ReadTypedDate(text, date) ? std::floor(date) : 0;
}

}  // namespace

TDateTime C1FirstPaymentDate() { return EncodeDate(2000, 7, 1); }
TDateTime C1LastPaymentDate() { return EncodeDate(2001, 6, 30); }
TDateTime C1LastDueDate() { return EncodeDate(2001, 9, 30); }

long double C1PaymentInterest(TDateTime paid, TDateTime due, long double amount) {
  if (due > C1LastDueDate()) return 0;
  if (due - kMarginDays <= paid) return 0;
  if (paid < C1FirstPaymentDate() || paid > C1LastPaymentDate()) return 0;

  const auto cuts = Cuts();
  const TDateTime rateChange = cuts[0];
  auto part = [&](TDateTime first, TDateTime last) {
    const long double days = last - first + 1;
    const long double rate = first < rateChange ? kRateBeforeOctober : kRateFromOctober;
    return amount * days * rate / (kDaysInYear * 100);
  };
  long double interest = 0;
  TDateTime start = paid;
  for (TDateTime cut : cuts) {
    if (cut <= start) continue;
    if (due < cut) break;
    interest += part(start, cut - 1);
    start = cut;
  }
  return interest + part(start, due);
}

long double C1Interest(const std::vector<TC1Row>& rows) {
  long double total = 0;
  for (const TC1Row& row : rows) {
    if (Trim(row.Paid).empty()) continue;
    total += C1PaymentInterest(DateOf(row.Paid), DateOf(row.Due), ParseAmount(row.Amount));
  }
  const long double cents = StrToFloatDef(FormatFloat("0.00", total), 0);
  return cents < kSmallestCredit ? 0 : cents;
}
