/*
 * Checks CalculateEstimate from end to end: a test fills numbered fields of the shared field
 * store, runs the calculation once or twice and reads the result fields back. The store is global,
 * so tests that try several returns empty it before each one; otherwise an answer of the previous
 * return would count in the next. The first tests compare worked returns with amounts that follow
 * from the 2000-01 rates. The later ones generate returns from fixed seeds and check properties
 * instead: finite results, the same store after a second run, and tax that does not fall as
 * taxable income rises.
 */
#include "program/engine/estimate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/win32/winclock.h"
#include "program/engine/fieldstore.h"
#include "program/engine/taxestimate.h"
#include "program/engine/tests/estimate_fixture.h"

namespace estimate_test {

namespace {

// EXPECT_NEAR takes doubles, so long double amounts are narrowed here. Raw narrows in the same
// way, which lets a marker such as EnteredZero be compared exactly with a field that holds it.
double D(long double v) { return static_cast<double>(v); }

using Inputs = std::initializer_list<std::pair<int, long double>>;

class EstimateTest : public EstimateFixture {
 protected:
  static void Resident() { SetFieldChecked(2); }
  // The pairs are written in order, so a field given twice keeps the later value. The false keeps
  // the values from being pushed to a form view.
  static void Set(Inputs values) {
    for (const auto& [id, value] : values) {
      SetFieldVal(id, value, false);
    }
  }
};

// --- Worked returns ---------------------------------------------------------------------------

TEST_F(EstimateTest, WorkedReturnsGiveTheirResultLines) {
  // 30000 is taxed 14000 x 0.17 + 10000 x 0.30 = 5380, and its levy is 30000 x 0.015 = 450.
  // Without the 365 in field 117 the surcharge adds 30000 x 0.01 = 300. Field 91 keeps the sign of
  // the balance, 5830 - 7000 = -1170, while field 675 holds 1170 and the heading tells a refund
  // from an amount payable. A balance of nothing is stored as the EnteredZero marker in both.
  struct Case {
    const char* name;
    // An initializer_list only refers to its values. They live as long as the local array it is
    // initialised in, so a Case must not be built in a helper and returned.
    Inputs inputs;
    double tax, levy, surcharge, gross, credits, result, amount;
    const char* heading;
  };
  const Case cases[] = {
      {"no surcharge days",
       {{96, 30000}, {72, 5000}, {117, 365}},
       5380,
       450,
       0,
       5830,
       5000,
       830,
       830,
       EstimatedPayableText},
      {"surcharge for the whole year",
       {{96, 30000}, {72, 5000}},
       5380,
       450,
       300,
       6130,
       5000,
       1130,
       1130,
       EstimatedPayableText},
      {"refund", {{96, 30000}, {72, 7000}, {117, 365}}, 5380, 450, 0, 5830, 7000, -1170, 1170, EstimatedRefundText},
      {"withheld equals gross tax",
       {{96, 30000}, {72, 5830}, {117, 365}},
       5380,
       450,
       0,
       5830,
       5830,
       D(EnteredZero),
       D(EnteredZero),
       EstimatedPayableText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This empties the result fields too, so a line that the calculation did not write would read
    // as zero, not as the amount of the previous case.
    ClearFieldStore();
    Resident();
    Set(c.inputs);
    CalculateEstimate();
    EXPECT_NEAR(Raw(661), c.tax, Cent);
    EXPECT_NEAR(Raw(662), c.levy, Cent);
    EXPECT_NEAR(Raw(666), c.surcharge, Cent);
    EXPECT_NEAR(Raw(664), c.gross, Cent);
    EXPECT_NEAR(Raw(671), c.credits, Cent);
    // Field 72 is the one credit entered here, so the withheld line and the total of the credits
    // are the same amount.
    EXPECT_NEAR(Raw(665), c.credits, Cent);
    EXPECT_EQ(Raw(91), c.result);
    EXPECT_EQ(Raw(675), c.amount);
    EXPECT_EQ(GetFieldStr(699), c.heading);
    EXPECT_EQ(Raw(695), 30000);
    EXPECT_EQ(FieldKind(91), fkCents);
  }
}

TEST_F(EstimateTest, HeadingTextsAndUntouchedFields) {
  Resident();
  SetFieldStr(8, "Ann Maree", false);
  SetFieldStr(7, "Citizen", false);
  SetFieldStr(91, "text", false);  // a text in field 91 gives way to a money field
  SetFieldVal(693, 12, false);
  SetFieldStr(684, "old", false);  // a stray text in an output field leaves a clean zero
  Set({{96, 10000}});
  CalculateEstimate();
  // The date is that of the virtual clock set by the fixture, written in its dd/mm/yyyy format.
  // The name is field 8, a space and field 7.
  EXPECT_EQ(GetFieldStr(396), "15/08/2001");
  EXPECT_EQ(GetFieldStr(397), "Ann Maree Citizen");
  EXPECT_TRUE(FieldEmpty(693));
  EXPECT_EQ(FieldKind(91), fkCents);
  EXPECT_EQ(FieldKind(684), fkCents);
  EXPECT_EQ(Raw(684), 0);
  EXPECT_EQ(FieldKind(693), fkCents);
}

TEST_F(EstimateTest, TaxFreeThreshold) {
  struct Case {
    bool resident;
    Inputs inputs;
    double threshold;
  };
  // Months in field 123 earn 500 each and field 125 is added: 3 x 500 + 400 = 1900. The sum is
  // held at the full 6000, as 12 x 500 + 500 = 6500 shows. A non-resident has no threshold unless
  // months are entered.
  const Case cases[] = {
      {true, {}, 6000},
      {false, {}, 0},
      {true, {{123, 6}}, 3000},
      {true, {{123, 12}, {125, 500}}, 6000},
      {true, {{123, 3}, {125, 400}}, 1900},
      {false, {{123, 2}}, 1000},
  };
  for (const Case& c : cases) {
    ClearFieldStore();
    if (c.resident) {
      Resident();
    }
    Set(c.inputs);
    Set({{96, 10000}});
    CalculateEstimate();
    EXPECT_EQ(Raw(883), c.threshold);
    // The threshold is held both in field 883 and in ScaleState, and the two must agree.
    EXPECT_EQ(D(ScaleState.taxFreeThreshold), c.threshold);
  }
  // A part-year threshold of 3000 taxes 10000 from 3000 on.
  ClearFieldStore();
  Resident();
  Set({{96, 10000}, {123, 6}});
  CalculateEstimate();
  EXPECT_NEAR(Raw(661), 7000 * 0.17, Cent);
}

TEST_F(EstimateTest, MinorsUnearnedIncome) {
  struct Case {
    const char* birth;
    const char* code;
    Inputs inputs;
    double tax;
  };
  // Someone born on 1 July 1983 is still 17 when the income year ends on 30 June 2001; born a day
  // earlier, they turn 18 on that last day. Field 121 is taken out first: 30000 - 29000 leaves
  // 1000, and the 584 above 416 is taxed at 0.66, on top of the 5080 on 29000. With 2000 left,
  // 0.66 x 1584 = 1045.44 would exceed 0.47 x 2000 = 940, and the flat rate applies.
  const Case cases[] = {
      {"01/07/1983", "M", {{96, 1000}}, 385.44},                        // 0.66 x 584
      {"30/06/1983", "M", {{96, 1000}}, 0},                             // an adult: ordinary rates
      {"01/07/1983", "X", {{96, 1000}}, 0},                             // no minor's code: ordinary rates
      {"01/07/1983", "N", {{96, 3000}}, 1410},                          // 0.47 on the whole income
      {"01/07/1983", "M", {{96, 1000}, {121, 700}}, 0},                 // eligible income 300 is left alone
      {"01/07/1983", "M", {{96, 30000}, {121, 29000}}, 5080 + 385.44},  // excepted tax + 0.66 x 584
      {"01/07/1983", "M", {{96, 31000}, {121, 29000}}, 5080 + 940},     // excepted tax + 0.47 x 2000
      {"31/02/1990", "M", {{96, 1000}}, 0},                             // an unreadable date makes no minor
      {"  /  /    ", "M", {{96, 1000}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.birth) + " " + c.code);
    ClearFieldStore();
    Resident();
    SetFieldStr(27, c.birth, false);
    SetFieldStr(122, c.code, false);
    Set(c.inputs);
    Set({{117, 365}});
    CalculateEstimate();
    EXPECT_NEAR(Raw(661), c.tax, Cent);
  }
}

TEST_F(EstimateTest, MinorPaysTheOrdinaryTaxWhenHigher) {
  // The ETP excessive component (0.47 on 2000) is more than the minor's tax.
  Resident();
  SetFieldStr(27, "01/07/1983", false);
  SetFieldStr(122, "M", false);
  Set({{96, 1000}, {62, 2000}, {117, 365}});
  CalculateEstimate();
  // Exactly 940 shows that the higher tax replaces the minor's tax; the two are not added.
  EXPECT_NEAR(Raw(661), 940, Cent);
}

TEST_F(EstimateTest, StudyDebtRepayments) {
  struct Case {
    const char* name;
    Inputs inputs;
    double repayment;
  };
  // The first band repays 3 per cent: 22346 x 0.03 = 670.38, and 22000 with the loss of 346 added
  // back reaches the same income. Voluntary payments count 1.15 times, so 1000 - 800 x 1.15 leaves
  // 80 to repay. With both debts the caps add up: 100 + (5000 - 4950) = 150.
  const Case cases[] = {
      {"a small debt is repaid in full", {{96, 30000}, {544, 0.01L}}, 0.01},
      {"first band from 22346", {{96, 22346}, {544, 5000}}, 670.38},
      {"just below the first band", {{96, 22345.99L}, {544, 5000}}, 0},
      {"no levy, no repayment", {{96, 10000}, {544, 5000}}, 0},
      {"capped at the debt", {{96, 50000}, {544, 100}}, 100},
      {"voluntary payments with their bonus", {{96, 50000}, {544, 1000}, {546, 800}}, 80},
      {"rental loss added back", {{96, 22000}, {199, -346}, {544, 5000}}, 670.38},
      {"financial supplement", {{96, 40000}, {824, 5000}}, 1200},
      {"financial supplement below its first band", {{96, 31638}, {824, 5000}, {971, 100}}, 0},
      {"both debts", {{96, 40000}, {544, 100}, {824, 5000}, {976, 4950}}, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearFieldStore();
    Resident();
    Set(c.inputs);
    Set({{117, 365}});
    CalculateEstimate();
    EXPECT_NEAR(Raw(663), c.repayment, Cent);
    // The surcharge is left out of this sum because 365 in field 117 makes it zero.
    const double gross = Raw(661) + Raw(662) + Raw(663);
    EXPECT_NEAR(Raw(664), gross, Cent);
  }
}

TEST_F(EstimateTest, CreditsAndTheirTotal) {
  Resident();
  // The small amounts all differ, so a credit sent to the wrong line changes a sum. The expected
  // lines take the entries in order: 100 + 1, 2 + 3, 4 + 5 + 6, 7 + 8, 9 + 10 + 11, 12 + 13, then
  // 14, 15 and 16 alone.
  Set({{96, 40000},
       {117, 365},
       {72, 100},
       {206, 1},
       {388, 2},
       {166, 3},
       {156, 4},
       {389, 5},
       {165, 6},
       {390, 7},
       {168, 8},
       {74, 9},
       {78, 10},
       {159, 11},
       {77, 12},
       {158, 13},
       {160, 14},
       {226, 15},
       {959, 16}});
  CalculateEstimate();
  EXPECT_EQ(Raw(665), 101);
  EXPECT_EQ(Raw(668), 5);
  EXPECT_EQ(Raw(672), 15);
  EXPECT_EQ(Raw(677), 15);
  EXPECT_EQ(Raw(667), 30);
  EXPECT_EQ(Raw(685), 25);
  EXPECT_EQ(Raw(669), 14);
  EXPECT_EQ(Raw(673), 15);
  EXPECT_EQ(Raw(687), 16);
  // Field 670 is read back and not worked out here; this line tests that the total includes it.
  EXPECT_NEAR(Raw(671), 101 + 5 + 15 + 15 + 30 + 25 + 14 + 15 + 16 + Raw(670), Cent);
  EXPECT_NEAR(Raw(91), Raw(664) - Raw(671), Cent);
}

TEST_F(EstimateTest, ExemptForeignIncomeApportionsTheTax) {
  Resident();
  Set({{96, 30000}, {191, 10000}, {117, 365}});
  CalculateEstimate();
  // Tax on 40000 is 8380; three quarters of it fall on the taxable income.
  EXPECT_NEAR(Raw(661), 6285, Cent);
  // The levy on 40000 (600), truncated and apportioned to 30000 of it.
  EXPECT_NEAR(Raw(662), 450, Cent);
}

TEST_F(EstimateTest, UndefinedApportioningGivesZero) {
  // Taxable income and exempt income cancel out, and so do the deductions:
  // both divisions of the apportioning are by zero.
  const Inputs cases[] = {
      {{96, -5000}, {191, 5000}},
      {{96, 20000}, {191, 20000}, {217, -40000}},
      {{96, 0.0011L}, {191, 0.0011L}},
  };
  // The sums are -5000 + 5000 and 20000 + 20000 - 40000. In the last case both fields hold the
  // entered-zero marker 0.0011, which is not empty yet counts as nothing when read as an amount.
  for (const Inputs& inputs : cases) {
    ClearFieldStore();
    Resident();
    Set(inputs);
    CalculateEstimate();
    // Zero divided by zero gives a NaN that would spread through later sums without stopping the
    // run, so each money field is looked at. Field 91 lies outside this range and is tested
    // separately.
    for (int id = 661; id <= 699; ++id) {
      if (FieldKind(id) == fkCents) {
        EXPECT_TRUE(std::isfinite(Raw(id))) << id;
      }
    }
    EXPECT_EQ(Raw(661), 0);
    EXPECT_TRUE(std::isfinite(Raw(91)));
  }
}

TEST_F(EstimateTest, ALossPaysNoLevyThroughTheSharedFamilyReduction) {
  // The family income lies between the threshold and the ceiling, and the
  // taxpayer's share of the reduction would be negative.
  Resident();
  SetFieldChecked(266);
  // The family income is 29000 - 5000 = 24000, between the ordinary threshold of 23299 and the
  // ceiling of 25188. The share of a negative income must be held at 0, or it would turn into a
  // levy.
  Set({{96, -5000}, {270, 29000}, {117, 365}});
  CalculateEstimate();
  EXPECT_EQ(Raw(662), 0);
  EXPECT_EQ(D(EstimateWork.familyReduction), 0);
}

// --- Properties over generated returns ------------------------------------------------------------

// A return of random answers over the fields the estimate reads.
void GenerateReturn(std::mt19937& rng, long double taxable) {
  auto chance = [&rng](int percent) { return static_cast<int>(rng() % 100) < percent; };
  auto amount = [&rng](long double low, long double high) {
    std::uniform_real_distribution<double> d(static_cast<double>(low), static_cast<double>(high));
    return std::round(static_cast<long double>(d(rng)) * 100) / 100;
  };
  ClearFieldStore();
  if (chance(85)) {
    SetFieldChecked(2);
  }
  SetFieldChecked(chance(50) ? 4 : 5);
  // No random draw depends on the taxable income. The same seed therefore gives the same return
  // with a different field 96, which the test of rising income relies on; keep it so when adding
  // answers.
  SetFieldVal(96, taxable, false);
  // Besides minors, adults and older people, the list holds an empty text, a blank date mask, a
  // date with single digits and one that is no date.
  static const char* const births[] = {"",           "01/07/1983", "15/03/1990", "30/06/1983", "01/01/1960",
                                       "12/12/1930", "3/4/1936",   "  /  /    ", "99/99/9999"};
  SetFieldStr(27, births[rng() % std::size(births)], false);
  SetFieldStr(7, "Citizen", false);
  SetFieldStr(8, "Jo", false);

  // A row gives the field, its chance in per cent and its range: field 72 is filled in about 70 of
  // 100 returns, with 0 to 30000 in whole cents.
  struct Range {
    int id;
    int percent;
    long double low, high;
  };
  static const Range ranges[] = {
      {72, 70, 0, 30000}, {117, 50, 0, 365},      {123, 10, 0, 12},    {125, 10, 0, 3000}, {121, 10, 0, 5000},
      {62, 5, 0, 3000},   {191, 10, 0, 40000},    {90, 20, 0, 2000},   {214, 10, 0, 1000}, {92, 5, 0, 1000},
      {93, 20, 0, 500},   {217, 10, 0, 2000},     {544, 15, 0, 20000}, {545, 5, 0, 3000},  {546, 5, 0, 2000},
      {547, 5, 0, 1000},  {824, 10, 0, 10000},    {825, 5, 0, 1000},   {971, 5, 0, 500},   {976, 5, 0, 500},
      {126, 10, 0, 5000}, {199, 15, -5000, 5000}, {65, 10, 0, 25000},  {67, 10, 0, 15000}, {270, 20, 0, 60000},
      {113, 15, 0, 5},    {114, 10, 0, 365},      {116, 10, 0, 365},   {107, 5, 0, 5000},  {77, 20, 0, 3000},
      {74, 5, 0, 1000},   {156, 5, 0, 1000},      {158, 5, 0, 1000},   {200, 5, 0, 2000},  {220, 5, 0, 1000},
      {222, 5, 0, 500},   {221, 5, 0, 500},       {109, 5, 0, 100},    {219, 5, 0, 300},   {106, 10, 0, 800},
      {502, 5, 0, 300},   {504, 5, 0, 300},       {506, 5, 0, 300},    {887, 5, 0, 300},   {955, 5, 0, 300},
      {226, 5, 0, 100},   {959, 5, 0, 100},       {187, 10, 0, 5000},  {189, 5, 0, 5000},  {190, 5, 0, 5000},
      {440, 10, 0, 2000}, {99, 10, 0, 1500},      {58, 5, 0, 10000},   {61, 5, 0, 20000},  {809, 5, 0, 5000},
      {272, 5, 0, 5000},
  };
  for (const Range& r : ranges) {
    if (chance(r.percent)) {
      // About 3 in 100 of the filled fields get the marker for a typed zero, which is stored as a
      // small non-zero number and must not count as money.
      SetFieldVal(r.id, chance(3) ? EnteredZero : amount(r.low, r.high), false);
    }
  }
  if (chance(15)) {
    static const char* const codes[] = {"M", "N", "X"};
    SetFieldStr(122, codes[rng() % 3], false);
  }
  if (chance(15)) {
    static const char* const pensions[] = {"S", "Q", "J", "I", "P"};
    SetFieldStr(68, pensions[rng() % 5], false);
  }
  if (chance(10)) {
    static const char* const seniors[] = {"A", "B", "C", "D", "E"};
    SetFieldStr(103, seniors[rng() % 5], false);
  }
  if (chance(15)) {
    SetFieldChecked(266);
  }
  if (chance(10)) {
    SetFieldStr(269, "30/06/2001", false);
  }
  if (chance(10)) {
    SetFieldStr(100, "H", false);
  }
  if (chance(10)) {
    SetFieldStr(265, chance(50) ? "01/01/1930" : "01/01/1960", false);
  }
}

// Whole dollars from a loss of 10000 up to 150000, well above the top band's start at 60000.
long double RandomTaxable(std::mt19937& rng) {
  std::uniform_real_distribution<double> d(-10000, 150000);
  return std::round(static_cast<long double>(d(rng)));
}

TEST_F(EstimateTest, GeneratedReturnsNeverFault) {
  std::mt19937 rng(20010630);
  for (int i = 0; i < 300; ++i) {
    GenerateReturn(rng, RandomTaxable(rng));
    CalculateEstimate();
    for (int id = 1; id <= FieldCount; ++id) {
      const TFieldKind kind = FieldKind(id);
      if (kind == fkInteger || kind == fkDollars || kind == fkCents) {
        ASSERT_TRUE(std::isfinite(Raw(id))) << "return " << i << " field " << id;
      }
    }
    const std::string heading = GetFieldStr(699);
    ASSERT_TRUE(heading == EstimatedRefundText || heading == EstimatedPayableText) << i;
    // This holds for an even balance too, because field 675 then carries the EnteredZero marker
    // and not a plain 0.
    ASSERT_GT(Raw(675), 0) << i;
    ASSERT_TRUE(FieldEmpty(693)) << i;
  }
}

TEST_F(EstimateTest, RunningTwiceGivesTheSameStore) {
  std::mt19937 rng(1983);
  for (int i = 0; i < 300; ++i) {
    GenerateReturn(rng, RandomTaxable(rng));
    CalculateEstimate();
    // The image must be taken before the second run overwrites the store. It covers all fields, so
    // a calculation that added to its own earlier output or altered an input would show up.
    const std::vector<std::string> first = StoreImage();
    CalculateEstimate();
    const std::vector<std::string> second = StoreImage();
    for (int id = 1; id <= FieldCount; ++id) {
      ASSERT_EQ(first[id - 1], second[id - 1]) << "return " << i << " field " << id;
    }
  }
}

TEST_F(EstimateTest, TaxNeverFallsWhenTaxableIncomeRises) {
  std::mt19937 rng(2001);
  for (int i = 0; i < 300; ++i) {
    // One seed serves both returns of a pair, so they differ in taxable income alone, by 1 to 5000
    // dollars.
    const unsigned seed = static_cast<unsigned>(rng());
    const long double lower = RandomTaxable(rng);
    const long double step = static_cast<long double>(rng() % 5000 + 1);
    long double tax[2];
    long double gross[2];
    for (int k = 0; k < 2; ++k) {
      std::mt19937 same(seed);
      GenerateReturn(same, lower + k * step);
      CalculateEstimate();
      // Read with true, a zero marker counts as 0. Its raw value against a plain 0 would look like
      // a fall larger than the tolerance.
      tax[k] = GetFieldVal(661, true);
      gross[k] = GetFieldVal(664, true);
    }
    ASSERT_GE(D(tax[1]), D(tax[0]) - Cent) << "return " << i << " from " << D(lower) << " by " << D(step);
    ASSERT_GE(D(gross[1]), D(gross[0]) - Cent) << "return " << i << " from " << D(lower) << " by " << D(step);
  }
}

}  // namespace

}  // namespace estimate_test
