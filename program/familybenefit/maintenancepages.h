// What the maintenance pages share: the name lines of their read-only
// rich-text boxes, the dependants for whom maintenance is asked, the payer
// list's "Add Payer" box, the deletion groups with their confirmations, and
// the step that follows a dependant's answer.
#pragma once

#include <string>
#include <vector>

class TCustomRichEdit;
class TXGrid;

namespace ftb {

// One name line: two blanks, a bullet, three blanks, the name.
std::string NameLine(const std::string& name);
// Replaces `placeholder` in the box by one name line per name (CR between
// them) shown bold in red, makes the text from `boldFrom` to the end bold
// (nothing when empty or absent) and the program's name italic.
void FillNameLines(TCustomRichEdit* box, const std::string& placeholder, const std::vector<std::string>& names,
                   const std::string& boldFrom);

// The rows and the display names of the dependants of MaintenanceDependants, in order.
std::vector<int> MaintenanceDependantRows();
std::vector<std::string> MaintenanceDependantNames();
// True when every listed dependant has its maintenance answer.
bool DependantMaintenanceAnswered();
// After a dependant's answer: `whenAll` when every listed dependant is
// answered, else RouteNextDependantMaintenance.
void RouteAfterDependantAnswer(int whenAll);

// The maintenance action table: 0 when a row holds a date of first action
// or an exemption condition; otherwise, after a message (every row blank) or
// the base-rate question, 1 when the user accepts the base rate, else 2.
int MaintenanceActionAnswered(const TXGrid* grid);

// The input box of "Add Maintenance Payer": a name typed is added to the
// payer names, which are then sorted; true then.
bool AddPayer();

// The deletion groups of the open row (or page), each behind its
// confirmation; false when the user declined.
bool ClearDependantMaintenance(const std::string& name);
bool ClearDependantCapitalised(const std::string& name);
bool ClearClaimantSpousalMaintenance();
bool ClearSpouseSpousalMaintenance(const std::string& name);

}  // namespace ftb
