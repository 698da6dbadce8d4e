// Item D12, personal superannuation contributions: the deduction allowed for
// the contributions of the table, and how it is spread over the funds. The
// first $3000 counts in full and 75 per cent of the rest, up to a limit that
// goes by the taxpayer's age at the latest date of last contribution. What is
// worked out here needs no page; the contributions page shows it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"

// The item's fields: the fund name (212), the policy number (213), the
// deduction (214), the table of contributions (574) and whether the taxpayer
// may claim (575, a check field set by each Yes of the item's questions).
inline constexpr int kD12Fields[] = {212, 213, 214, 574, 575};
inline constexpr int kD12TableField = 574;
inline constexpr int kD12MayClaimField = 575;
// Every way out of the item leads to item D13.
inline constexpr int kD12NextItemPage = 4901;

// The item's fields cleared without asking: the taxpayer may not claim.
void ClearD12Item();

// A row of the contributions table, its cells by column. A date that is
// empty or no date counts as none, an amount that is no number as 0.
struct TD12Row {
  std::string Date;    // column 0, date of last contribution (dd/mm/yyyy)
  std::string Fund;    // column 1, name of the fund or RSA
  std::string Policy;  // column 2, policy number
  std::string Amount;  // column 3, amount paid
};

// The income year of the deduction.
TDateTime D12YearStart();  // 01/07/2000
TDateTime D12YearEnd();    // 30/06/2001

// The age limit of the deduction: 11388 below 35, 31631 from 35 to 49, 78445
// from 50.
long double D12AgeLimit(int age);

struct TD12Deduction {
  int Age = 0;              // whole years at the latest date of last contribution
  long double Allowed = 0;  // whole dollars (field 214)
  // Column 4 of each row: the row's share of the deduction, in row order;
  // none (an empty cell) for a row without a date.
  std::vector<std::optional<long double>> Claimed;
  // The return's fund name (212) and policy number (213): "See Attachments"
  // for both when row 2 names a fund, else row 1's.
  std::string FundName;
  std::string PolicyNumber;
};

// The deduction of the rows: the age from the taxpayer's date of birth
// (AgeOnDate) at the latest date of last contribution, never before the
// start of the year; the contributions over 3000 count 75 per cent; the
// smaller of that and the age limit, plus 0.01, rounded to the dollar (halves
// to even); then spread over the dated rows in order, each its amount until
// the deduction is used up.
TD12Deduction WorkOutD12Deduction(const std::vector<TD12Row>& rows);

// Into the return: 214 the deduction, 212 and 213 the fund name and policy
// number; all three cleared when the deduction is 0.
void StoreD12Deduction(const TD12Deduction& deduction);

// A share as column 4 shows it: a plain number, no thousands separator and
// no forced decimals.
std::string D12ClaimText(long double share);
