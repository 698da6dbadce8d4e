#include "program/validation/validate.h"

#include <algorithm>

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/validation/rules.h"
#include "program/validation/validationlist.h"

namespace {

// Worksheet kinds of the family tax benefit claim: claim periods, spouses,
// dependants, family profiles, in the order they are tested.
constexpr int FamilyBenefitKinds[] = {20, 19, 22, 26};

void RunSection(TRuleSection section) {
  for (const TRulePart& part : RuleParts) {
    if (part.Section == section && part.Body != nullptr) {
      TRuleContext c(part.Trace);
      part.Body(c);
    }
  }
}

TStringList& List() {
  if (ValidationList == nullptr) {
    throw EInvalidOperation("The validation list has not been created");
  }
  return *ValidationList;
}

bool FamilyBenefitClaimed() {
  return std::any_of(std::begin(FamilyBenefitKinds), std::end(FamilyBenefitKinds), WorksheetHasInstances);
}

}  // namespace

void ValidateIdentification() { RunSection(TRuleSection::Identification); }
void ValidateIncome() { RunSection(TRuleSection::Income); }
void ValidateDeductions() { RunSection(TRuleSection::Deductions); }
void CheckTaxOffsets() { RunSection(TRuleSection::TaxOffsets); }
void ValidateMedicareAndAdjustments() { RunSection(TRuleSection::MedicareAndAdjustments); }
void ValidateBusinessItems() { RunSection(TRuleSection::BusinessItems); }
void ValidateListFields() { RunSection(TRuleSection::ListFields); }
void ValidateWorkExpenseWorksheets() { RunSection(TRuleSection::WorkExpenseWorksheets); }
void ValidateFamilyTaxBenefit() { RunSection(TRuleSection::FamilyTaxBenefit); }

bool ValidateReturn(bool StopEarly) {
  const TKeptArea area;  // the worksheet rules load every instance into it
  TStringList& list = List();
  ClearValidationList();
  static constexpr void (*Sections[])() = {
      ValidateIdentification,         ValidateIncome,        ValidateDeductions, CheckTaxOffsets,
      ValidateMedicareAndAdjustments, ValidateBusinessItems, ValidateListFields,
  };
  for (const auto section : Sections) {
    section();
    if (StopEarly && list.Count() > 0) {
      return false;
    }
  }
  if (FamilyBenefitClaimed()) {
    ValidateFamilyTaxBenefit();
    if (StopEarly && list.Count() > 0) {
      return false;
    }
  }
  return list.Count() == 0;
}

bool ValidateSection(const std::string& name) {
  TStringList& list = List();
  const bool known =
      std::any_of(RuleParts.begin(), RuleParts.end(), [&](const TRulePart& part) { return name == part.Trace; });
  if (!known) {
    throw EInvalidArgument("No rule section is named '" + name + "'");
  }
  ClearValidationList();
  for (const TRulePart& part : RuleParts) {
    if (name == part.Trace && part.Body != nullptr) {
      TRuleContext c(part.Trace);
      part.Body(c);
    }
  }
  return list.Count() == 0;
}

std::vector<std::string> RuleSectionNames() {
  std::vector<std::string> names;
  for (const TRulePart& part : RuleParts) {
    if (std::find(names.begin(), names.end(), part.Trace) == names.end()) {
      names.emplace_back(part.Trace);
    }
  }
  return names;
}
