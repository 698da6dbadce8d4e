// The list-field section: the schedule of work-related expenses when it is
// attached (field 225), the texts of the lists sent with the return, the
// depreciation schedule (worksheet kind 13, at most one instance) and the
// schedule of missing payment summaries (worksheet kind 9, one instance per
// payer).
//
// Amounts are read as stored, except where a rule compares them with other
// amounts: there the entered-zero markers read as 0.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/rtl/classes.h"
#include "program/engine/fieldstore.h"
#include "program/engine/predicates.h"
#include "program/engine/textutil.h"
#include "program/engine/worksheets.h"
#include "program/validation/rules.h"
#include "program/validation/rules/fieldtests.h"
#include "program/validation/rules/sections.h"
#include "program/validation/validate.h"

namespace {

using rulefields::Value;

// One rule per field, numbered from firstNo in the order of the fields.
template <typename Make>
std::vector<TRule> EachField(int firstNo, std::initializer_list<int> fields, Make make) {
  std::vector<TRule> rules;
  int no = firstNo;
  for (const int field : fields) {
    rules.push_back(make(no++, field));
  }
  return rules;
}

// One rule per field, numbered from firstNo: the test holds for the field's
// display text (GetFieldText).
std::vector<TRule> DisplayTextTests(int firstNo, int msgId, int help, int screenId, std::initializer_list<int> fields,
                                    bool (*test)(const std::string&)) {
  return EachField(firstNo, fields, [=](int no, int field) {
    return TRule{no, msgId, 0, screenId, help, {}, [=](const TRuleContext&) { return test(GetFieldText(field)); }};
  });
}

// --- The texts of the lists sent with the return ------------------------------------------

struct TTextList {
  int Field;
  int ScreenId;
};

// Additional information (D8, T1, the return's own schedule), then the grids.
constexpr TTextList TextLists[] = {
    {541, 3501}, {553, 4301}, {926, 101},  {410, 1501}, {840, 2201}, {841, 2201},
    {540, 2501}, {974, 4601}, {574, 4001}, {259, 2601}, {260, 2601},
};

void ListTextRules(TRuleContext& c) {
  for (const TTextList& list : TextLists) {
    c.ForEachRow(list.Field, 1, RuleTable({{1, 5109, 15350, list.ScreenId, 26, "", [](const TRuleContext& c) {
                                              return InvalidTextChars(c.Item(0));
                                            }}}));
  }
}

// --- The depreciation schedule: worksheet kind 13 ---------------------------------------------

constexpr int DepreciationScheduleKind = 13;
// The schedule belongs to the business item: every rule leads to its page.
constexpr int DepreciationScreen = 1701;
// The largest amount of the schedule.
constexpr long double DepreciationLimit = 999999999999.0L;

// The amounts of the schedule, in the order their size and format rules run.
constexpr std::initializer_list<int> DepreciationAmounts = {711, 712, 713, 716, 717, 718, 719, 720,
                                                            721, 722, 727, 728, 729, 732, 733};

const TRuleTable& DepreciationRules() {
  constexpr int S = DepreciationScreen;
  static const TRuleTable Rules = RuleTable({
      EachField(3, DepreciationAmounts, [](int no, int field) { return ValueAbove(no, field, DepreciationLimit, S); }),
      {18, 5115, 0, S, 238, "", [](const TRuleContext&) { return FieldNotChecked(723) && FieldNotChecked(724); }},
      EachField(19, DepreciationAmounts, [](int no, int field) { return BadDollars(no, field, S); }),
      {34, 6039, 0, S, 346, "",
       [](const TRuleContext&) { return FieldChecked(715) && Value(716) + Value(717) <= 0.005L; }},
      {35, 6040, 0, S, 347, "",
       [](const TRuleContext&) { return FieldChecked(714) && (FieldPresent(716) || FieldPresent(717)); }},
      {36, 6041, 0, S, 348, "",
       [](const TRuleContext&) {
         return rulefields::Amount(370) != rulefields::Amount(711) + rulefields::Amount(712) + rulefields::Amount(713);
       }},
      {37, 6042, 0, S, 349, "",
       [](const TRuleContext&) { return FieldChecked(731) && Value(732) + Value(733) <= 0.005L; }},
      {38, 6043, 0, S, 350, "",
       [](const TRuleContext&) { return FieldChecked(730) && (FieldPresent(732) || FieldPresent(733)); }},
      {39, 6045, 0, S, 365, "",
       [](const TRuleContext&) { return FieldChecked(724) && FieldNotChecked(725) && FieldNotChecked(726); }},
      {40, 6046, 0, S, 364, "",
       [](const TRuleContext&) { return FieldChecked(723) && (FieldChecked(725) || FieldChecked(726)); }},
      {41, 6047, 0, S, 426, "",
       [](const TRuleContext&) {
         return FieldChecked(724) && (rulefields::AnyPresent({727, 728, 729}) || FieldChecked(730) ||
                                      FieldChecked(731) || rulefields::AnyPresent({732, 733}));
       }},
      {42, 6048, 0, S, 432, "",
       [](const TRuleContext&) {
         return FieldChecked(723) && rulefields::AllEmpty({727, 728, 729}) && FieldNotChecked(730) &&
                FieldNotChecked(731);
       }},
      {43, 6147, 0, S, 880, "",
       [](const TRuleContext&) {
         return (FieldPositive(711) || FieldPositive(712) || FieldPositive(713)) && FieldNotChecked(714) &&
                FieldNotChecked(715);
       }},
      {44, 6148, 0, S, 891, "",
       [](const TRuleContext&) {
         return (FieldChecked(714) || FieldChecked(715)) && rulefields::AllEmpty({711, 712, 713});
       }},
      {45, 6150, 0, S, 885, "", [](const TRuleContext&) { return Value(716) > Value(711) + Value(712); }},
      {46, 6151, 0, S, 900, "", [](const TRuleContext&) { return Value(717) > Value(713); }},
      {47, 6157, 0, S, 943, "", [](const TRuleContext&) { return Value(727) > Value(711) + Value(713); }},
      {48, 6372, 0, S, 1133, "", [](const TRuleContext&) { return Value(729) > Value(722); }},
  });
  return Rules;
}

void DepreciationScheduleRules(TRuleContext& c) {
  if (WorksheetInstanceCount(WorksheetSet(DepreciationScheduleKind)) > 1) {
    c.Add(2, 6446, 0, 101, 282, "");
  }
  c.ForEachInstance(DepreciationScheduleKind, TRuleContext::TInstanceName::ClearDefaultName, DepreciationRules());
}

// --- The schedule of missing payment summaries: worksheet kind 9 ------------------------------

constexpr int PaymentSummaryKind = 9;
constexpr int PaymentSummaryScreen = 501;

// Whether the payment summary stands in the salary and wage grid (list 404,
// rows of six): a row with the payer's business number, the gross salary
// (third item) and the tax withheld (sixth item), the amounts equal exactly.
bool InSalaryGrid() {
  const TStringList* grid = GetFieldLst(404);
  if (grid == nullptr) {
    return false;
  }
  const std::string abn = GetFieldStr(712);
  for (int row = 0; row < grid->Count() / 6; ++row) {
    const int first = row * 6;
    if (grid->Strings(first) == abn && rulefields::Amount(739) == StrToRealDef(grid->Strings(first + 5), 0) &&
        rulefields::Amount(732) == StrToRealDef(grid->Strings(first + 2), 0)) {
      return true;
    }
  }
  return false;
}

// The period of employment: both ends must read as dates (an empty end does not).
bool PeriodNotDates() {
  TDateTime date = 0;
  return !TRuleContext::ReadDate(GetFieldText(729), date) || !TRuleContext::ReadDate(GetFieldText(730), date);
}

const TRuleTable& PaymentSummaryRules() {
  constexpr int S = PaymentSummaryScreen;
  static const TRuleTable Rules = RuleTable({
      TooLong(49, 710, 250, S),
      TooLong(50, 711, 38, S),
      // The business number is counted without its blanks.
      {51, 5107, 0, S, 647, "", [](const TRuleContext&) { return FieldTextTooLong(712, 11, true); }},
      TooLong(52, 713, 38, S),
      TooLong(53, 714, 38, S),
      TooLong(54, 715, 27, S),
      TooLong(55, 716, 3, S),
      TooLong(56, 717, 4, S),
      TooLong(57, 718, 4, S),
      TooLong(58, 719, 15, S),
      TooLong(59, 720, 44, S),
      TooLong(60, 721, 38, S),
      TooLong(61, 722, 38, S),
      TooLong(62, 723, 27, S),
      TooLong(63, 724, 3, S),
      TooLong(64, 725, 4, S),
      TooLong(65, 726, 44, S),
      TooLong(66, 727, 15, S),
      TooLong(67, 728, 38, S),
      TooLong(68, 729, 10, S),
      TooLong(69, 730, 10, S),
      TooLong(70, 731, 8, S),
      TooLong(71, 732, 8, S),
      TooLong(72, 733, 8, S),
      TooLong(73, 734, 8, S),
      TooLong(74, 735, 8, S),
      TooLong(75, 736, 11, S),
      TooLong(76, 737, 8, S),
      TooLong(77, 738, 11, S),
      TooLong(78, 739, 11, S),
      DisplayTextTests(79, 5109, 26, S, {710, 720, 726, 727, 728}, InvalidTextChars),
      {84, 5111, 0, S, 28, "", [](const TRuleContext&) { return PeriodNotDates(); }},
      {85, 5115, 0, S, 238, "", [](const TRuleContext&) { return FieldEmpty(711); }},
      {86, 5115, 0, S, 238, "", [](const TRuleContext&) { return FieldEmpty(712); }},
      EachField(87, {731, 732, 733, 734, 735, 737}, [](int no, int field) { return BadDollars(no, field, S); }),
      {93, 5131, 0, S, 1302, "", [](const TRuleContext&) { return FieldPresent(730) && FieldEmpty(729); }},
      {94, 5133, 15247, S, 323, "", [](const TRuleContext&) { return InvalidStateField(716); }},
      {95, 5133, 15247, S, 323, "", [](const TRuleContext&) { return InvalidStateField(724); }},
      {96, 5133, 15248, S, 323, "", [](const TRuleContext&) { return InvalidPostcodeField(717); }},
      {97, 5133, 15248, S, 323, "", [](const TRuleContext&) { return InvalidPostcodeField(725); }},
      EachField(98, {736, 738, 739}, [](int no, int field) { return BadCents(no, field, S); }),
      FieldTextTests(101, 5139, 330, S, {711}, InvalidNonIndividualNameChars),
      EachField(102, {712, 717, 718, 719, 725}, [](int no, int field) { return NotDigits(no, field, S); }),
      DisplayTextTests(107, 5186, 18, S, {713, 714, 715, 716, 721, 722, 723, 724}, InvalidAddressChars),
      FieldTextTests(115, 5270, 485, S, {715, 723}, IsAllNumeric),
      FieldTextTests(117, 5272, 487, S, {711, 728}, HasSpaceHyphenSpace),
      // Only a summary without allowances, lump sums or termination tax
      // instalments is looked for in the grid.
      {119, 5319, 0, S, 1310, "",
       [](const TRuleContext&) {
         return rulefields::AllEmpty({734, 735, 737, 738}) && !InSalaryGrid();
       }},
      {120, 5333, 0, S, 1311, "", [](const TRuleContext&) { return FieldPresent(731) && FieldEmpty(732); }},
      {121, 5334, 0, S, 1312, "", [](const TRuleContext&) { return FieldPresent(733) && FieldEmpty(734); }},
      {122, 5335, 0, S, 1313, "",
       [](const TRuleContext&) { return (FieldPresent(736) || FieldPresent(738)) && FieldEmpty(739); }},
      {123, 5347, 0, S, 457, "", [](const TRuleContext&) { return SuburbHasDigits(99999, 715); }},
      {124, 5347, 0, S, 457, "", [](const TRuleContext&) { return SuburbHasDigits(99999, 723); }},
      {125, 5348, 0, S, 458, "", [](const TRuleContext&) { return SuburbHasStateCode(99999, 715); }},
      {126, 5348, 0, S, 458, "", [](const TRuleContext&) { return SuburbHasStateCode(99999, 723); }},
      {127, 5356, 0, S, 512, "", [](const TRuleContext&) { return AddressPartlyPresent(713, 715, 716, 717); }},
      {128, 5356, 0, S, 512, "", [](const TRuleContext&) { return AddressPartlyPresent(721, 723, 724, 725); }},
      {129, 6066, 0, S, 50, "", [](const TRuleContext&) { return !AbnIsValid(GetFieldText(712)); }},
      {130, 6070, 0, S, 1324, "",
       [](const TRuleContext&) { return FieldNotChecked(870) && IsTestAbn(GetFieldText(712)); }},
  });
  return Rules;
}

}  // namespace

void ListFieldRules(TRuleContext& c) {
  if (FieldChecked(225)) {
    ValidateWorkExpenseWorksheets();
  }
  ListTextRules(c);
  DepreciationScheduleRules(c);
  c.ForEachInstance(PaymentSummaryKind, TRuleContext::TInstanceName::ClearDefaultName, PaymentSummaryRules());
}
