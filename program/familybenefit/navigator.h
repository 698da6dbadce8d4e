// The claim's navigator (unit Morvane2001FTBNavigator): the list of the
// claim's sections reached so far, shown in the frame's side list while a
// navigation page of the claim is up, the jump to the step of a chosen
// section, and the deletion of every claim field that the eligibility pages
// use as their exit.
#pragma once

#include <span>
#include <string>

namespace ftb {

// One section of the claim that the navigator can name by a fixed step.
struct TNavLookup {
  const char* Name;
  int Step;
};
// Looked up by name in this order.
extern const std::span<const TNavLookup> NavLookup;

// The closing entry of a list that stops before the claim is complete.
inline constexpr const char* kClaimNotComplete = "FTB claim is not complete";

// Clears the frame's side list and fills it with the sections reached, as
// far as the claim has come; a list that stops early ends with
// kClaimNotComplete.
void BuildFtbNavigatorList();
// Adds name to the list when the field's display text is not empty; true then.
bool AddNavigatorItemIfPresent(int fieldId, const std::string& name);
void AddNavigatorItem(const std::string& name);
// Sets CurStep for the chosen section (kClaimNotComplete keeps it, after
// saying where to go on from) and makes that step the one where Prev is
// refused.
void FtbNavigatorJump(const std::string& name);
// Hides the frame's side panel.
void HideFtbNavigator();

// The fields of the claim that DeleteAllFtbData clears, in the order it
// collects them: 1231 to 1299 but the residency answer (1268), the error-list
// pick mark (1277) and the no-back step (1281), then the dependant, spouse,
// claim record and profile tables.
extern const std::span<const int> FtbDataFields;
// True when the claim's data is gone: there was none (nothing asked), or the
// user confirmed and every field holding data was cleared and the page
// history emptied. False when the user declined: nothing changed.
bool DeleteAllFtbData();
// The deletion once the user has confirmed it: every one of those fields that
// holds data is cleared and the page history emptied.
void ClearAllFtbData();

}  // namespace ftb
