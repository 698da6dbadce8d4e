// The claim's integrity: spouse references kept in step with a spouse's name,
// and the completeness list of open points that the claim's error list shows.
// The deletion questions for spouses and dependants are the shell's
// (ConfirmFtbPersonDelete, shell/neighbours.h), which the frame's Delete asks.
#pragma once

#include <string>

#include "program/shell/neighbours.h"

class TStrings;

namespace ftb {

// Every reference to the spouse by its old display name (compared exactly)
// takes the new one: the marital status and blind-period tables and each
// dependant's maintenance tables.
void RenameSpouseReferences(const std::string& oldName, const std::string& newName);

using ::ConfirmFtbPersonDelete;

// Appends the open points of the claim to the list (step, row index, message:
// three items each); true when it appended none. The list is not cleared.
bool BuildCompletenessList(TStrings* list);

}  // namespace ftb
