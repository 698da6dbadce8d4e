/*
 * Checks that the tax scales join at their limits, that their bases follow the tax-free threshold,
 * and that offset and repayment rows are found by key or income. TaxOf turns a scale into a tax,
 * so a test can compare the two sides of a limit. The tables are only read, so the tests need no
 * order.
 */
#include "program/engine/taxrates.h"

#include <gtest/gtest.h>

#include <span>

namespace taxrates_test {

namespace {

// Walks a scale as a tax routine does and checks that the bands join: the tax
// just below and at each band limit differ by no more than a cent, except where
// the rates of people under 18 jump on purpose.
long double TaxOf(std::span<const TTaxBand> scale, long double x) {
  for (const TTaxBand& b : scale) {
    // The first row that takes x wins, so rows must rise by limit. Without limitIncluded, x at the
    // limit falls to the next row.
    if (x < b.limit || (b.limitIncluded && x == b.limit)) {
      return (x - b.threshold) * b.rate + b.base;
    }
  }
  return -1;
}

TEST(TaxRatesTest, AdultScalesAreContinuousAtEveryBandLimit) {
  for (long double t : {6000.0L, 4200.0L, 3000.0L, 0.0L}) {
    const TResidentScale resident = ResidentScale(t);
    for (long double limit : {t, 20000.0L, 50000.0L, 60000.0L}) {
      // At a rate below 1, a step of 0.0001 adds less than 0.0001 of tax. The 0.001 tolerance
      // allows for that slope but fails on a jump of one cent.
      EXPECT_NEAR(static_cast<double>(TaxOf(resident.bands, limit)),
                  static_cast<double>(TaxOf(resident.bands, limit + 0.0001L)), 0.001)
          << "t " << static_cast<double>(t) << " limit " << static_cast<double>(limit);
    }
  }
  for (long double limit : {20000.0L, 50000.0L, 60000.0L}) {
    EXPECT_NEAR(static_cast<double>(TaxOf(NonResidentScale, limit)),
                static_cast<double>(TaxOf(NonResidentScale, limit + 0.0001L)), 0.001);
  }
}

TEST(TaxRatesTest, PartYearThresholdRaisesTheUpperBases) {
  const TResidentScale full = ResidentScale(6000);
  EXPECT_EQ(full.bands[2].base, 2380);
  EXPECT_EQ(full.bands[3].base, 11380);
  EXPECT_EQ(full.bands[4].base, 15580);
  // A threshold of 4200 instead of 6000 leaves 1800 more taxed at 0.17, which is 306. Each base
  // above that band rises by it: 2380 becomes 2686 and 15580 becomes 15886.
  const TResidentScale part = ResidentScale(4200);
  EXPECT_EQ(part.bands[0].limit, 4200);
  EXPECT_EQ(part.bands[1].threshold, 4200);
  EXPECT_NEAR(static_cast<double>(part.bands[2].base), 2380 + 1800 * 0.17, 1e-9);
  EXPECT_NEAR(static_cast<double>(part.bands[4].base), 15580 + 1800 * 0.17, 1e-9);
}

TEST(TaxRatesTest, OffsetTablesAreFoundByLetterAndNumber) {
  ASSERT_NE(PensionerCategoryOf('I'), nullptr);
  EXPECT_EQ(PensionerCategoryOf('I')->category, 4);
  EXPECT_EQ(PensionerCategoryOf('P')->maximum, 1155);
  EXPECT_EQ(PensionerCategoryOf('A'), nullptr);
  EXPECT_EQ(PensionerCategoryOf(' '), nullptr);
  ASSERT_NE(SeniorCategoryOf('E'), nullptr);
  EXPECT_EQ(SeniorCategoryOf('E')->category, 5);
  EXPECT_EQ(SeniorCategoryOf('a'), nullptr);  // the letters are capitals
  EXPECT_EQ(SeniorCategoryNumber(1)->letter, 'A');
  EXPECT_EQ(PensionerCategoryNumber(5)->letter, 'P');
  EXPECT_EQ(SeniorCategoryNumber(0), nullptr);
  // The senior spouse limits are the income limits less the margin.
  EXPECT_EQ(SeniorCategoryOf('C')->incomeLimit - SeniorOffsetMargin, 18000);
  EXPECT_EQ(SeniorCategoryOf('E')->incomeLimit - SeniorOffsetMargin, 15424);
}

TEST(TaxRatesTest, RepaymentRatesTakeTheFirstRowThatHoldsTheIncome) {
  struct Case {
    long double income;
    long double rate;
  };
  // Pairs such as 40223.99 and 40224 show that a new rate starts exactly on its dollar. Incomes
  // below the first paying row or past the end of the table give 0. Rates carry the L suffix
  // because EXPECT_EQ compares them exactly.
  const Case higherEducation[] = {
      {-1, 0},        {0, 0},           {22345.99L, 0}, {22346, 0.03L}, {23566, 0.035L}, {40223.99L, 0.055L},
      {40224, 0.06L}, {9999998, 0.06L}, {9999999, 0},
  };
  for (const Case& c : higherEducation) {
    EXPECT_EQ(RepaymentRate(HigherEducationRepaymentBands, c.income), c.rate) << static_cast<double>(c.income);
  }
  const Case supplement[] = {{31638.99L, 0}, {31639, 0.02L}, {50340, 0.04L}, {1e8L, 0}};
  for (const Case& c : supplement) {
    EXPECT_EQ(RepaymentRate(FinancialSupplementRepaymentBands, c.income), c.rate) << static_cast<double>(c.income);
  }
}

}  // namespace

}  // namespace taxrates_test
