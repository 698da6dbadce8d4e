// The validation driver: ValidateReturn empties the validation list and runs
// the rule sections in their fixed order; each section runs its rules in a
// fixed order too, which decides what survives the limit of 100 lines.
//
// A section is made of parts, each the body of one rules file under rules/,
// listed in order in the table RuleParts (rules/sections.cpp) with the name
// under which its lines are traced. A part not written yet has no body and
// adds nothing.
#pragma once

#include <span>
#include <string>
#include <vector>

class TRuleContext;

enum class TRuleSection {
  Identification,
  Income,
  Deductions,
  TaxOffsets,
  MedicareAndAdjustments,
  BusinessItems,
  ListFields,
  WorkExpenseWorksheets,  // run by the list-field section
  FamilyTaxBenefit,
};

using TRuleBody = void (*)(TRuleContext& c);

struct TRulePart {
  TRuleSection Section;
  const char* Trace;  // the section name of its traced lines
  TRuleBody Body;     // nil until the part is written
};

// The parts in the order they run; the program's table unless a test
// replaces it.
extern std::span<const TRulePart> RuleParts;

// Empties the list (zero-filling the ScreenID and help-context arrays), runs
// the sections, and gives true when no line was added. With StopEarly it
// returns false right after the first section that left a line. The family
// tax benefit section runs only when worksheet kind 20, 19, 22 or 26 has an
// instance. Raises EInvalidOperation when the main window has handed over no
// validation list.
bool ValidateReturn(bool StopEarly);

// The sections, each running its parts in table order; none empties the list.
void ValidateIdentification();
void ValidateIncome();
void ValidateDeductions();
void CheckTaxOffsets();
void ValidateMedicareAndAdjustments();
void ValidateBusinessItems();
void ValidateListFields();
void ValidateWorkExpenseWorksheets();
void ValidateFamilyTaxBenefit();

// The parts traced under `name` alone, into an emptied list, whatever the
// family tax benefit gate; true when no line was added. Raises
// EInvalidArgument for a name that no part has.
bool ValidateSection(const std::string& name);
// The trace names of the parts, each once, in table order.
std::vector<std::string> RuleSectionNames();
