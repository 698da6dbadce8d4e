// Income rules 1 to 113: the occupation, the payment summaries of salary and
// wages, the total tax withheld, the total income, allowances, eligible
// termination payments, Australian Government allowances and pensions, other
// pensions and annuities, attributed personal services income, reportable
// fringe benefits, interest and dividends. The section's rule numbers run on
// in the partnerships and rent files.
//
// The section writes the store: field 38 becomes an integer field before the
// first rule, and the termination payment walk leaves its last instance in
// the current-record area (field 710 emptied there when it bears the default
// name); nothing is saved back into the worksheet set.
#include <string>

#include "program/engine/fields.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/predicates.h"
#include "program/engine/textutil.h"
#include "program/validation/rules.h"
#include "program/validation/rules/incomewords.h"
#include "program/validation/rules/sections.h"

namespace {

using incomewords::C;
using incomewords::V;

constexpr int TerminationPayments = 2;  // worksheet kind, set 753

// Before the first rule the occupation code becomes an integer field: its
// display text, read as a whole number, is stored back; a text that is no
// whole number leaves the field empty.
void MakeOccupationCodeInteger() {
  if (FieldKind(kOccupationCodeField) == fkInteger) {
    return;
  }
  const std::string text = GetFieldText(kOccupationCodeField);
  ClearField(kOccupationCodeField);
  SetFieldKind(kOccupationCodeField, fkNone);  // no bytes of the old text stay behind
  SetFieldKind(kOccupationCodeField, fkInteger);
  int code = 0;
  if (ReadsAsWholeNumber(text, code)) {
    SetFieldInt(kOccupationCodeField, code, false);
  }
}

// Rule 22: the total tax withheld T against the sum S of the withheld items,
// compared as texts in the general number format.
struct TTaxWithheld {
  std::string Total;
  std::string Items;
};

TTaxWithheld TaxWithheld() {
  static constexpr int WithheldItems[] = {41, 44, 47, 50, 53, 55, 57, 59, 63, 64, 66, 70, 385};
  long double items = 0;
  for (const int field : WithheldItems) {
    if (FieldPresent(field)) {
      items += incomewords::Amount(field);
    }
  }
  long double total = FieldPresent(72) ? incomewords::Amount(72) : 0;
  if (total > 0 && total < 1) {
    total = 0;
  }
  return {TRuleContext::Number(total), TRuleContext::Number(items)};
}

// The limit of the superannuation tax offset of rules 20 and 21.
long double SuperannuationOffsetLimit() {
  return incomewords::Nearest((1000 - (TotalIncomeAmount() - 27000) / 4) * 0.1L);
}

// The business number of a salary row: item 0 without blanks.
std::string PayerNumber(C c) { return RemoveBlanks(c.Item(0)); }

// E: the eligible termination payments that the walk adds up.
long double TerminationPaymentsTotal = 0;

const TRuleTable& OccupationRules() {
  static const TRuleTable rules = RuleTable({
      TooLong(1, 39, 44, 501, "ABP"),
      TooLong(2, kOccupationCodeField, 4, 501, "ABO"),
      incomewords::Worded(BadText(3, 39, 501, "ABP"), 15392),
      NotDigits(4, kOccupationCodeField, 501, "ABO"),
      {5, 5142, 0, 501, 333, "ABP",
       [](C) { return (V(394) > 0.005L || FieldPresent(40)) && (FieldEmpty(39) || FieldEmpty(kOccupationCodeField)); }},
      {6, 5143, 0, 501, 884, "ABP",
       [](C) { return (FieldPresent(39) || FieldPresent(kOccupationCodeField)) && FieldEmpty(394) && FieldEmpty(40); }},
  });
  return rules;
}

// A row of list 404: payer's business number, name, gross payment, two
// further amounts, tax withheld.
const TRuleTable& SalaryRowRules() {
  static const TRuleTable rules = RuleTable({
      {7, 5107, 0, 501, 647, "GFA", [](C c) { return PayerNumber(c).size() > 11; }},
      TooLargeCents(8, ListItem(5), 501, "AQB"),
      TooLarge(9, ListItem(2), 501, "AQE"),
      TooLarge(10, ListItem(3), 501, "AED"),
      TooLarge(11, ListItem(4), 501, "AEF"),
      BadDollars(12, ListItem(2), 501, "AQE"),
      BadDollars(13, ListItem(3), 501, "AED"),
      BadDollars(14, ListItem(4), 501, "AEF"),
      BadCents(15, ListItem(5), 501, "AQB"),
      {16, 5141, 0, 501, 332, "GFA", [](C c) { return !PayerNumber(c).empty() && !IsDigitsOnly(PayerNumber(c)); }},
      {17, 5202, 0, 501, 406, "GFA",
       [](C c) {
         return (!c.Item(5).empty() || !c.Item(2).empty() || !c.Item(3).empty() || !c.Item(4).empty()) &&
                c.Item(0).empty();
       }},
      {18, 6066, 0, 501, 50, [](C c) { return "GFA - " + c.Item(0); }, [](C c) { return !AbnIsValid(c.Item(0)); }},
  });
  return rules;
}

const TRuleTable& TotalsAndAllowanceRules() {
  static const TRuleTable rules = RuleTable({
      {19, 5149, 0, 501, 351, "",
       [](C) {
         return incomewords::AnyPresent({41, 44, 47, 50, 53}) && FieldEmpty(72);
       }},
      {20, 5192, 0, 4501, 397, "",
       [](C) { return incomewords::CodeIs(110, 'S') && V(126) >= 1943 && V(109) > SuperannuationOffsetLimit(); }},
      {21, 5193, 0, 4501, 397, "",
       [](C) { return incomewords::CodeIs(110, 'S') && V(126) < 1943 && V(109) > SuperannuationOffsetLimit(); }},
      {22, 5201, 0, 4201, 1014,
       [](C) {
         const TTaxWithheld t = TaxWithheld();
         return "Total = " + t.Total + "   Items = " + t.Items;
       },
       [](C) {
         const TTaxWithheld t = TaxWithheld();
         return t.Total != t.Items;
       }},
      {23, 5214, 0, 401, 1015,
       [](C) { return "Calc = " + TRuleContext::Number(IncomeLabelsSum()) + "  Form = " + GetFieldText(80); },
       [](C) { return incomewords::Amount(80) != IncomeLabelsSum(); }},
      // Allowances, earnings, tips and director's fees.
      TooLargeCents(24, 55, 601),
      TooLarge(25, 56, 601),
      BadDollars(26, 56, 601),
      BadCents(27, 55, 601),
      {28, 5200, 0, 601, 404, "", [](C) { return FieldPositive(55) && V(55) >= V(56); }},
  });
  return rules;
}

// One eligible termination payment in the current-record area.
const TRuleTable& TerminationPaymentRules() {
  static const TRuleTable rules = RuleTable({
      TooLong(29, 710, 47, 701),
      {30, 5107, 0, 701, 647, "", [](C) { return GetFieldRounded(719) > 99999; }},
      {31, 5107, 0, 701, 647, "", [](C) { return GetFieldRounded(720) > 9999; }},
      TooLargeCents(32, 714, 701),
      incomewords::EachField(incomewords::FieldRange(721, 729), [](int field) { return TooLarge(33, field, 701); }),
      incomewords::Worded(BadText(34, 710, 701), 15291),
      {35, 5115, 0, 701, 238, "", [](C) { return !FieldChecked(730) && !FieldChecked(731); }},
      {36, 5115, 15290, 701, 238, "", [](C) { return DateTextEmpty(GetFieldText(713)); }},
      {37, 5115, 15289, 701, 238, "",
       [](C) { return !FieldChecked(715) && !FieldChecked(716) && !FieldChecked(717) && !FieldChecked(718); }},
      {38, 5115, 0, 701, 238, "", [](C) { return FieldEmpty(719); }},
      {39, 5115, 0, 701, 238, "", [](C) { return FieldEmpty(720); }},
      BadDollars(40, 721, 701),
      BadDollars(41, 722, 701),
      BadDollars(42, 723, 701),
      BadDollars(43, 724, 701),
      BadDollars(44, 729, 701),
      BadDollars(45, 725, 701),
      BadDollars(46, 726, 701),
      BadDollars(47, 727, 701),
      BadDollars(48, 728, 701),
      {49, 5122, 0, 701, 306, "",
       [](C) {
         for (int field = 721; field <= 729; ++field) {
           if (V(field) > 0.005L) {
             return false;
           }
         }
         return V(714) <= 0.005L;
       }},
      {50, 5125, 0, 701, 312, "",
       [](C) {
         return FieldChecked(711) && FieldChecked(712) && incomewords::AnyPresent({722, 725, 726, 727, 728});
       }},
      BadCents(51, 714, 701),
      NotDigits(52, 719, 701),
      NotDigits(53, 720, 701),
      {54, 5272, 0, 701, 487, "", [](C) { return HasSpaceHyphenSpace(GetFieldStr(710)); }},
      {55, 5292, 0, 701, 246, "", [](C) { return GetFieldRounded(719) > 35000; }},
      {56, 5293, 0, 701, 279, "", [](C) { return GetFieldRounded(720) > 6576; }},
      {57, 6459, 0, 701, 1134, "", [](C) { return FieldChecked(731) && !FieldChecked(717) && !FieldChecked(718); }},
  });
  return rules;
}

const TRuleTable& TerminationTotalRules() {
  static const TRuleTable rules = RuleTable({
      TooLarge(58, 61, 701),
      BadDollars(59, 61, 701),
      {60, 5280, 0, 701, 495, "", [](C) { return V(61) != TerminationPaymentsTotal; }},
  });
  return rules;
}

const TRuleTable& GovernmentPaymentRules() {
  static const TRuleTable rules = RuleTable({
      TooLargeCents(61, 64, 801),
      TooLarge(62, 65, 801),
      BadDollars(63, 65, 801),
      BadCents(64, 64, 801),
      {65, 5194, 0, 801, 399, "", [](C) { return FieldPositive(64) && V(64) >= V(65); }},
      TooLargeCents(66, 66, 901),
      TooLarge(67, 67, 901),
      TooLong(68, 68, 1, 901),
      BadText(69, 68, 901),
      BadDollars(70, 67, 901),
      BadCents(71, 66, 901),
      {72, 5180, 0, 901, 382, "", [](C) { return FieldPositive(67) && FieldEmpty(68); }},
      {73, 5181, 0, 901, 383, "", [](C) { return FieldPresent(68) && FieldNegativeOrEnteredZero(67); }},
      {74, 5195, 0, 901, 400, "", [](C) { return FieldPositive(66) && V(66) >= V(67); }},
  });
  return rules;
}

// A row of list 408: description D, amount A, tax withheld W, then items
// these rules do not read. Rules 79 and 80 test the item's totals each row.
const TRuleTable& PensionRowRules() {
  static const TRuleTable rules = RuleTable({
      TooLong(75, ListItem(0), 36, 1001),
      TooLargeCents(76, ListItem(2), 1001),
      TooLarge(77, ListItem(1), 1001),
      BadText(78, ListItem(0), 1001),
      BadDollars(79, 71, 1001),
      BadCents(80, 70, 1001),
      {81, 5152, 0, 1001, 354, "", [](C c) { return !c.Item(0).empty() && c.ItemNumber(1) <= 0.005L; }},
      {82, 5153, 0, 1001, 355, "", [](C c) { return c.ItemNumber(1) > 0.005L && c.Item(0).empty(); }},
      {83, 5154, 0, 1001, 356, "", [](C c) { return c.ItemNumber(2) > 0.005L && c.ItemNumber(2) >= c.ItemNumber(1); }},
      {84, 5250, 0, 1001, 456, "",
       [](C c) {
         return FieldPositive(109) && (incomewords::CodeIs(110, 'A') || incomewords::CodeIs(110, 'C')) &&
                c.ItemNumber(1) < 0.005L;
       }},
  });
  return rules;
}

const TRuleTable& InvestmentIncomeRules() {
  static const TRuleTable rules = RuleTable({
      {85, 5237, 0, 3501, 443, "", [](C) { return FieldPositive(92) && V(71) < V(92); }},
      {86, 5437, 0, 4503, 574, "",
       [](C) { return incomewords::CodeIs(110, 'A') && V(109) > incomewords::Nearest((V(71) - V(92)) * 0.15L); }},
      // Attributed personal services income.
      TooLargeCents(87, 385, 1101),
      TooLarge(88, 386, 1101),
      BadDollars(89, 386, 1101),
      BadCents(90, 385, 1101),
      {91, 6193, 0, 1101, 1057, "", [](C) { return FieldPositive(385) && V(385) > incomewords::Half(V(386)); }},
      {92, 6194, 0, 1101, 1063, "", [](C) { return FieldPositive(386) && V(385) <= 0.005L; }},
      // Total tax withheld, reportable fringe benefits.
      TooLargeCents(93, 72, 501),
      BadCents(94, 72, 501),
      TooLarge(95, 126, 1201),
      BadDollars(96, 126, 1201),
      // Interest.
      TooLargeCents(97, 74, 1301),
      TooLarge(98, 73, 1301),
      BadDollars(99, 73, 1301),
      BadCents(100, 74, 1301),
      {101, 5213, 0, 1301, 416, "",
       [](C) {
         return FieldPositive(89) && incomewords::AllEmpty({73, 75, 76});
       }},
      {102, 5247, 0, 1301, 453, "", [](C) { return FieldPositive(74) && V(74) >= incomewords::Half(V(73)); }},
      // Dividends.
      TooLargeCents(103, 78, 1401),
      TooLarge(104, 75, 1401),
      TooLarge(105, 76, 1401),
      TooLarge(106, 77, 1401),
      BadDollars(107, 75, 1401),
      BadDollars(108, 76, 1401),
      BadDollars(109, 77, 1401),
      BadCents(110, 78, 1401),
      {111, 5144, 0, 1401, 334, "",
       [](C) {
         return FieldPositive(77) &&
                incomewords::Amount(77) > incomewords::Nearest(incomewords::Amount(76) * 0.53L + 0.49L);
       }},
      {112, 5145, 0, 1401, 335, "", [](C) { return FieldPositive(76) && V(77) <= 0.005L; }},
      {113, 5255, 0, 1401, 469, "", [](C) { return FieldPositive(78) && V(78) > incomewords::Half(V(75)); }},
  });
  return rules;
}

}  // namespace

void IncomeRulesOccupationToDividends(TRuleContext& c) {
  MakeOccupationCodeInteger();
  c.Run(OccupationRules());
  c.ForEachRow(404, 6, SalaryRowRules());
  c.Run(TotalsAndAllowanceRules());

  TerminationPaymentsTotal = 0;
  c.ForEachInstance(TerminationPayments, TRuleContext::TInstanceName::ClearDefaultName, [&] {
    c.Run(TerminationPaymentRules());
    TerminationPaymentsTotal = TerminationPaymentsTotal + incomewords::Whole(V(725) * 0.05L) +
                               incomewords::Whole(V(726) * 0.05L) + V(727) + V(728);
  });
  c.Run(TerminationTotalRules());

  c.Run(GovernmentPaymentRules());
  c.ForEachRow(408, 10, PensionRowRules());
  c.Run(InvestmentIncomeRules());
}
