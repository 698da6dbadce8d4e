// Work related self-education expenses: the item's amount from the totals of
// its five categories, with the $250 taken off the general expenses
// (category A) less what categories C, D and E already come to.
#pragma once

// The category totals (A to E: 565, 567, 569, 571, 573) into the item's
// amount (86). With category A chosen (SelfEducationCategories) the amount
// is A' + B + C + D, A' being A less 250 - (C + D + E), at least 0, or A
// itself once C + D + E reach 250; without it, B + C + D. Category E is never
// deductible itself.
void SummariseSelfEducation();

// The general expenses' reduction: what category A is cut by.
inline constexpr long double kSelfEducationReduction = 250;
