// The amounts of the spouse superannuation contributions offset (item T5),
// the landcare and water facility offset (item T9) and the other tax offsets
// of item T10, as their pages work them out.
#pragma once

#include <string>

// Item T5: 18 per cent of the contributions for a spouse whose assessable
// income and reportable fringe benefits (spouseIncome) are at most 13800, on
// at most 3000 of contributions, that limit falling by a dollar for each
// dollar of income above 10800; 0.49 is added. The result before rounding
// (the page shows it without cents; field 219 takes it to the nearest dollar,
// halves to even). Contributions are taken to the nearest whole dollar first.
long double SpouseContributionsAmount(long double spouseIncome, long double contributions);

// Works the T5 offset out from the return's fields 856 + 808 (the spouse's
// income) and 218 (the contributions) into field 219; the amount before
// rounding is returned.
long double StoreSpouseContributionsOffset();

// Item T9: the offset claimed is part A (landcare operations) plus part B
// (water facility); part C, the amount brought forward, is not added. The
// code is "B" with both parts above 0, "C" for part A alone, "W" for part B
// alone, else empty.
struct TLandcareClaim {
  long double Total = 0;
  std::string Code;
};
TLandcareClaim LandcareClaim(long double partA, long double partB);

// Item T10, each to the nearest dollar, halves to even: heritage conservation
// 20 per cent of an expenditure of 5000 or more (else 0); interest from
// government securities issued before 1 November 1968 10 per cent; interest
// from land transport facilities or infrastructure borrowings 34 per cent.
long double HeritageConservationOffset(long double expenditure);
long double SecuritiesInterestOffset(long double interest);
long double InfrastructureInterestOffset(long double interest);
