// The rates, thresholds and tables of the 2000-01 income year (1 July 2000 to
// 30 June 2001) that the tax estimate uses: the tax scales, the Medicare levy
// and surcharge, the capped rates of lump sums and eligible termination
// payments, the tax offsets and the study-debt repayment rates. They are
// constants of the program; nothing is read from a file or a setting.
#pragma once

#include <limits>
#include <span>

// --- The tax scales ----------------------------------------------------------------

// One band of a tax scale: the income up to `limit` (including it when
// `limitIncluded`) is taxed as (income - threshold) x rate + base. The bands of
// a scale follow on from each other without gaps; the last one is open-ended.
struct TTaxBand {
  long double limit;
  bool limitIncluded;
  long double rate;
  long double threshold;
  long double base;
};

inline constexpr long double NoLimit = std::numeric_limits<long double>::infinity();

// The tax-free threshold of a resident for a full year, and what a part year
// earns per month of it.
inline constexpr long double FullTaxFreeThreshold = 6000;
inline constexpr long double TaxFreeThresholdPerMonth = 500;

// The tops of the first three bands of the adult scales, and their rates.
inline constexpr long double ScaleFirstBandTop = 20000;
inline constexpr long double ScaleSecondBandTop = 50000;
inline constexpr long double ScaleThirdBandTop = 60000;
inline constexpr long double ResidentFirstBandRate = 0.17L;
inline constexpr long double NonResidentFirstBandRate = 0.29L;
inline constexpr long double ScaleSecondBandRate = 0.30L;
inline constexpr long double ScaleThirdBandRate = 0.42L;
inline constexpr long double TopMarginalRate = 0.47L;  // also the rate of the ETP excessive component

// The resident scale for a tax-free threshold t (6000 for a full year): a
// smaller t raises the bases of the upper bands by (6000 - t) x 0.17.
struct TResidentScale {
  TTaxBand bands[5];
};
TResidentScale ResidentScale(long double taxFreeThreshold);

extern const TTaxBand NonResidentScale[4];
// The rates for the unearned income of people under 18.
extern const TTaxBand MinorResidentScale[3];
extern const TTaxBand MinorNonResidentScale[3];

// Income up to this amount of a person under 18 is left to the ordinary scale.
inline constexpr long double MinorIncomeFloor = 416;

// --- The Medicare levy and surcharge -------------------------------------------------

// One category of the levy thresholds: no levy up to `lower`, the full levy
// from `upper`, shaded in between; the family threshold and ceiling rise with
// every dependent child or student.
struct TMedicareThresholds {
  long double lower;
  long double upper;
  long double familyThreshold;
  long double familyCeiling;
  long double perChild;
  long double ceilingStepOddChild;
  long double ceilingStepEvenChild;
};

inline constexpr TMedicareThresholds MedicareSeniorThresholds{20000, 21622, 31729, 34302, 2140, 2314, 2313};
inline constexpr TMedicareThresholds MedicarePensionerThresholds{15970, 17265, 23299, 25188, 2140, 2313, 2314};
inline constexpr TMedicareThresholds MedicareOrdinaryThresholds{13807, 14927, 23299, 25188, 2140, 2313, 2314};

inline constexpr long double MedicareLevyRate = 0.015L;
inline constexpr long double MedicareShadeInRate = 0.2L;
inline constexpr long double MedicareFamilyTaper = 0.185L;  // the shade-in rate less the levy rate
inline constexpr long double MedicareSurchargeRate = 0.01L;
// Reportable fringe benefits above this amount count towards the surcharge income.
inline constexpr long double SurchargeFringeBenefitFloor = 1940;
inline constexpr int DaysInYear = 365;

// The date to which a spouse is had for the whole year.
inline constexpr const char* IncomeYearEndText = "30/06/2001";

// --- Lump sums and eligible termination payments ----------------------------------------

