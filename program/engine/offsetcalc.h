// The tax offsets and Medicare levy surcharge figures that the recalculation
// works out from the interview's answers: the spouse, child-housekeeper and
// housekeeper offsets (item T1), the relevant rebate amount and the zone or
// overseas forces offset (item T6), the offset for personal superannuation
// contributions, the withdrawal of a senior offset claim beyond its income
// limits, the surcharge days of item M2, and the clearing of code labels whose
// amounts are gone. Everything goes through the field store's accessors.
#pragma once

#include "platform/rtl/sysutils.h"

// --- Rates and limits -------------------------------------------------------------------

// One rate of the dependant offsets: a daily rate up to a yearly maximum.
struct TDependantRate {
  long double daily;
  long double maximum;
};
inline constexpr TDependantRate DependantPlainRate{3.74L, 1365};  // no dependent child
inline constexpr TDependantRate DependantChildRate{4.49L, 1637};  // with a dependent child

// The dependant's separate net income reduces the offset by a quarter of
// what lies above 282, once it reaches 286.
inline constexpr long double DependantIncomeFree = 282;
inline constexpr long double DependantIncomeReducing = 286;

// The sole parent offset.
inline constexpr long double SoleParentWeeklyRate = 24.65L;
inline constexpr int SoleParentMaximumWeeks = 52;
inline constexpr long double SoleParentMaximum = 1282;
inline constexpr long double SoleParentChildIncomeFree = 282;
inline constexpr long double SoleParentChildIncomePerWeek = 28.92L;

// The zone and overseas forces offsets: a fixed amount and a share of the
// relevant rebate amount; a year of residence counts as this many days.
inline constexpr long double ZoneAFixed = 338;
inline constexpr long double ZoneARebateShare = 0.5L;
inline constexpr long double SpecialAreaFixed = 1173;
inline constexpr long double SpecialAreaRebateShare = 0.5L;
inline constexpr long double ZoneBFixed = 57;
inline constexpr long double ZoneBRebateShare = 0.2L;
inline constexpr int ZoneYearDays = 183;

// The offset for personal superannuation contributions.
inline constexpr long double SuperContributionCap = 1000;
inline constexpr long double SuperContributionRate = 0.10L;
inline constexpr long double SuperIncomeShadeOutFrom = 27000;
inline constexpr long double SuperIncomeFullTo = 27003;
inline constexpr long double SuperIncomeCutOut = 31000;
inline constexpr long double SuperFullOffsetBelowShadeOut = 101;

// The surcharge thresholds and the low-income limits below which no surcharge applies.
inline constexpr long double SurchargeSingleThreshold = 50000;
inline constexpr long double SurchargeFamilyThreshold = 100000;
inline constexpr long double SurchargeFamilyPerChild = 1500;
inline constexpr long double SurchargeSeniorLowIncome = 20000;
inline constexpr long double SurchargePensionerLowIncome = 15970;
inline constexpr long double SurchargeOrdinaryLowIncome = 13808;

// --- Operations -------------------------------------------------------------------------

// The date moved into the income year 01/07/2000 to 30/06/2001.
TDateTime ClampToIncomeYear(TDateTime date);

// The days of the year with a dependent spouse, from the spouse dates of
// fields 467, 468, 268 and 269; 0 when the two periods do not overlap.
int DependentSpouseDays();

// Stores the notional amounts 855, 854, 891, 892 and 101; returns their sum
// plus field 483.
long double RelevantRebateAmount();
// Stores 857, 858, 859 and the zone or overseas forces offset 220.
void CalcZoneOffset();
// Stores the T1 offsets 469, 473, 477, their sum 99, and fields 273 and 97.
void CalcSpouseOffsets();
// Stores 484 and 108.
void CalcSuperContributionOffset();
// May withdraw the senior offset claim (fields 853, 103, 815).
void CheckSeniorOffsetLimits();
// Stores the liable days 811 (family) and 812 (single) and their sum 814.
void CalcSurchargeAmounts();
// Stores 117 and 118 and the check pairs 119/120 and 924/925.
void CalcSurchargeItem();
// Clears code labels whose amount is gone.
void ClearOrphanCodes();
