// Item 21, bonuses from life insurance companies and friendly societies: the
// item's fields and its summary (list 540), sent as an additional
// information schedule.
#pragma once

#include <string>

namespace bonuses {

inline constexpr int kLifeTotalField = 428;
inline constexpr int kFriendlyTotalField = 431;
inline constexpr int kTotalField = 200;
inline constexpr int kIndicatorField = 201;  // "A", "F", "C" or empty
inline constexpr int kSummaryField = 540;

// The indicator of the item: "C" when both totals are above `above`, "A"
// when only the life insurance total is, "F" when only the friendly society
// total is, else empty.
std::string BonusIndicator(long double life, long double friendly, long double above);

// List 540 made anew: a row (description, amount as a whole number,
// indicator) for each total above 0.01, life insurance first.
void BuildBonusSummary(long double life, long double friendly);

}  // namespace bonuses
