#include "program/items/rentalschedule.h"

#include <cmath>

#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"

namespace rental {

TRentalTotals RentalTotals(long double income, long double related, long double profit,
                           std::span<const long double> expenses) {
  TRentalTotals t;
  t.Gross = income + related + profit;
  t.RelatedAndProfit = related + profit;
  for (long double expense : expenses) t.Expenses += expense;
  t.Net = t.Gross - t.Expenses;
  t.NetShown = t.Gross > 0 && t.Net == 0 ? EnteredZero : t.Net;
  return t;
}

int PropertyDepreciationKind(long double namedKind) {
  if (namedKind > EnteredZero) return static_cast<int>(std::nearbyint(namedKind));
  for (int kind = kFirstPropertyKind; kind <= kLastPropertyKind; ++kind)
    if (WorksheetInstanceCount(WorksheetSet(kind)) == 0) return kind;
  return 0;
}

}  // namespace rental
