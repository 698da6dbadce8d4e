// The interest of item C1 without a page: the 14-day margin, the income
// year, the latest due date, the rate by day cut at the quarters, and the
// rounding of the total.
#include "program/items/earlypayments.h"

#include <gtest/gtest.h>

#include <vector>

namespace earlypayments_test {

namespace {

// Pairs rows of payment date, due date and amount with the total interest expected from
// C1Interest, which needs neither a page nor stored fields. The cases sit on both sides of each
// limit, so that a shift of one day or one cent shows.
struct TC1Case {
  const char* name;
  std::vector<TC1Row> rows;
  long double interest;
};

// Both end days count: 1 to 31 August is 31 days, and 10000 x 6% x 31 / 365 = 50.96. The rate
// changes on 1 October 2000, so 20 September to 10 October splits into 11 and 10 days.
TEST(C1Interest, Table) {
  const TC1Row august{"01/08/2000", "31/08/2000", "10000"};
  const TC1Row tooLate{"01/08/2000", "01/10/2001", "10000"};
  const TC1Case cases[] = {
      {"31 days at 6", {august}, 50.96L},
      {"11 days at 6 and 10 at 5.86", {{"20/09/2000", "10/10/2000", "10000"}}, 34.14L},
      {"paid 14 days before the due date: nothing", {{"01/08/2000", "15/08/2000", "10000"}}, 0},
      {"paid 15 days before: 16 days", {{"01/08/2000", "16/08/2000", "10000"}}, 26.30L},
      {"a payment after 1 October earns 5.86 from its first day", {{"01/11/2000", "01/12/2000", "10000"}}, 49.77L},
      {"from 1 July 2000 to 30 September 2001: 92 days at 6, 365 at 5.86",
       {{"01/07/2000", "30/09/2001", "10000"}},
       737.23L},
      {"due 30 September 2001 still earns", {{"01/06/2001", "30/09/2001", "1000"}}, 19.59L},
      {"due 1 October 2001: nothing", {tooLate}, 0},
      {"due 1 October 2001 first leaves the others", {tooLate, august}, 50.96L},
      {"due 1 October 2001 last leaves the others", {august, tooLate}, 50.96L},
      {"due 1 October 2001 in between", {august, tooLate, august}, 101.92L},
      {"paid before the year: nothing", {{"30/06/2000", "31/08/2000", "10000"}}, 0},
      {"paid on 1 July 2001: nothing", {{"01/07/2001", "31/08/2001", "10000"}}, 0},
      {"an amount without a payment date is skipped", {{"", "31/08/2000", "10000"}, august}, 50.96L},
      {"a payment date that is no date earns nothing", {{"1/13/2000", "31/08/2000", "10000"}}, 0},
      {"a total of 0.49 gives 0", {{"01/08/2000", "16/08/2000", "186.30"}}, 0},
      {"0.50 stays", {{"01/08/2000", "16/08/2000", "190.11"}}, 0.50L},
      {"no rows", {}, 0},
  };
  // The tolerance is finer than a cent, so an unrounded total such as 50.9589 fails.
  for (const TC1Case& c : cases) EXPECT_NEAR(C1Interest(c.rows), c.interest, 0.0001L) << c.name;
}

}  // namespace

}  // namespace earlypayments_test
