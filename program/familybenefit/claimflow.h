// How the claim pages of section 75 move the interview: a step of the claim,
// the way out of the claim, and the way out through the deletion of every
// claim field. Answer handlers (Yes, No) end with one of these posts; Next
// handlers set CurStep and let the frame show the page.
//
// The claim's pages follow the page pattern (program/shell/pagepattern.h)
// with the claim's rules as its parameters: their answer and move handlers
// do nothing while the frame is going back (kClaimHandlers), their leave
// checks stop at the first fault and show it in an error box (ClaimCheck,
// tables.h), their questions and warnings are the application's message
// boxes with the claim's own titles ("Question", "Data deletion pending" ...).
// Their grid checks select the failing row themselves, and an eligibility
// exit clears the claim's tables and the page history (DeleteAllFtbData), not
// a list of fields.
#pragma once

#include <cstdint>

#include "program/shell/pagepattern.h"

namespace ftb {

constexpr std::int32_t kClaimSection = 75;
// Leaving the claim: the first page after it; the claimant who left the
// country for good before the year goes to kDepartedSection instead.
constexpr std::int32_t kAfterClaimSection = 77;
constexpr std::int32_t kDepartedSection = 76;

// The claim's handler rule: its answer and move handlers do nothing while
// the frame is going back (Prev), as most of its leave checks.
constexpr THandlerRule kClaimHandlers = THandlerRule::kSkippedGoingBack;

// Shows a step of the claim once the handler has returned.
void PostClaimStep(std::int32_t step);
// Shows the page of the current position again (an answer that keeps the
// user on the page).
void PostSameStep();
// Leaves the claim (77/1), keeping its data.
void LeaveClaim();
// An eligibility exit: DeleteAllFtbData, then out of the claim when the data
// is gone, else the same page again with nothing changed.
void DeleteAllAndLeave();

// The pages of the current dependant. Created: the dependant's row opens in
// the frame with the worksheet panel hidden (nothing without a current
// dependant). Shown without a current dependant: the interview goes on to
// step 26, posted once; true then, and the page does nothing more.
void OpenCurrentDependantRow();
bool PassOverWithoutDependant(bool& posted);

}  // namespace ftb
