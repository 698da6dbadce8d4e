// The fields of the return's items that more than one unit of the items
// reads, each under one name, and the pages that more than one page goes to.
#pragma once

namespace items {

// --- Fields of the return -----------------------------------------------------------

constexpr int kItem6Income = 67;          // item 6: Australian government pensions and allowances
constexpr int kItem6CodeField = 68;       // item 6: the pensioner tax offset code
constexpr int kItem7Income = 71;          // item 7: Australian annuities and superannuation pensions
constexpr int kInterest = 73;             // item 10: gross interest
constexpr int kUnfrankedDividends = 75;   // item 11: the dividends' unfranked amount
constexpr int kFrankedDividends = 76;     // item 11: the dividends' franked amount
constexpr int kD4AmountField = 86;        // D4: work related self-education expenses
constexpr int kD4ClaimTypeField = 87;     // D4: the self-education claim type code
constexpr int kD5AmountField = 88;        // D5: other work related expenses
constexpr int kD6AmountField = 89;        // D6: interest and dividend deductions
constexpr int kD7AmountField = 90;        // D7: gifts or donations
constexpr int kD8AmountField = 92;        // D8: deductible amount of the undeducted purchase price
constexpr int kD9AmountField = 93;        // D9: the cost of managing tax affairs
constexpr int kA3AmountField = 107;       // A3: the amount on which family trust distribution tax was paid
constexpr int kA4AmountField = 128;       // A4: the amount on which non-disclosure tax was imposed
constexpr int kCondition1NoField = 172;   // item 13, condition 1 (payee declaration): No (a check)
constexpr int kCondition1YesField = 173;  // item 13, condition 1 (payee declaration): Yes (a check)
constexpr int kCondition2NoField = 176;   // item 13, condition 2 (80% from one source): No (a check)
constexpr int kCondition2YesField = 177;  // item 13, condition 2 (80% from one source): Yes (a check)
constexpr int kPurchasedPensions = 189;   // item 19: foreign pensions and annuities with a purchase price
constexpr int kD11AmountField = 211;      // D11: foreign pension or annuity deduction
constexpr int kD13Description = 215;      // D13: the other deductions' description
constexpr int kD13AmountField = 217;      // D13: other deductions
constexpr int kContributionsField = 218;  // T5: the contributions to the spouse's superannuation
constexpr int kSpouseOffsetField = 219;   // T5: the spouse superannuation offset
constexpr int kZoneOffsetField = 220;     // T6: the zone or overseas forces tax offset
constexpr int kMedicalOffsetField = 221;  // T7: the medical expenses offset
constexpr int kSpouseBorn = 265;          // the spouse's date of birth
constexpr int kGovernmentPensions = 271;  // the spouse's Australian government pensions
constexpr int kExemptPension = 272;       // the spouse's exempt pension income
constexpr int kSniCopyField = 273;        // the dependant spouse's SNI as copied for the spouse offset
constexpr int kPsiAssociatesField = 284;  // item 13: payments to associates for principal work
constexpr int kItem14Depreciation = 338;  // item 14: depreciation expenses
constexpr int kPsiOtherDeductions = 372;  // item 13: the other deductions
constexpr int kPsiDeductionsField = 380;  // item 13: the deductions against the income, a list
constexpr int kPensions = 408;            // item 7: the pensions and annuities, kPensionCells cells a row
constexpr int kPensionCells = 10;
constexpr int kForeignPensions = 442;     // item 19: the foreign pensions and annuities, a list
constexpr int kPensionField = 458;        // a check: a pension or benefit was received
constexpr int kSpouseSniField = 464;      // the dependant spouse's separate net income (SNI)
constexpr int kChildSniField = 470;       // the child-housekeeper's separate net income
constexpr int kAnotherChildField = 471;   // a check: another dependent child or student, SNI below $1,786
constexpr int kMedicalExpenses = 500;     // T7: the medical expenses, a list
constexpr int kD8ScheduleField = 541;     // D8: the schedule of the deductible amounts
constexpr int kChosenOffsetsField = 485;  // the bits of the chosen offsets after item T6
constexpr int kCircumstancesField = 553;  // the housekeeper's special circumstances, a list of lines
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
constexpr int kSpouseFringeAmount = 808;  // the spouse's reportable fringe benefits
constexpr int kTrustShare = 809;          // the spouse's share of trust income
constexpr int kClientsTest = 826;         // item 13: the unrelated clients test is passed (a check)
constexpr int kEmploymentTest = 827;      // item 13: the employment test is passed (a check)
constexpr int kPremisesTest = 828;        // item 13: the business premises test is passed (a check)
constexpr int kD6TableField = 830;        // D6: the interest and dividend deductions, a list
constexpr int kSpouseAssessable = 856;    // T5: the spouse's assessable income
constexpr int kStudentIncomeField = 869;  // the student's income of the part-year threshold
constexpr int kLandcareCodeField = 884;   // T9: the landcare and water facility offset's code
constexpr int kLandcareTotalField = 887;  // T9: the landcare and water facility offset claimed
constexpr int kZoneHousekeeper = 890;     // a check: the zone offset works out the housekeeper part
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
