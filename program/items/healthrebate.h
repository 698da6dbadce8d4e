// The private health insurance rebate (item T4): one row per policy and
// period of cover, each earning 30 per cent of what the taxpayer paid (the
// amount at label G of the fund's statement, else 30 per cent of the gross
// premium), less the reductions and rebates already received, for the
// taxpayer's share; a policy of the old incentive scheme keeps the old
// amount when it is larger, within a yearly ceiling by type of cover.
#pragma once

#include <array>
#include <span>
#include <string>

namespace health_rebate {

// Fields of the item.
inline constexpr int kRebateOffset = 106;  // the T4 offset: the rounded total
inline constexpr int kPolicies = 813;      // list: thirteen cells a policy
inline constexpr int kOtherFund = 962;     // check: a policy of a fund not listed ("OTH")

// The item's deletion list.
inline constexpr int kItemFields[] = {kRebateOffset, kPolicies, kOtherFund};

// The columns of a policy row.
enum TPolicyColumn : int {
  kStartCol,
  kEndCol,
  kTypeCol,  // "H" hospital, "A" ancillary, "C" combined
  kFundCol,
  kMembershipCol,
  kStatementCol,  // the amount at label G
  kGrossCol,
  kMedicareCol,
  kReductionCol,
  kOldSchemeCol,
  kShareCol,
  kOffsetCol,
  kOtherFundCol,
  kColumns
};

using TPolicyRow = std::array<std::string, kColumns>;

// Works out one row's offset and writes it into its offset cell (width 8, 2
// decimals; empty when not above 0). A row without both date texts earns
// nothing. Otherwise a start before 01/07/2000 counts as 01/07/2000; an end
// before the start (or not a date) becomes the start and its cell is
// rewritten; an old-scheme amount above its ceiling (100 "A", 350 "H", 450
// "C", else 0, for (end - start + 1) / 365 of a year) becomes the ceiling
// and its cell is rewritten (width 8, no decimals). Cells that are no
// numbers count 0. True when the row's fund is "OTH" (trimmed, first three
// characters) and the row has both dates.
bool WorkOutPolicyRow(TPolicyRow& row);

// The offset of the policies: the sum of their offset cells (a cell that is
// no number counts 0) to the nearest dollar, halves to even.
long double PolicyRebateTotal(std::span<const std::string> offsetCells);

// Field 106 := the total when it is above 0; cleared otherwise.
void StorePolicyRebate(long double total);

}  // namespace health_rebate
