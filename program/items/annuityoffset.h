// Item T3: the tax offset on an Australian superannuation annuity or
// pension, worked out row by row over the pensions and annuities of income
// item 7 (items::kPensions, ten cells a row). Cells 0 to 3 belong to item 7 and
// item D8; cells 4 to 9 are this offset's: death or disability ("Y"), the
// eligible amount, the proportion of the offset, the date the pension
// started, the amount received after the 55th birthday and the row's offset.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace annuity {

inline constexpr int kAnnuityOffsetField = 499;

enum TCell {
  kDescription = 0,
  kAmount = 1,
  kTaxDeducted = 2,
  kUpp = 3,
  kDeathOrDisability = 4,
  kEligible = 5,
  kProportion = 6,
  kDateStarted = 7,
  kAfterFiftyFive = 8,
  kRowOffset = 9,
};

// The taxpayer's age in whole years (AgeOnDate of field 27, truncated) at
// 30 June 2000 and at 30 June 2001.
int AgeAtStartOfYear();
int AgeAtEndOfYear();

// Cell 4 read as the row's answer: its first character in upper case, "N"
// when the cell is empty.
char DeathOrDisability(const std::string& cell);

// The new text of a row's offset cell (cell 9) from the row's cells (a cell
// beyond the span reads as empty), for the taxpayer of field 27:
// - an empty description: the empty text;
// - a death or disability pension, or a taxpayer aged 55 or more at 30 June
//   2000: (eligible - UPP) * proportion * 15%;
// - a taxpayer not 55 at 30 June 2001: 0;
// - a taxpayer who turned 55 in the year: with no date started, nothing
//   (the cell keeps its text); aged 55 or more on the date started, as a
//   death or disability pension; else the part of the year after the
//   birthday: (amount after 55 - UPP * days after the birthday / days paid)
//   * proportion * 15%, days paid at most 365.
// A negative offset is 0; the text is fixed, width 8, 2 decimals. Numbers
// that do not read count 0, a date that does not read counts as day 0.
std::optional<std::string> RowOffsetText(std::span<const std::string> cells);

// What follows the deletion of the offset (499): cells 4 to 9 of every row
// of list 408 that has a description are emptied, and the list is stored
// again.
void EmptyAnnuityCells();

}  // namespace annuity
