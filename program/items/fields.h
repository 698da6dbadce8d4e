// The fields of the return's items that more than one unit of the items
// reads, each under one name, and the pages that more than one page goes to.
#pragma once

namespace items {

// --- Fields of the return -----------------------------------------------------------

constexpr int kItem6Income = 67;          // item 6: Australian government pensions and allowances
constexpr int kItem6CodeField = 68;       // item 6: the pensioner tax offset code
constexpr int kInterest = 73;             // item 10: gross interest
constexpr int kD4AmountField = 86;        // D4: work related self-education expenses
constexpr int kD4ClaimTypeField = 87;     // D4: the self-education claim type code
constexpr int kD5AmountField = 88;        // D5: other work related expenses
constexpr int kD6AmountField = 89;        // D6: interest and dividend deductions
constexpr int kD8AmountField = 92;        // D8: deductible amount of the undeducted purchase price
constexpr int kD11AmountField = 211;      // D11: foreign pension or annuity deduction
constexpr int kContributionsField = 218;  // T5: the contributions to the spouse's superannuation
constexpr int kSpouseOffsetField = 219;   // T5: the spouse superannuation offset
constexpr int kZoneOffsetField = 220;     // T6: the zone or overseas forces tax offset
constexpr int kSpouseBorn = 265;          // the spouse's date of birth
constexpr int kGovernmentPensions = 271;  // the spouse's Australian government pensions
constexpr int kExemptPension = 272;       // the spouse's exempt pension income
constexpr int kItem14Depreciation = 338;  // item 14: depreciation expenses
constexpr int kPensions = 408;            // item 7: the pensions and annuities, kPensionCells cells a row
constexpr int kPensionCells = 10;
constexpr int kPensionField = 458;        // a check: a pension or benefit was received
constexpr int kD8ScheduleField = 541;     // D8: the schedule of the deductible amounts
constexpr int kChosenOffsetsField = 485;  // the bits of the chosen offsets after item T6
constexpr int kCarMethod1Claim = 555;     // D1: the claim by cents per kilometre
constexpr int kCarMethod2Claim = 557;     // D1: the claim by 12 per cent of original value
constexpr int kCarMethod3Claim = 559;     // D1: the claim by one-third of actual expenses
constexpr int kCarMethod4Claim = 561;     // D1: the claim by the logbook method
constexpr int kCarDisposalLoss = 562;     // D1: the balancing adjustment on a car's disposal, a deduction
constexpr int kCarDisposalProfit = 563;   // D1: the balancing adjustment on a car's disposal, income
constexpr int kDaysByHand = 585;          // a check: the surcharge's days not liable are entered by hand
constexpr int kOccupationIndex = 587;     // items 1 and 3: the occupation's index in the list (-1 none)
constexpr int kDutyTotalField = 590;      // D5: the total of the duties and debits tax
constexpr int kOtherTotalField = 591;     // D5: the total of the other work related expenses
constexpr int kTrustShare = 809;          // the spouse's share of trust income
constexpr int kStudentIncomeField = 869;  // the student's income of the part-year threshold
constexpr int kSpouseSenior = 923;        // the spouse is a senior Australian (1 yes)
constexpr int kAboveThreshold = 924;      // income above the surcharge threshold: Yes
constexpr int kNotAboveThreshold = 925;   // income above the surcharge threshold: No
constexpr int kWorkingValueField = 927;   // a working value: a depreciation worksheet's total, or one a page shows
constexpr int kPrimaryProfit = 952;       // item 14: profit on sale of depreciable assets, primary production
constexpr int kNonPrimaryProfit = 953;    // item 14: profit on sale of depreciable assets, non-primary

// --- Worksheets ---------------------------------------------------------------------

constexpr int kDepreciationKind = 13;  // the depreciation schedule's worksheet kind
constexpr int kYearDays = 365;         // days of the income year

// --- Pages --------------------------------------------------------------------------

constexpr int kItem14Page = 2601;              // item 14's first page
constexpr int kNextCategoryPage = 2901;        // the category after item 16
constexpr int kNotEligiblePage = 5608;         // T2: not eligible for the senior Australians offset
constexpr int kAfterAnnuityOffsetPage = 5801;  // the item after T3
constexpr int kOtherOffsetsPage = 5901;        // the other tax offsets

}  // namespace items