// The ETP threshold of people aged 55 and over: the taxed element up to it is
// taxed at the zero rate.
inline constexpr long double EtpThreshold = 101188;
inline constexpr int EtpOlderAge = 55;
inline constexpr long double EtpCapZero = 0;
inline constexpr long double EtpCap15 = 0.15L;
inline constexpr long double EtpCap20 = 0.20L;
inline constexpr long double EtpCap30 = 0.30L;
// The part of the concessional and pre-July 1983 components that is income.
inline constexpr long double EtpFivePercentDivisor = 20;

// --- Tax offsets -------------------------------------------------------------------------

// The beneficiary offset: 17 cents in the dollar above the tax-free threshold,
// and a further 13 cents above 20000.
inline constexpr long double BeneficiaryRate = 0.17L;
inline constexpr long double BeneficiaryUpperBand = 20000;
inline constexpr long double BeneficiaryUpperRate = 0.13L;

// One category of the pensioner or the senior Australians offset. The cut-out
// is part of the table but no calculation reads it.
struct TOffsetCategory {
  char letter;
  int category;
  long double incomeLimit;
  long double cutOut;
  long double maximum;
};

extern const TOffsetCategory PensionerCategories[5];  // S, Q, J, I, P
extern const TOffsetCategory SeniorCategories[5];     // A to E
// nullptr for a letter that is not in the table.
const TOffsetCategory* PensionerCategoryOf(char letter);
const TOffsetCategory* SeniorCategoryOf(char letter);
const TOffsetCategory* SeniorCategoryNumber(int category);     // 1 to 5
const TOffsetCategory* PensionerCategoryNumber(int category);  // 1 to 5

// Shared by the pensioner and senior offsets: the spouse's unused offset is
// reduced by 17 cents per dollar of the spouse's income above 6000, and the
// offset shades out at 12.5 cents per dollar above the shade-out threshold.
inline constexpr long double OffsetSpouseFreeArea = 6000;
inline constexpr long double OffsetSpouseTaper = 0.17L;
inline constexpr long double OffsetShadeOutRate = 0.125L;
// The senior offset's extra margin: spouse limits are the category's income
// limit less it, and its shade-out threshold is raised by it.
inline constexpr long double SeniorOffsetMargin = 882;

// The senior Australians income tests.
inline constexpr long double SeniorSingleIncomeLimit = 37840;            // category 1
inline constexpr long double SeniorCoupleIncomeLimit = 70404;            // categories 2 and 3
inline constexpr long double SeniorIllnessSeparatedIncomeLimit = 58244;  // categories 4 and 5

// The spouse incomes at which the category letter of a pension code moves to A.
inline constexpr long double SeniorJSpouseOfPensionAgeIncome = 16883;
inline constexpr long double SeniorQSpouseOfPensionAgeIncome = 11730;
inline constexpr long double SeniorJSpouseIncome = 13536;
inline constexpr long double SeniorQSpouseIncome = 9100;

// The low income offset: 150 up to 20700, less 4 cents per dollar above it,
// nothing from 24450.
inline constexpr long double LowIncomeOffsetMaximum = 150;
inline constexpr long double LowIncomeOffsetFullTo = 20700;
inline constexpr long double LowIncomeOffsetTaper = 0.04L;
inline constexpr long double LowIncomeOffsetCutOut = 24450;

// The offset on bonuses of short-term life insurance policies: code "A" (life
// insurance companies) and code "F" (friendly societies).
inline constexpr long double LifeInsuranceCompanyRate = 0.39L;
inline constexpr long double FriendlySocietyRate = 0.33L;

// --- Study-debt repayments ------------------------------------------------------------------

// One row of a repayment table: incomes from `from` up to, not including,
// `below` repay at `rate`.
struct TRepaymentBand {
  long double from;
  long double below;
  long double rate;
};

extern const TRepaymentBand HigherEducationRepaymentBands[8];
extern const TRepaymentBand FinancialSupplementRepaymentBands[4];
// Voluntary higher education payments reduce the debt by this factor.
inline constexpr long double VoluntaryRepaymentBonusFactor = 1.15L;
// A debt of this much or less is repaid in full.
inline constexpr long double SmallDebtLimit = 0.01L;

// The rate of the first row that holds the income; 0 for an income below 0 or
// from 9999999 on.
long double RepaymentRate(std::span<const TRepaymentBand> table, long double income);
