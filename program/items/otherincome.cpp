#include "program/items/otherincome.h"

#include <bit>
#include <initializer_list>

#include "program/engine/fieldstore.h"

namespace otherincome {

namespace {

// The category page's own step, and the step of the first category's page.
constexpr int kChoiceStep = 4;
constexpr int kFirstCategoryStep = 6;

// The steps of the pages after a category page at `step` are counted from
// the bits of the chosen categories above that page's own: the lowest set
// bit of what is left, counted from 1, is how far on the next page lies.
int StepsToNextChosen(unsigned int left) { return std::countr_zero(left) + 1; }

}  // namespace

void ClearUnchosenCategories(int chosen) {
  struct TCategory {
    int Bit;
    std::initializer_list<int> Fields;
  };
  const TCategory categories[] = {{kLumpSumsCategory1, {447, 848, 849}},
                                  {kOtherCategory1, {448, 852}},
                                  {kLumpSumsCategory2, {846, 850, 851}},
                                  {kOtherCategory2, {847, 542}}};
  for (const TCategory& category : categories)
    if ((chosen & category.Bit) == 0)
      for (int field : category.Fields) ClearField(field);
}

int FirstCategoryStep(int chosen) {
  const auto bits = static_cast<unsigned int>(chosen & kAllCategories);
  if (bits == 0) return kChoiceStep + 1;
  return kFirstCategoryStep - 1 + StepsToNextChosen(bits);
}

int NextCategoryStep(int chosen, int step) {
  const int shift = step - (kFirstCategoryStep - 1);
  if (shift < 1 || shift > 4) return 0;
  const unsigned int left = static_cast<unsigned int>(chosen & kAllCategories) >> shift;
  if (left == 0) return 0;
  return step + StepsToNextChosen(left);
}

}  // namespace otherincome
