// The claim's fields: the return's plain fields that the claim reads and
// writes, and the cells of its table rows (a row's cell is read with the row's
// kind and index). Each field has one name here; the units name no field id
// of their own.
#pragma once

namespace ftb {

// --- Fields of the return -----------------------------------------------------------

constexpr int kClaimRecordField = 771;               // the claim record's set (kind 20)
constexpr int kProfileField = 777;                   // the family profile periods' set (kind 26)
constexpr int kScheduleField = 778;                  // the print schedule rows' set (kind 27)
constexpr int kTaxFreePensionsField = 1246;          // tax-free pensions and benefits
constexpr int kClaimantOverseasField = 1249;         // the claimant's overseas periods (2-item rows)
constexpr int kMaritalStatusField = 1250;            // rows of 4: status or spouse name, start, end, agreed %
constexpr int kTarvelPeriodsField = 1252;            // periods paid directly through the Tarvel (2-item rows)
constexpr int kMarriedAnswerField = 1255;            // a check of the marital-history page
constexpr int kSpouseMaintenanceAnswerField = 1257;  // spouse maintenance received: "1" for yes
constexpr int kClaimantCapitalisedField = 1260;      // rows of 5: payer, start, end, value, percentage
constexpr int kClaimantMaintenanceField = 1261;      // rows of 4: payer, start, end, amount
constexpr int kPayerNamesField = 1264;               // one item per maintenance payer
constexpr int kNoPayersField = 1265;                 // a check: no maintenance payers
constexpr int kResidencyTableField = 1266;           // rows of 3: residency status, start, end
constexpr int kResidentAllYearField = 1268;          // the residency answer: 1 for resident all year
constexpr int kMaritalHistoryAnswerField = 1269;     // the marital-history answer (a text)
constexpr int kAnotherSpouseField = 1271;            // the answer about another spouse
constexpr int kMarriedAllYearField = 1275;           // a check of the marital-history page
constexpr int kErrorListPickField = 1277;            // a check: an entry of the error list was picked
constexpr int kCurrentSpouseField = 1279;            // the current spouse's index (a text)
constexpr int kCurrentDependantField = 1280;         // the current dependant's index (a text)
constexpr int kNoBackStepField = 1281;               // the step at which Prev is refused (a text)
constexpr int kErrorListJumpField = 1282;            // the page the error list goes to
constexpr int kDependantsVisitedField = 1283;        // a check: the dependant details were visited
constexpr int kPermanentDepartureField = 1289;       // a check: the claimant left for good
constexpr int kBlindPensionField = 1290;             // a check: a blind-rate pension was received
constexpr int kBlindPeriodsField = 1291;             // rows of 3: recipient, start, end
constexpr int kStep30MarkerField = 1292;             // 1 when the dependant was 25 or older at 1 July 2000
constexpr int kOverflowField = 1296;                 // the profile's overflow list (5 items a period)
constexpr int kRegisterHeadingField = 1297;          // the heading of a printed page of the overflow list
constexpr int kBlindRateOtherField = 1299;           // a check: the other blind-rate answer

// --- Cells of a row -----------------------------------------------------------------

constexpr int kNameField = 710;  // a row's display name

// A spouse row (kind 19).
constexpr int kSpouseFamilyNameField = 712;   // family name
constexpr int kSpouseGivenNameField = 713;    // given name
constexpr int kSpouseOtherNamesField = 714;   // other names
constexpr int kSpouseCapitalisedField = 728;  // rows of 5: payer, start, end, value, percentage
constexpr int kSpouseMaintenanceField = 729;  // rows of 4: payer, start, end, amount
constexpr int kPayerTotalsField = 1107;       // the maintenance payer totals
constexpr int kPayerPeriodsField = 1108;      // the maintenance payer periods
constexpr int kCurrentSpouseMark = 1109;      // a check: the spouse at 30 June 2001
constexpr int kSpouseNumberField = 1110;      // the spouse number

// A dependant row (kind 22).
constexpr int kDependantGivenNameField = 711;    // given name
constexpr int kDependantOtherNamesField = 712;   // other names
constexpr int kBirthDateField = 713;             // date of birth
constexpr int kResidenceField = 715;             // resident or living with the claimant at 1 July 2000 (2 yes)
constexpr int kCareField = 727;                  // shared care percentage at 1 July 2000
constexpr int kEducationField = 728;             // in full-time education at 1 July 2000 (2 yes)
constexpr int kReceivingPensionField = 730;      // receiving a pension or benefit at 1 July 2000 (2 yes)
constexpr int kAbsenceField = 731;               // absent without consent at 1 July 2000 (2 yes)
constexpr int kEventsField = 732;                // rows of 3: date, event, care percentage
constexpr int kMultipleBirthValueField = 733;    // the multiple-birth value
constexpr int kStudyingAllYearField = 734;       // a check: in full-time study the whole year
constexpr int kDependantCapitalisedField = 743;  // rows of 6: recipient, payer, start, end, value, percentage
constexpr int kDependantMaintenanceField = 744;  // rows of 5: recipient, payer, start, end, amount
constexpr int kMaintenanceActionField = 745;     // rows of 4: claimant, entitled, first action, exemption
constexpr int kDependantOverseasField = 747;     // rows of 2: departure, return
constexpr int kDependantDepartedField = 1101;    // a check: departed for good
constexpr int kSchemeField = 1104;               // receiving prescribed scheme payments at 1 July 2000 (2 yes)
constexpr int kDependantNumberField = 1107;      // the dependant number
constexpr int kMultipleBirthField = 1136;        // 1 single, 2 twins, 3 triplets, 4 or more
// Printed from the first maintenance action row (745):
constexpr int kPrintedEntitledField = 1108;     // the date entitled to apply
constexpr int kPrintedFirstActionField = 1109;  // the date of first action
constexpr int kPrintedExemptionField = 1110;    // a check: an exemption condition is present

// A family profile period (kind 26).
constexpr int kPeriodNumberField = 710;      // the period's number
constexpr int kPeriodFromField = 711;        // the first day
constexpr int kPeriodToField = 712;          // the last day
constexpr int kPeriodSpouseField = 713;      // the spouse's number (none: empty)
constexpr int kPeriodAgreedField = 714;      // the agreed percentage, when between 0 and 100
constexpr int kPeriodDependantsField = 715;  // 5 items a dependant: number, first day, last day, codes, care

// A print schedule row (kind 27).
constexpr int kScheduleNameField = 710;      // the first line: a name, a spouse's or a dependant's number
constexpr int kScheduleHeadingField = 711;   // the second line: a payer's total, or the claimant's heading
constexpr int kScheduleDatesField = 712;     // the periods: from, to pairs
constexpr int kSchedulePayerField = 713;     // "Payer number " and the payer's number
constexpr int kScheduleClaimantField = 714;  // the claimant's heading (a text), or the rows (a list)

// Both rows: did this person receive maintenance ("1" yes; Null not yet
// answered).
constexpr int kMaintenanceAnswerField = 1106;

}  // namespace ftb
