// The deduction rules: items D1 to D13, the earlier-year losses of L1, the
// lists of superannuation contributions (D12) and other deductions (D13), and
// the schedule of interest and dividend deductions (schedule BJ, worksheet
// kind 8, one instance per payee).
//
// Amounts are read as stored, so an entered zero counts as a value just above
// 0, except where a rule takes the amount with the markers read as 0. Action
// codes are judged on their first character, case-sensitively.
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/rtl/sysutils.h"
#include "program/engine/fields.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/predicates.h"
#include "program/engine/worksheets.h"
#include "program/validation/rules.h"
#include "program/validation/rules/fieldtests.h"
#include "program/validation/rules/sections.h"

namespace {

// --- D1 to D11 -------------------------------------------------------------------------------

// Rules 30 and 31: gifts and superannuation contributions may not make or
// deepen a loss before the losses of earlier years are taken off.
bool DeductionsMakeALoss() {
  return GetFieldVal(kTaxpayerTaxableIncome, false) + GetFieldVal(208, false) + GetFieldVal(209, false) < 0 &&
         rulefields::Amount(214) + rulefields::Amount(90) > 0;
}

const TRuleTable& ItemRules() {
  static const TRuleTable Rules = RuleTable({
      // D1 work-related car expenses
      TooLarge(1, 81, 2801),
      TooLong(2, 82, 1, 2801),
      BadText(3, 82, 2801),
      BadDollars(4, 81, 2801),
      CodeNotIn(5, 82, "BOST", 15300, 2801, "D1 - Action Code"),
      {6, 5283, 0, 2801, 499, "",
       [](const TRuleContext&) { return FieldPresent(82) && FieldNegativeOrEnteredZero(81); }},
      {7, 5284, 0, 2801, 500, "", [](const TRuleContext&) { return FieldPositive(81) && FieldEmpty(82); }},
      // D2 work-related travel expenses
      TooLarge(8, 83, 2901),
      BadDollars(9, 83, 2901),
      // D3 work-related uniform or clothing expenses
      TooLarge(10, 84, 3001),
      TooLong(11, 85, 1, 3001),
      BadText(12, 85, 3001),
      BadDollars(13, 84, 3001),
      CodeNotIn(14, 85, "CNPS", 15301, 3001, "D3 - Action Code"),
      {15, 5285, 0, 3001, 501, "",
       [](const TRuleContext&) { return FieldPresent(85) && FieldNegativeOrEnteredZero(84); }},
      {16, 5286, 0, 3001, 502, "", [](const TRuleContext&) { return FieldPositive(84) && FieldEmpty(85); }},
      // D4 work-related self-education expenses: the missing code before the wrong amount
      TooLarge(17, 86, 3101),
      TooLong(18, 87, 1, 3101),
      BadText(19, 87, 3101),
      BadDollars(20, 86, 3101),
      CodeNotIn(21, 87, "IKO", 15302, 3101, "D4 - Action Code"),
      {22, 5275, 0, 3101, 490, "", [](const TRuleContext&) { return FieldPositive(86) && FieldEmpty(87); }},
      {23, 5276, 0, 3101, 491, "",
       [](const TRuleContext&) { return FieldPresent(87) && FieldNegativeOrEnteredZero(86); }},
      // D5 other work-related deductions, D6 interest and dividends, D7 gifts
      TooLarge(24, 88, 3201),
      BadDollars(25, 88, 3201),
      TooLarge(26, 89, 3301),
      BadDollars(27, 89, 3301),
      TooLarge(28, 90, 3401),
      BadDollars(29, 90, 3401),
      {30, 5196, 0, 3401, 401, "",
       [](const TRuleContext&) { return DeductionsMakeALoss() && rulefields::Amount(90) > 0; }},
      {31, 5196, 0, 4001, 401, "",
       [](const TRuleContext&) { return DeductionsMakeALoss() && rulefields::Amount(214) > 0; }},
      // D8 to D11
      TooLarge(32, 92, 3501),
      BadDollars(33, 92, 3501),
      TooLarge(34, 93, 3601),
      BadDollars(35, 93, 3601),
      TooLarge(36, 210, 3801),
      BadDollars(37, 210, 3801),
      TooLarge(38, 211, 3901),
      BadDollars(39, 211, 3901),
  });
  return Rules;
}

// --- D12 superannuation contributions: list 574, rows of five ---------------------------------

enum SuperItem { LastContribution, FundName, PolicyNumber, AmountPaid, DeductionClaimed };

const TRuleTable& SuperRowRules() {
  static const TRuleTable Rules = RuleTable({
      TooLong(40, ListItem(FundName), 44, 4001),
      TooLong(41, ListItem(PolicyNumber), 22, 4001),
      TooLong(42, ListItem(DeductionClaimed), 8, 4001),
      BadText(43, ListItem(FundName), 4001),
      BadText(44, ListItem(PolicyNumber), 4001),
      BadDollars(45, ListItem(DeductionClaimed), 4001,
                 [](const TRuleContext& c) {
                   return "Line = " + std::to_string(c.Row() + 1) + " [" + c.Item(DeductionClaimed) + "]";
                 }),
      {46, 5248, 0, 4001, 454, "",
       [](const TRuleContext& c) {
         return c.ItemNumber(DeductionClaimed) > 0 && (c.Item(FundName).empty() || c.Item(PolicyNumber).empty());
       }},
      {47, 5272, 0, 4001, 487, "", [](const TRuleContext& c) { return HasSpaceHyphenSpace(c.Item(FundName)); }},
  });
  return Rules;
}

const TRuleTable& SuperOffsetRules() {
  static const TRuleTable Rules = RuleTable({
      {48, 5219, 0, 4001, 422, "",
       [](const TRuleContext&) {
         const char code = FieldFirstChar(110);
         return FieldPositive(109) && (code == 'C' || code == 'S') && FieldPositive(214);
       }},
  });
  return Rules;
}

// --- D13 other deductions: list 462, rows of two; then D13 and L1 -----------------------------

enum OtherDeductionItem { OtherDeductionDescription, OtherDeductionAmount };

// The smallest amount of an other deduction.
constexpr long double LeastOtherAmount = 0.001L;

const TRuleTable& OtherRowRules() {
  static const TRuleTable Rules = RuleTable({
      TooLong(49, ListItem(OtherDeductionDescription), 35, 4101),
      TooLong(50, ListItem(OtherDeductionAmount), 8, 4101),
      BadText(51, ListItem(OtherDeductionDescription), 4101),
      BadDollars(52, ListItem(OtherDeductionAmount), 4101),
      {53, 5251, 0, 4101, 464, "",
       [](const TRuleContext& c) {
         return c.ItemNumber(OtherDeductionAmount) > LeastOtherAmount && c.Item(OtherDeductionDescription).empty();
       }},
      {54, 5252, 0, 4101, 465, "",
       [](const TRuleContext& c) {
         return !c.Item(OtherDeductionDescription).empty() && c.ItemNumber(OtherDeductionAmount) < LeastOtherAmount;
       }},
  });
  return Rules;
}

const TRuleTable& OtherAndLossRules() {
  static const TRuleTable Rules = RuleTable({
      TooLarge(55, 216, 4101),
      BadDollars(56, 216, 4101),
      TooLarge(57, 208, 3701),
      TooLarge(58, 209, 3701),
      BadDollars(59, 208, 3701),
      BadDollars(60, 209, 3701),
  });
  return Rules;
}

// --- Schedule BJ: interest and dividend deductions, one instance per payee --------------------

constexpr int ScheduleKind = 8;
constexpr int ScheduleScreen = 3301;

bool IsInvestmentType(const std::string& code) {
  static constexpr std::string_view Types[] = {"BL", "BO", "CN", "CP", "IR", "MA", "MF", "MI", "MS",
                                               "MO", "RP", "SL", "SC", "SM", "SO", "SS", "WA", "OT"};
  return std::find(std::begin(Types), std::end(Types), code) != std::end(Types);
}

// A company name line trimmed and in upper case.
std::string CompanyLine(int field) { return Trim(UpperCase(GetFieldStr(field))); }

bool EitherCompanyLine(bool (*test)(const std::string&)) { return test(CompanyLine(712)) || test(CompanyLine(713)); }

bool TradingAsPartnership(const std::string& line) { return line.rfind("T/A", 0) == 0 && NameEndsWithPship(line); }
bool HoldsPtyLtd(const std::string& line) { return line.find("P/L") != std::string::npos; }

const TRuleTable& PayeeRules() {
  constexpr int S = ScheduleScreen;
  static const TRuleTable Rules = RuleTable({
      TooLong(61, 710, 76, S),
      TooLong(62, 711, 76, S),
      TooLong(63, 712, 38, S),
      TooLong(64, 713, 38, S),
      TooLong(65, 714, 30, S),
      TooLong(66, 715, 15, S),
      TooLong(67, 716, 30, S),
      TooLong(68, 717, 2, S),
      TooLong(69, 718, 1, S),
      TooLarge(70, 719, S),
      FieldTextTests(71, 5109, 26, S, {710, 711, 712, 713, 717}, InvalidTextChars),
      FieldTextTests(76, 5114, 130, S, {714, 715, 716}, InvalidNameChars),
      {79, 5115, 0, S, 238, "", [](const TRuleContext&) { return FieldEmpty(710); }},
      {80, 5115, 0, S, 238, "", [](const TRuleContext&) { return FieldEmpty(711); }},
      {81, 5115, 0, S, 238, "", [](const TRuleContext&) { return FieldEmpty(717); }},
      {82, 5115, 0, S, 238, "", [](const TRuleContext&) { return FieldEmpty(718); }},
      {83, 5115, 0, S, 238, "", [](const TRuleContext&) { return FieldNegativeOrEnteredZero(719); }},
      BadDollars(84, 719, S),
      {85, 5133, 15120, S, 323, [](const TRuleContext&) { return "BJ - Investment Type - " + GetFieldStr(717); },
       [](const TRuleContext&) { return !IsInvestmentType(GetFieldStr(717)); }},
      {86, 5140, 0, S, 331, "",
       [](const TRuleContext&) {
         const char answer = FieldFirstChar(718);
         return answer != ' ' && answer != 'N' && answer != 'Y';
       }},
      FieldTextTests(87, 5264, 480, S, {714, 715, 716}, NameHasExecFor),
      {90, 5265, 0, S, 1040, "", [](const TRuleContext&) { return EitherCompanyLine(TradingAsPartnership); }},
      {91, 5266, 0, S, 1092, "", [](const TRuleContext&) { return EitherCompanyLine(NameHasTrusteeWords); }},
      {92, 5267, 0, S, 1093, "", [](const TRuleContext&) { return EitherCompanyLine(NameEndsWithTradingAs); }},
      {93, 5268, 0, S, 1328, "", [](const TRuleContext&) { return EitherCompanyLine(HoldsPtyLtd); }},
      FieldTextTests(94, 5270, 485, S, {714, 715, 716}, IsAllNumeric),
      FieldTextTests(97, 5271, 486, S, {714, 715, 716}, HasRepeatedSeparator),
      {100, 5272, 0, S, 487, "",
       [](const TRuleContext&) {
         for (const int field : {712, 713, 714, 715, 716}) {
           if (HasSpaceHyphenSpace(GetFieldStr(field))) {
             return true;
           }
         }
         return false;
       }},
      FieldTextTests(101, 5273, 488, S, {714, 715, 716}, NameHasTitle),
      FieldTextTests(104, 5274, 489, S, {714, 715, 716}, NameHasSuffix),
      {107, 5451, 0, S, 343, "", [](const TRuleContext&) { return FieldEmpty(712) && FieldEmpty(714); }},
      {108, 5452, 0, S, 1323, "", [](const TRuleContext&) { return FieldPresent(712) && FieldPresent(714); }},
      {109, 5453, 0, S, 344, "",
       [](const TRuleContext&) { return (FieldPresent(715) || FieldPresent(716)) && FieldEmpty(714); }},
      {110, 5454, 0, S, 345, "", [](const TRuleContext&) { return FieldEmpty(715) && FieldPresent(716); }},
      {111, 5455, 0, S, 1274, "", [](const TRuleContext&) { return FieldEmpty(712) && FieldPresent(713); }},
  });
  return Rules;
}

// Rules 61 to 111 on each payee, then rule 112: the D6 amount against the
// schedule's total. Nothing when the schedule holds no record.
void ScheduleRules(TRuleContext& c) {
  const TWorksheetSet* set = WorksheetSet(ScheduleKind);
  if (set == nullptr || set->empty()) {
    return;
  }
  long double total = 0;
  c.ForEachInstance(ScheduleKind, TRuleContext::TInstanceName::ClearDefaultName, [&] {
    total += rulefields::Amount(719);
    c.Run(PayeeRules());
  });
  if (rulefields::Amount(89) > 4999 && rulefields::Amount(89) != total) {
    c.Add(112, 5231, 0, ScheduleScreen, 1039, "D6 = " + GetFieldText(89) + "  BJ = " + TRuleContext::Number(total));
  }
}

}  // namespace

void DeductionRules(TRuleContext& c) {
  c.Run(ItemRules());
  c.ForEachRow(574, 5, SuperRowRules());
  c.Run(SuperOffsetRules());
  c.ForEachRow(462, 2, OtherRowRules());
  c.Run(OtherAndLossRules());
  ScheduleRules(c);
}
