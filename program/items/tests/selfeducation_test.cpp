// The self-education expenses' amount from its category totals, without a
// page.
#include "program/items/selfeducation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "program/engine/fieldstore.h"

namespace selfeducation_test {

namespace {

// When category A is chosen, 250 is taken off, less the totals of C, D and E, and never more than
// A itself. B does not lessen the reduction: A 1000, B 400 and D 50 give 1450 - (250 - 50) = 1250.
TEST(SelfEducation, Summary) {
  struct {
    const char* name;
    bool categoryA;
    long double a, b, c, d, e;
    long double amount;
  } const cases[] = {
      {"A 1000: 250 off", true, 1000, 0, 0, 0, 0, 750},
      {"A 1000, E 100: 150 off, E not added", true, 1000, 0, 0, 0, 100, 850},
      {"A 200: not below 0", true, 200, 0, 0, 0, 0, 0},
      {"A 1000, C 300: no reduction", true, 1000, 0, 300, 0, 0, 1300},
      {"A 1000, C 100, D 150: exactly 250, no reduction", true, 1000, 0, 100, 150, 0, 1250},
      {"A 1000, B 400, D 50: 200 off", true, 1000, 400, 0, 50, 0, 1250},
      {"B 500 only", false, 0, 500, 0, 0, 0, 500},
      {"A not chosen: its total and E are left out", false, 1000, 0, 100, 0, 900, 100},
  };
  // One store serves all the cases, which works because every case writes all five totals again.
  NewFieldStore();
  for (const auto& c : cases) {
    std::fill(std::begin(SelfEducationCategories), std::end(SelfEducationCategories), false);
    // Entries 0 and 4 stand for A and E, which are switched together here.
    SelfEducationCategories[0] = c.categoryA;
    SelfEducationCategories[4] = c.categoryA;
    SetFieldVal(565, c.a, false);
    SetFieldVal(567, c.b, false);
    SetFieldVal(569, c.c, false);
    SetFieldVal(571, c.d, false);
    SetFieldVal(573, c.e, false);
    SummariseSelfEducation();
    EXPECT_EQ(GetFieldVal(86, false), c.amount) << c.name;
  }
  // The flags are global and outlive the store, so they are cleared for later tests.
  std::fill(std::begin(SelfEducationCategories), std::end(SelfEducationCategories), false);
  FreeFieldStore();
}

}  // namespace

}  // namespace selfeducation_test
