// The bodies of the rule sections' parts, one rules file each in this folder.
#pragma once

class TRuleContext;

// The page of the spouse's details, where the rules of more than one part
// send the user.
constexpr int SpouseDetailsScreen = 103;

void IdentificationRules(TRuleContext& c);
void IncomeRulesOccupationToDividends(TRuleContext& c);
void IncomeRulesPartnershipsToForeignIncome(TRuleContext& c);
void IncomeRulesRentToPaymentSummaries(TRuleContext& c);
void DeductionRules(TRuleContext& c);
void TaxOffsetRules(TRuleContext& c);
void MedicareAndAdjustmentRules(TRuleContext& c);
void BusinessItemRules(TRuleContext& c);
void ListFieldRules(TRuleContext& c);
void WorkExpenseWorksheetRules(TRuleContext& c);
void FamilyBenefitClaimAndSpouseRules(TRuleContext& c);
void FamilyBenefitDependantAndProfileRules(TRuleContext& c);
