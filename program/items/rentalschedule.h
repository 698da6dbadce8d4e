// Item 20, rent: one rental property schedule per property (worksheet kind 4)
// in the current-record area, and the depreciation worksheet kind (181 to
// 199) that a property's depreciation is worked out on.
#pragma once

#include <span>

namespace rental {

inline constexpr int kRentalKind = 4;
// Expenses D to V of a schedule, one field each.
inline constexpr int kFirstExpenseField = 720;
inline constexpr int kLastExpenseField = 738;
inline constexpr int kExpenseCount = kLastExpenseField - kFirstExpenseField + 1;
// The property's depreciation kind (744) and the kinds a property may take.
inline constexpr int kDepreciationKindField = 744;
inline constexpr int kFirstPropertyKind = 181;
inline constexpr int kLastPropertyKind = 199;

// The schedule's results: C (719) = A + B + profit, 743 = B + profit, W
// (739) = D + ... + V, net (740) = C - W. When C is above 0 and the net is
// exactly 0, the net shows the entered-zero marker (NetShown) while the
// value itself stays 0.
struct TRentalTotals {
  long double Gross = 0;
  long double RelatedAndProfit = 0;
  long double Expenses = 0;
  long double Net = 0;
  long double NetShown = 0;
};
TRentalTotals RentalTotals(long double income, long double related, long double profit,
                           std::span<const long double> expenses);

// The depreciation kind of a property: the kind its field 744 names (above
// the entered-zero marker), else the first of 181 to 199 whose worksheet set
// has no instances; 0 when all of these are in use.
int PropertyDepreciationKind(long double namedKind);

}  // namespace rental
