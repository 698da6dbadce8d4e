// What the pages of the Medicare levy surcharge item share: the policy grid
// (list 972, six cells a row: start date, end date, type of cover, fund ID,
// membership number, other fund's name), the tidying of a row's dates, the
// coverage that the policies give over the income year, the fund IDs'
// check, and the storing of the grid with the lists built from it.
#pragma once

#include <span>
#include <string>

#include "program/items/fields.h"

class TXGrid;

namespace surcharge {

// Fields of the item.
inline constexpr int kDaysNotLiable = 117;
inline constexpr int kSurchargeDependants = 118;
inline constexpr int kOtherFundFlag = 962;  // a policy row names the fund "OTH"
inline constexpr int kPolicyList = 972;
// Checked: the recalculation works the days not liable out from the policies.
inline constexpr int kDaysByPolicies = 860;

// The message of the policy pages of part of the year when a row's end date
// is before its start date (the first policy page words it otherwise).
inline constexpr char kPolicyEndBeforeStart[] =
    "End Date entered is before Start Date, please correct before proceeding.";

// The columns of the policy grid.
enum TPolicyColumn { kStartCol = 0, kEndCol = 1, kCoverCol = 2, kFundCol = 3, kMembershipCol = 4, kOtherCol = 5 };

// The days of the whole income year 01/07/2000 to 30/06/2001.
using items::kYearDays;

// A policy's dates as typed.
struct TPolicyDates {
  std::string Start;
  std::string End;
};

// The days of the income year that the policies cover without a gap, from
// the rows in grid order (row 1 first). Row 1 without a start date covers
// nothing. Otherwise each row whose start and end both read as dates is a
// period; the first is the base, cut to the year; then the other periods are
// scanned again and again until a scan changes nothing: one not yet used
// that starts before the base and ends no earlier than the day before it
// extends the base's start to its own, one that ends after the base and
// starts no later than the day after it extends the base's end to its own
// (each cut to the year, and one period may do both in one scan). A period
// that neither overlaps nor adjoins the base counts for nothing, so one
// missing day ends the cover there. The result is never below 0.
int CoveredDays(std::span<const TPolicyDates> rows);

// A fund ID of a fund not on the list: the first three characters of its
// trimmed text are "OTH".
bool IsOtherFund(const std::string& fundId);

// A fund ID's message: the ID, " is an incorrect Health Fund Identification
// code.", a carriage return and the request for the correct code, which the
// entered-days pages end with a full stop.
std::string BadFundMessage(const std::string& fundId, bool fullStop);

// A grid row with a cell that is not blank.
bool PolicyRowUsed(const TXGrid* grid, int row);
// The first data row whose fund ID is neither blank nor a listed code (see
// IsHealthFundCode); 0 when there is none.
int FirstBadFundRow(const TXGrid* grid);

// The leave check of the entered-days and part-year pages (silent while the
// interview goes back): the first row whose fund ID is not a listed code
// keeps the page with its message.
void CheckFundIds(TXGrid* grid);

// The dates of a clicked row tidied: a start before 01/07/2000 becomes
// "01/07/2000", an end after 30/06/2001 becomes "30/06/2001", and an end
// before the start is replaced by the start after the page's message. A cell
// that is not a date leaves its part undone.
void TidyPolicyDates(TXGrid* grid, int row, const std::string& endBeforeStart);

// What the policy pages' Next stores: field 962 from the fund IDs of the
// data rows, the grid into list 972, and the lists and fields that the
// return builds from the policies (BuildHealthInsuranceLists). True when a
// row names the fund "OTH".
bool StorePolicies(TXGrid* grid);

}  // namespace surcharge
