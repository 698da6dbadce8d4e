// The claim's integrity: spouse references kept in step with a spouse's name,
// and the completeness list of open points that the claim's error list shows.
// The deletion questions for spouses and dependants (framerules.cpp) are asked
// by the worksheet panel's Delete through the frame's links.
#pragma once

#include <string>

class TStrings;

namespace ftb {

// Every reference to the spouse by its old display name (compared exactly)
// takes the new one: the marital status and blind-period tables and each
// dependant's maintenance tables.
void RenameSpouseReferences(const std::string& oldName, const std::string& newName);

// Asked before instance `instance` of a worksheet kind goes: true when it may
// be deleted. A spouse (kind 19) or dependant (kind 22) that the claim's
// records refer to is deleted only when the user answers Yes to a warning
// that lists what the deletion affects; a spouse's references (marital
// status rows, blind periods, the dependants' maintenance rows) then go too.
// Every other kind is deleted without asking.
bool ConfirmFtbPersonDelete(int kind, int instance);

// Appends the open points of the claim to the list (step, row index, message:
// three items each); true when it appended none. The list is not cleared.
bool BuildCompletenessList(TStrings* list);

}  // namespace ftb
