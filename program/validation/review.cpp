/*
 * Tests the return against a fixed table of conditions and turns each one that holds into a line
 * of ValidationList. AuditReturn hands the table to TRuleContext::Run, which calls the conditions
 * in table order and adds a line for those that are true. The conditions ignore the context they
 * are given and look at the return only when they run, so one table serves every call.
 */
#include "program/validation/review.h"

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "program/engine/fields.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/predicates.h"
#include "program/validation/rules.h"
#include "program/validation/rules/fieldtests.h"
#include "program/validation/validationlist.h"

namespace {

using C = const TRuleContext&;

using rulefields::Value;

// Messages of the review.
constexpr int WorkDeductionsOver300 = 5002;
constexpr int DividendTaxOverIncome = 5003;
constexpr int NoInterestIncome = 5004;
constexpr int HighDeductions = 5005;
constexpr int FirstNameBlank = 5011;
constexpr int RepeatedAlphas = 5012;
constexpr int SurchargeQuestion = 5013;

// Help context of the program's own notes.
constexpr int NoteHelp = 318;

// The field number is captured by value because the rule outlives this call; the field's text is
// read anew at each run.
TRule RepeatedLetters(int no, int field, int screenId) {
  return {no, RepeatedAlphas, 0, screenId, NoteHelp, "", [field](C) { return HasTripleLetter(GetFieldStr(field)); }};
}

// The surcharge may be payable and the days not liable are not given: no
// spouse income with a taxable income above 50000 and nothing at 101, or
// above 100000 with an amount at 101; or a family income above 100000.
bool SurchargeMayApply() {
  if (FieldEmpty(270)) {
    // A field 101 that is not empty but holds no more than 0.005 meets neither arm, so the answer
    // is then false at any income. With 101 empty, 50000 is still false and 50001 true.
    return (Value(kTaxpayerTaxableIncome) > 50000 && FieldEmpty(101)) ||
           (Value(kTaxpayerTaxableIncome) > 100000 && Value(101) > 0.005L);
  }
  // With an amount at 270 the answer no longer depends on 101: 60000 and 45000 make 105000, which
  // is true, while exactly 100000 is false.
  return Value(kTaxpayerTaxableIncome) + Value(270) > 100000;
}

// The spouse's taxable income is given where it is not needed: the spouse was
// not the taxpayer's spouse for the whole year and nothing else asks for it.
bool SpouseIncomeNotRequired() {
  // Each early return is a reason why the income is needed; only when none applies does the last
  // line ask whether it was given at all.
  if (FieldChecked(266)) {
    return false;
  }
  // Compared as text, so only this exact spelling of the date counts, and only together with a
  // text at 113.
  if (GetFieldStr(269) == "30/06/2001" && !GetFieldText(113).empty()) {
    return false;
  }
  if (!FieldEmpty(268)) {
    return false;
  }
  // These fields count only when 269 is present; without it, amounts at 103 or 219 do not keep the
  // check from failing.
  if (FieldPresent(269)) {
    if (FieldPresent(67) && (FieldPresent(271) || FieldPresent(272))) {
      return false;
    }
    if (!FieldEmpty(103) || !FieldEmpty(219) || !FieldEmpty(114) || !FieldEmpty(116)) {
      return false;
    }
  }
  return FieldPresent(270);
}

// Compares the whole text, case included: "P" matches the code "P", but "PI", "p" and an empty
// text do not.
bool IsOneOf(const std::string& text, std::initializer_list<const char*> codes) {
  for (const char* code : codes) {
    if (text == code) {
      return true;
    }
  }
  return false;
}

const TRuleTable& ReviewChecks() {
  // Built at the first call and kept. The columns are rule number, message, alternative message (0
  // throughout), screen, help context, label and condition. The comparisons are strict: in rule
  // 25, with 10000 at field 95, a taxable income of 39999 gives a line and 40000 none, and a
  // return with 0 for both passes.
  static const TRuleTable Checks = RuleTable({
      RepeatedLetters(1, 7, 101),
      RepeatedLetters(2, 576, 101),
      RepeatedLetters(3, 577, 101),
      RepeatedLetters(4, 384, 101),
      RepeatedLetters(5, 262, 103),
      RepeatedLetters(6, 580, 103),
      RepeatedLetters(7, 581, 103),
      RepeatedLetters(8, 278, 1701),
      RepeatedLetters(9, 994, 101),
      {10, FirstNameBlank, 0, 101, NoteHelp, "", [](C) { return FieldPresent(7) && FieldEmpty(8); }},
      {11, FirstNameBlank, 0, 103, NoteHelp, "", [](C) { return FieldPresent(262) && FieldEmpty(580); }},
      {12, 6807, 0, 5401, 531, "", [](C) { return Value(226) > 100; }},
      {13, 6808, 0, 401, 533, "", [](C) { return FieldEmpty(80) && FieldEmpty(95); }},
      {14, 6810, 0, 101, 1288, "", [](C) { return !DateTextEmpty(GetFieldStr(31)); }},
      {15, 6811, 0, 4001, 535, "",
       [](C) { return FieldPresent(214) && TotalIncomeAmount() < 10 * SalaryWageAmount(); }},
      {16, 6818, 0, 102, 542, "", [](C) { return FieldEmpty(28) || FieldEmpty(29); }},
      {17, 6819, 0, 7602, 543, "",
       [](C) {
         return IsOneOf(GetFieldStr(68), {"P", "I", "Q", "J"}) && (FieldEnteredZero(270) || FieldEnteredZero(272));
       }},
      {18, 6837, 0, 2301, 545, "", [](C) { return FieldPresent(187) && FieldEmpty(188); }},
      {19, 6838, 0, 3901, 549, "", [](C) { return FieldPresent(189) && FieldEmpty(211); }},
      {20, 6884, 0, 501, 1290, "",
       [](C) {
         // One of these five fields is enough; the line then also needs 394 present and an
         // occupation code that is missing or rounds to 9900.
         const bool workDeduction =
             FieldPresent(81) || FieldPresent(83) || FieldPresent(84) || FieldPresent(86) || FieldPresent(88);
         return FieldPresent(394) && workDeduction &&
                (FieldEmpty(kOccupationCodeField) || GetFieldRounded(kOccupationCodeField) == 9900);
       }},
      {21, 6908, 0, 3001, 1291, "", [](C) { return Value(84) > 2000; }},
      {22, WorkDeductionsOver300, 0, 2701, NoteHelp, "",
       [](C) { return Value(81) + Value(83) + Value(84) + Value(86) + Value(88) > 300; }},
      {23, DividendTaxOverIncome, 0, 1401, NoteHelp, "",
       [](C) { return Value(78) > Value(75) + Value(76) + Value(77); }},
      {24, NoInterestIncome, 0, 1301, NoteHelp, "", [](C) { return FieldNegativeOrEnteredZero(73); }},
      {25, HighDeductions, 0, 2701, NoteHelp, "", [](C) { return Value(kTaxpayerTaxableIncome) < 4 * Value(95); }},
      {26, SurchargeQuestion, 0, 6001, 484, "", [](C) { return SurchargeMayApply() && FieldEmpty(117); }},
      {27, 15103, 0, 103, 1327, "", [](C) { return SpouseIncomeNotRequired(); }},
  });
  return Checks;
}

}  // namespace

bool AuditReturn() {
  // Tested up front because Run would not notice: without a list, Add drops every line silently,
  // and Count below needs the list.
  if (ValidationList == nullptr) {
    throw EInvalidOperation("The validation list has not been created");
  }
  const TKeptArea area;  // the checks of worksheets load every instance into it
  TRuleContext c("review");
  // Once the list holds MaxValidationLines, the remaining conditions are still evaluated but add
  // nothing.
  c.Run(ReviewChecks());
  return ValidationList->Count() == 0;
}
