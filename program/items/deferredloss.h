// Deferred non-commercial business losses (item 15): one loss worksheet
// (kind 5) per business activity, walked through the exceptions, the four
// tests and the Commissioner's discretion, and summed by partnership and
// sole trader where the loss is deferred.
#pragma once

#include <string>

class TXGrid;

namespace deferredloss {

// The worksheet kind of the loss worksheets, and its fields in the
// current-record area.
inline constexpr int kLossKind = 5;
inline constexpr int kLossDescriptionField = 710;
inline constexpr int kPartnershipField = 711;
inline constexpr int kSoleTraderField = 712;
inline constexpr int kLossField = 713;
// The outcome checks, in the order in which they decide the outcome: the
// exceptions (714 arts, 715 primary production), the tests passed (716 to
// 719), the Commissioner's discretion (720) and the deferral (721).
inline constexpr int kFirstOutcomeField = 714;
inline constexpr int kDeferredField = 721;

// The summary: its grid's list field and the totals of deferred losses.
inline constexpr int kLossSummaryField = 582;
inline constexpr int kPartnershipDeferredField = 383;
inline constexpr int kSoleTraderDeferredField = 391;

// The loss outcome of the worksheet in the current-record area: the text of
// the first of the checks 714 to 721 that is ticked ("5 - Arts business" ...
// "8 - Deferred loss"), "Error" when none is.
std::string LossOutcome();

// The worksheet pages after the first (FormCreate): kind 5 opened at the
// instance that page 2705 left when the frame carries one, else instance 1.
void OpenLossWorksheet();

// The worksheet panel deleted `instance` of kind `kind` and shows `shown`:
// the worksheet handed on to the later pages follows (the one shown when it
// was the one deleted, one lower when it came after it).
void FollowDeletedWorksheet(int kind, int instance, int shown);

// "Business activity:" line of those pages: the worksheet's description, or
// "no business activity selected" when it is blank.
std::string ActivityText();

}  // namespace deferredloss

// The summary of page 2714: clears fields 227 to 244, 383, 391 and 582; fills
// the grid's rows from the loss worksheets in instance order (description,
// "Partnership", "Sole trader" or a blank, the outcome, the loss), as many as
// the grid has data rows; adds every deferred loss, in or beyond the grid,
// into 383 (partnership) or 391 (sole trader); sorts the rows by loss and
// description; and writes the first three rows that have a description into
// fields 227 to 244, six a row: description, type letter, outcome digit
// ("1" to "8", "E" for an error) and loss.
void FillDeferredLossSummary(TXGrid* grid);
