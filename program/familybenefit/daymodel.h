// The family over the income year, day by day: whether the claimant is
// eligible on a day, which spouse is the claimant's spouse with which agreed
// percentage, and whether each dependant is eligible and in which
// circumstances. Every answer is a fresh read of the claim's tables, but
// while a TTableReadScope is open a day's eligibility is worked out once.
#pragma once

#include <string>
#include <string_view>

class TStrings;

namespace ftb {

// Item i of a list: "" past its end or where there is no list.
std::string ListItem(const TStrings* list, int i);

// Test kinds of the eligibility tests.
constexpr int kThresholdTest = 0;    // the higher income threshold count
constexpr int kMaintenanceTest = 1;  // maintenance
constexpr int kProfileTest = 3;      // the family profile

constexpr int kDependantIncomeLimit = 7662;

// The dependant's change-of-circumstance events.
inline constexpr const char* kStartEducation = "Commenced or resumed full time education";
inline constexpr const char* kEndEducation = "Ceased full time education";
inline constexpr const char* kStartPension =
    "Commenced receiving pension / benefit / payment under labour market program";
inline constexpr const char* kEndPension = "Ceased receiving pension / benefit / payment under labour market program";
inline constexpr const char* kStartAbsence = "Went absent without claimant's consent";
inline constexpr const char* kEndAbsence = "End of period of absence without consent";
inline constexpr const char* kStartResidence =
    "Gained Australian residency for social security purposes / began living with the claimant";
inline constexpr const char* kEndResidence = "Ceased being an Australian resident / ceased living with the claimant";
inline constexpr const char* kStartScheme = "Commenced receiving payments under a prescribed education scheme";
inline constexpr const char* kEndScheme = "Ceased receiving payments under a prescribed education scheme";
inline constexpr const char* kCareChange = "Change of shared care %";
inline constexpr const char* kDeceased = "Deceased";

// --- The claimant on a day ------------------------------------------------------------

// Worked out once a day and test while a TTableReadScope is open.
bool ClaimantEligibleOn(int testKind, int day);
int SpouseOn(int day);            // spouse index, -1 for none
int AgreedPercentageOn(int day);  // 100 by default
bool BlindPeriodOn(int day);
bool InTarvelPeriod(int day);
bool ResidentOn(int day);
// Rows of two items (departure, return; an empty return: not yet back): true
// when the rule excludes the day.
bool TemporaryAbsenceRule(const TStrings* periods, int day);
bool OverseasThreeYearsRule(const TStrings* periods, int day);

// --- A dependant on a day ------------------------------------------------------------

// Worked out once a day and test while a TTableReadScope is open.
bool DependantEligibleOn(int index, int testKind, int day);
// The state of a status field on a day: its value at the start, changed by
// the dated events of the change-of-circumstance list (the end day still counts).
bool EventStateOn(int index, int statusField, std::string_view startEvent, int day, std::string_view endEvent);
// In full-time education (the day of ceasing no longer counts).
bool InFullTimeEducationOn(int index, int day);
bool StudiedDuringYear(int index);
int CarePercentageOn(int index, int day);  // -1 when unknown
int AbsenceStartOn(int index, int day);
int DeathDate(int index);  // kNever when none
bool DeceasedBefore(int index, int day);
bool PermanentlyDepartedBefore(int index, int day);
long long DependantIncome(int index);  // whole dollars, halves to even
// The whole years of age on a day; false without a readable date of birth.
bool DependantAgeOn(int index, int day, int& age);
bool IncomeTestOn(int index, int day);
bool IncomeTestAtStart(int index);

// The whole days strictly between the return and the departure (or 01/07/1997
// when the departure is earlier).
int DaysOverseasSince1997(int returnDate, int departureDate);

// --- Reading the tables ---------------------------------------------------------------

// The day of a date field of a dependant; false without a readable date.
bool DependantDay(int index, int fieldId, int& day);
// The dependant's date of birth; false without a readable one.
bool DependantBirth(int index, int& day);

}  // namespace ftb
