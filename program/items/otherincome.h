// Item 22, other income: the categories chosen on the category page (field
// 552, a sum of the bits below) and the way through their pages, each
// category on a page of its own in the order of its bit.
#pragma once

namespace otherincome {

inline constexpr int kCategoriesField = 552;
inline constexpr int kLumpSumsCategory1 = 1;  // page 3306, list 447
inline constexpr int kOtherCategory1 = 2;     // page 3307, list 448
inline constexpr int kLumpSumsCategory2 = 4;  // page 3308, list 846
inline constexpr int kOtherCategory2 = 8;     // page 3309, list 847
inline constexpr int kAllCategories = 15;

// The fields of every category not in `chosen` are cleared: 1 -> 447, 848,
// 849; 2 -> 448, 852; 4 -> 846, 850, 851; 8 -> 847, 542.
void ClearUnchosenCategories(int chosen);

// The step after the category page (step 4): the page of the lowest chosen
// category (steps 6 to 9), or step 5 when none is chosen.
int FirstCategoryStep(int chosen);

// The step after the page of a category (steps 6 to 9): the page of the next
// chosen category, 0 when none follows (the item is done).
int NextCategoryStep(int chosen, int step);

}  // namespace otherincome
