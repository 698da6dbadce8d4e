// The parts of the rule sections in the order they run. A rules file that
// lands puts its body (named above its line) in place of the nil.
#include "program/validation/rules/sections.h"

#include "program/validation/validate.h"

namespace {

using enum TRuleSection;

constexpr TRulePart ProgramRuleParts[] = {
    // IdentificationRules
    {Identification, "identification", IdentificationRules},
    // IncomeRulesOccupationToDividends
    {Income, "income", IncomeRulesOccupationToDividends},
    // IncomeRulesPartnershipsToForeignIncome
    {Income, "income", IncomeRulesPartnershipsToForeignIncome},
    // IncomeRulesRentToPaymentSummaries
    {Income, "income", IncomeRulesRentToPaymentSummaries},
    // DeductionRules
    {Deductions, "deductions", DeductionRules},
    // TaxOffsetRules
    {TaxOffsets, "offsets", TaxOffsetRules},
    // MedicareAndAdjustmentRules
    {MedicareAndAdjustments, "medicare", MedicareAndAdjustmentRules},
    // BusinessItemRules
    {BusinessItems, "business", BusinessItemRules},
    // ListFieldRules
    {ListFields, "lists", ListFieldRules},
    // WorkExpenseWorksheetRules
    {WorkExpenseWorksheets, "workexpenses", WorkExpenseWorksheetRules},
    // FamilyBenefitClaimAndSpouseRules
    {FamilyTaxBenefit, "ftb", FamilyBenefitClaimAndSpouseRules},
    // FamilyBenefitDependantAndProfileRules
    {FamilyTaxBenefit, "ftb-dependants", FamilyBenefitDependantAndProfileRules},
};

}  // namespace

std::span<const TRulePart> RuleParts = ProgramRuleParts;
