/*
 * Supplies the tax scales, the offset categories and the repayment rates as constant tables, with
 * small lookups over them. The resident scale alone is built on request, because its figures move
 * with the tax-free threshold. The category lookups return pointers into the tables, or null when
 * no row matches, while the repayment lookup returns a plain rate.
 */
#include "program/engine/taxrates.h"

TResidentScale ResidentScale(long double taxFreeThreshold) {
  const long double t = taxFreeThreshold;
  // What the first band would have taxed between t and the full threshold.
  const long double lift = (FullTaxFreeThreshold - t) * ResidentFirstBandRate;
  // A threshold 1000 below the full one adds 1000 times the first band's rate to the three higher
  // bases, so tax doesn't jump at a band's edge. The first taxed band needs no lift, as it already
  // counts from t.
  return TResidentScale{{
      {t, true, 0, 0, 0},
      {ScaleFirstBandTop, true, ResidentFirstBandRate, t, 0},
      {ScaleSecondBandTop, true, ScaleSecondBandRate, ScaleFirstBandTop, 2380 + lift},
      {ScaleThirdBandTop, true, ScaleThirdBandRate, ScaleSecondBandTop, 11380 + lift},
      {NoLimit, true, TopMarginalRate, ScaleThirdBandTop, 15580 + lift},
  }};
}

// The bases rise by 9000 and then 4200, as in the resident scale, because both share the middle
// bands. A changed top or rate there means new bases in both.
const TTaxBand NonResidentScale[4] = {
    {ScaleFirstBandTop, true, NonResidentFirstBandRate, 0, 0},
    {ScaleSecondBandTop, true, ScaleSecondBandRate, ScaleFirstBandTop, 5800},
    {ScaleThirdBandTop, true, ScaleThirdBandRate, ScaleSecondBandTop, 14800},
    {NoLimit, true, TopMarginalRate, ScaleThirdBandTop, 19000},
};

// The last band starts from 0 with no base, so it taxes the whole income and not just the part
// above the band below.
const TTaxBand MinorResidentScale[3] = {
    {MinorIncomeFloor, true, 0, 0, 0},
    {1445, false, 0.66L, MinorIncomeFloor, 0},
    {NoLimit, true, TopMarginalRate, 0, 0},
};

const TTaxBand MinorNonResidentScale[3] = {
    {MinorIncomeFloor, true, NonResidentFirstBandRate, 0, 0},
    {810, true, 0.66L, MinorIncomeFloor, 120.64L},
    {NoLimit, true, TopMarginalRate, 0, 0},
};

// In each row the second amount is the first plus eight times the third, as in 15459 + 8 * 1608 =
// 28323; change them together. The same holds for the senior rows.
const TOffsetCategory PensionerCategories[5] = {
    {'S', 1, 15459, 28323, 1608}, {'Q', 2, 15459, 28323, 1608}, {'J', 3, 15459, 28323, 1608},
    {'I', 4, 14653, 26421, 1471}, {'P', 5, 12795, 22035, 1155},
};

const TOffsetCategory SeniorCategories[5] = {
    {'A', 1, 20000, 37840, 2230}, {'B', 2, 18882, 35202, 2040}, {'C', 3, 18882, 35202, 2040},
    {'D', 4, 16306, 29122, 1602}, {'E', 5, 16306, 29122, 1602},
};

namespace {

const TOffsetCategory* ByLetter(const TOffsetCategory (&table)[5], char letter) {
  for (const TOffsetCategory& row : table) {
    if (row.letter == letter) {
      return &row;
    }
  }
  return nullptr;
}

const TOffsetCategory* ByNumber(const TOffsetCategory (&table)[5], int category) {
  for (const TOffsetCategory& row : table) {
    if (row.category == category) {
      return &row;
    }
  }
  return nullptr;
}

}  // namespace

// The two tables share no letter but both number their rows 1 to 5, so a number means nothing
// until the right table is chosen.
const TOffsetCategory* PensionerCategoryOf(char letter) { return ByLetter(PensionerCategories, letter); }
const TOffsetCategory* SeniorCategoryOf(char letter) { return ByLetter(SeniorCategories, letter); }
const TOffsetCategory* PensionerCategoryNumber(int category) { return ByNumber(PensionerCategories, category); }
const TOffsetCategory* SeniorCategoryNumber(int category) { return ByNumber(SeniorCategories, category); }

const TRepaymentBand HigherEducationRepaymentBands[8] = {
    {0, 22346, 0},          {22346, 23566, 0.03L}, {23566, 25394, 0.035L}, {25394, 29457, 0.04L},
    {29457, 35552, 0.045L}, {35552, 37421, 0.05L}, {37421, 40224, 0.055L}, {40224, 9999999, 0.06L},
};

const TRepaymentBand FinancialSupplementRepaymentBands[4] = {
    {0, 31639, 0},
    {31639, 35955, 0.02L},
    {35955, 50340, 0.03L},
    {50340, 9999999, 0.04L},
};

long double RepaymentRate(std::span<const TRepaymentBand> table, long double income) {
  for (const TRepaymentBand& band : table) {
    // The lower bound belongs to the band and the upper one to the next: 22346 gets 0.03, 22345.50
    // gets 0. Income outside the bands, such as a negative one, falls through to 0.
    if (income >= band.from && income < band.below) {
      return band.rate;
    }
  }
  return 0;
}
