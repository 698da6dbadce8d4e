// The business item rules: the personal services income labels and
// questions (P1), the business and professional items P2 to P13 with their
// amount labels, the three deferred non-commercial business loss activities
// (P9), the 13-month prepayments, and the details of the person who consents
// to the repayment of a family tax benefit debt.
//
// Amounts are read as stored; counts are the values rounded to whole numbers.
// Codes are judged on their first character, case-sensitively.
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/engine/predicates.h"
#include "program/engine/textutil.h"
#include "program/validation/rules.h"
#include "program/validation/rules/fieldtests.h"
#include "program/validation/rules/sections.h"

namespace {

constexpr int PersonalServicesScreen = 1601;
constexpr int BusinessScreen = 1701;
constexpr int LossScreen = 1801;
constexpr int ConsenterScreen = 104;

using rulefields::Value;

// --- P1 personal services income --------------------------------------------------------------

// The income labels of P1: FZZ, GAA, GAB, GAC, GAD, GAK.
bool AnyPersonalServicesAmount() { return rulefields::AnyPresent({131, 157, 261, 264, 284, 372}); }

std::vector<TRule> BadDollarRows(int firstNo, std::initializer_list<int> fields, int screenId) {
  std::vector<TRule> rules;
  int no = firstNo;
  for (const int field : fields) {
    rules.push_back(BadDollars(no++, field, screenId));
  }
  return rules;
}

const TRuleTable& PersonalServicesRules() {
  constexpr int S = PersonalServicesScreen;
  static const TRuleTable Rules = RuleTable({
      TooLarge(1, 131, S, "P1 - FZZ"),
      TooLarge(2, 157, S, "P1 - GAA"),
      TooLarge(3, 261, S, "P1 - GAB"),
      TooLarge(4, 264, S, "P1 - GAC"),
      TooLarge(5, 284, S, "P1 - GAD"),
      TooLarge(6, 372, S, "P1 - GAK"),
      BadDollarRows(7, {131, 157, 261, 264, 284, 372}, S),
      {13, 6185, 0, S, 1005, "",
       [](const TRuleContext&) { return FieldChecked(172) && FieldNotChecked(176) && FieldNotChecked(177); }},
      {14, 6186, 0, S, 1006, "",
       [](const TRuleContext&) {
         return FieldChecked(176) && !rulefields::AnyPresent({826, 827, 828, 131, 157, 261, 264});
       }},
      {15, 6386, 0, S, 1114, "",
       [](const TRuleContext&) {
         return (FieldChecked(173) || FieldChecked(177)) &&
                (rulefields::AnyChecked({826, 827, 828}) || AnyPersonalServicesAmount());
       }},
      {16, 6387, 0, S, 1115, "",
       [](const TRuleContext&) {
         return FieldChecked(176) && rulefields::AnyChecked({826, 827, 828}) && AnyPersonalServicesAmount();
       }},
  });
  return Rules;
}

// --- P2 to P6 -------------------------------------------------------------------------------

// Income at labels C, D, E, F, N, O, G, H, I and J of P8.
bool AnyBusinessIncome() { return rulefields::AnyPresent({285, 286, 288, 289, 593, 594, 291, 293, 296, 297}); }

const TRuleTable& BusinessDetailRules() {
  constexpr int S = BusinessScreen;
  static const TRuleTable Rules = RuleTable({
      TextTooLong(17, 274, 54, S, "P2 - ADQ"),
      TooLong(18, 984, 5, S, "P2 - AIC"),
      BadText(19, 274, S),
      NotDigits(20, 984, S),
      {21, 5107, 0, S, 647, "P3 - B", [](const TRuleContext&) { return GetFieldRounded(381) > 99; }},
      // The line reads from its own message: the program's clothing-code
      // wording has nothing to do with the number of activities.
      {22, 5133, 0, S, 323, "P3 - Business Activities",
       [](const TRuleContext&) {
         const int count = GetFieldRounded(381);
         return FieldPresent(381) && (count < 1 || count > 99);
       }},
      NotDigits(23, 381, S),
      {24, 5226, 0, S, 38, "", [](const TRuleContext&) { return AnyBusinessIncome() && FieldEmpty(381); }},
      {25, 5133, 15121, S, 323, "P4 - Status",
       [](const TRuleContext&) {
         const int status = GetFieldRounded(393);
         return FieldPresent(393) && status != 1 && status != 2;
       }},
      // A status of 3 is also reported under a message id that has no text.
      {25, 9999, 0, S, 1301, "", [](const TRuleContext&) { return GetFieldRounded(393) == 3; }},
      TextTooLong(26, 278, 38, S, "P5 - Name"),
      {27, 5107, 0, S, 647, "P5 - ABN", [](const TRuleContext&) { return RemoveBlanks(GetFieldStr(382)).size() > 11; }},
      {28, 5139, 0, S, 330, "", [](const TRuleContext&) { return InvalidNonIndividualNameChars(GetFieldStr(278)); }},
      NotDigits(29, 382, S),
      {30, 5233, 0, S, 436, "",
       [](const TRuleContext&) { return AnyBusinessIncome() && (FieldEmpty(278) || FieldEmpty(279)); }},
      {31, 5234, 0, S, 437, "",
       [](const TRuleContext&) { return (FieldPresent(278) || FieldPresent(279)) && !AnyBusinessIncome(); }},
      {32, 5272, 0, S, 487, "", [](const TRuleContext&) { return HasSpaceHyphenSpace(GetFieldStr(278)); }},
      TextTooLong(33, 279, 38, S, "P6 - Address Line 1"),
      TextTooLong(34, 280, 38, S, "P6 - Address Line 2"),
      TextTooLong(35, 281, 27, S, "P6 - Suburb or Town"),
      TextTooLong(36, 282, 3, S, "P6 - State"),
      TooLong(37, 283, 4, S, "P6 - Postcode"),
      {38, 5133, 15247, S, 323, "P6 - Business Address State",
       [](const TRuleContext&) { return InvalidStateField(282); }},
      {39, 5133, 15248, S, 323, "P6 - Business Address Postcode",
       [](const TRuleContext&) { return InvalidPostcodeField(283); }},
      NotDigits(40, 283, S),
      FieldTextTests(41, 5186, 18, S, {279, 280, 281, 282}, InvalidAddressChars),
      // The business address counts as Australian.
      {45, 5347, 0, S, 457, "", [](const TRuleContext&) { return SuburbHasDigits(99999, 281); }},
      {46, 5348, 0, S, 458, "", [](const TRuleContext&) { return SuburbHasStateCode(99999, 281); }},
      {47, 5356, 0, S, 512, "", [](const TRuleContext&) { return AddressPartlyPresent(279, 281, 282, 283); }},
      {48, 6078, 0, S, 433, "", [](const TRuleContext&) { return HasCareOf(279); }},
  });
  return Rules;
}

// --- P8 amount labels -------------------------------------------------------------------------

enum class SizeTest { TooLarge, LongerThanOne, SignedTooLarge };

struct SizeRule {
  int Field;
  SizeTest Test;
  const char* Label;
};

// Rules 49 to 83, in order.
constexpr SizeRule SizeRules[] = {
    {285, SizeTest::TooLarge, "P8 - C"},           {286, SizeTest::TooLarge, "P8 - D"},
    {288, SizeTest::TooLarge, "P8 - E"},           {289, SizeTest::TooLarge, "P8 - F"},
    {593, SizeTest::TooLarge, "P8 - N"},           {594, SizeTest::TooLarge, "P8 - O"},
    {291, SizeTest::TooLarge, "P8 - G"},           {293, SizeTest::TooLarge, "P8 - H"},
    {292, SizeTest::LongerThanOne, "P8 - G Code"}, {294, SizeTest::LongerThanOne, "P8 - H Code"},
    {296, SizeTest::SignedTooLarge, "P8 - I"},     {297, SizeTest::SignedTooLarge, "P8 - J"},
    {304, SizeTest::TooLarge, "P8 - K"},           {307, SizeTest::TooLarge, "P8 - L"},
    {310, SizeTest::TooLarge, "P8 - M"},           {311, SizeTest::LongerThanOne, "P8 - M Code"},
    {317, SizeTest::TooLarge, "P8 - F"},           {320, SizeTest::TooLarge, "P8 - G"},
    {323, SizeTest::TooLarge, "P8 - I"},           {326, SizeTest::TooLarge, "P8 - J"},
    {329, SizeTest::TooLarge, "P8 - K"},           {332, SizeTest::TooLarge, "P8 - Q"},
    {335, SizeTest::TooLarge, "P8 - R"},           {338, SizeTest::TooLarge, "P8 - M"},
    {341, SizeTest::TooLarge, "P8 - N"},           {342, SizeTest::LongerThanOne, "P8 - N Code"},
    {345, SizeTest::TooLarge, "P8 - O"},           {348, SizeTest::TooLarge, "P8 - P"},
    {349, SizeTest::SignedTooLarge, "P8 - S"},     {350, SizeTest::SignedTooLarge, "P8 - T"},
    {354, SizeTest::TooLarge, "P8 - U"},           {357, SizeTest::TooLarge, "P8 - V"},
    {360, SizeTest::TooLarge, "P8 - W"},           {363, SizeTest::SignedTooLarge, "P8 - X"},
    {376, SizeTest::SignedTooLarge, "P8 - H"},
};
static_assert(std::size(SizeRules) == 35);

std::vector<TRule> SizeRows() {
  std::vector<TRule> rules;
  int no = 49;
  for (const SizeRule& r : SizeRules) {
    switch (r.Test) {
      case SizeTest::TooLarge:
        rules.push_back(TooLarge(no++, r.Field, BusinessScreen, r.Label));
        break;
      case SizeTest::LongerThanOne:
        rules.push_back(TextTooLong(no++, r.Field, 1, BusinessScreen, r.Label));
        break;
      case SizeTest::SignedTooLarge:
        rules.push_back(OutsideProfitLoss(no++, r.Field, BusinessScreen, r.Label));
        break;
    }
  }
  return rules;
}

// The expense labels of P8 that make up the two totals: K, L, less the closing
// stock M, then F, G, I, J, K, Q, R, M, N (motor vehicles), O, P.
bool ExpensesDifferFromTotals() {
  const long double expenses = Value(304) + Value(307) - Value(310) + Value(317) + Value(320) + Value(323) +
                               Value(326) + Value(329) + Value(332) + Value(335) + Value(338) + Value(341) +
                               Value(345) + Value(348);
  return expenses != Value(349) + Value(350);
}

const TRuleTable& AmountRules() {
  constexpr int S = BusinessScreen;
  static const TRuleTable Rules = RuleTable({
      SizeRows(),
      FieldTextTests(84, 5109, 26, S, {292, 294, 311, 342}, InvalidTextChars),
      BadDollarRows(88, {285, 286, 288, 289, 593, 594, 291, 293, 304, 307, 310, 317, 320,
                         323, 326, 329, 332, 335, 338, 341, 345, 348, 354, 357, 360},
                    S),
      CodeNotIn(113, 292, "D", 15338, S, "P8 - Label G - Code"),
      CodeNotIn(114, 294, "D", 15338, S, "P8 - Label H - Code"),
      CodeNotIn(115, 311, "CMR", 15340, S, "P8 - Label M - Code"),
      CodeNotIn(116, 342, "BNOST", 15342, S, "P8 - Label N - Code"),
      BadProfitLoss(117, 296, S),
      BadProfitLoss(118, 297, S),
      BadProfitLoss(119, 349, S),
      BadProfitLoss(120, 350, S),
      BadProfitLoss(121, 363, S),
      BadProfitLoss(122, 376, S),
      {123, 5288, 0, S, 504, "", [](const TRuleContext&) { return FieldPositive(314) && Value(367) > Value(351); }},
      {124, 5399, 0, S, 562, "",
       [](const TRuleContext&) { return FieldPresent(342) && FieldNegativeOrEnteredZero(341); }},
      {125, 5400, 0, S, 563, "", [](const TRuleContext&) { return FieldPositive(341) && FieldEmpty(342); }},
      {126, 5401, 0, S, 587, "",
       [](const TRuleContext&) { return FieldPresent(311) && FieldNegativeOrEnteredZero(310); }},
      {127, 5402, 0, S, 588, "", [](const TRuleContext&) { return FieldPositive(310) && FieldEmpty(311); }},
      {128, 5435, 0, S, 572, "",
       [](const TRuleContext&) { return FieldPresent(292) && FieldNegativeOrEnteredZero(291); }},
      {129, 5436, 0, S, 573, "",
       [](const TRuleContext&) { return FieldPresent(294) && FieldNegativeOrEnteredZero(293); }},
      {130, 5536, 0, S, 582, "", [](const TRuleContext&) { return ExpensesDifferFromTotals(); }},
  });
  return Rules;
}

// --- P9 deferred non-commercial business losses -------------------------------------------------

struct LossActivity {
  int Description;  // up to 36 characters
  int Code;         // P partnership or S sole trader
  int Type;         // type of loss, 1 to 8
  int Amount;
  int IncompleteMsgId;  // and its help: the activity's details are not completed
  int IncompleteHelp;
};

constexpr LossActivity LossActivities[] = {
    {227, 228, 229, 230, 6462, 593},
    {233, 234, 235, 236, 6463, 594},
    {239, 240, 241, 242, 6464, 595},
};

// Rules 131 to 163. The codes of activities 2 and 3 are reported with the
// plain message, those of activity 1 with the program's wording.
std::vector<TRule> LossActivityRows() {
  constexpr int S = LossScreen;
  std::vector<TRule> rules;
  int no = 131;
  for (const LossActivity& a : LossActivities) {
    rules.push_back(TextTooLong(no++, a.Description, 36, S));
    rules.push_back(TextTooLong(no++, a.Code, 1, S));
    rules.push_back(TextTooLong(no++, a.Type, 1, S));
    rules.push_back(TooLarge(no++, a.Amount, S));
  }
  for (const LossActivity& a : LossActivities) {
    rules.push_back(BadText(no++, a.Description, S));
    rules.push_back(BadText(no++, a.Code, S));
  }
  for (const LossActivity& a : LossActivities) {
    rules.push_back(BadDollars(no++, a.Amount, S));
  }
  bool first = true;
  for (const LossActivity& a : LossActivities) {
    rules.push_back(CodeNotIn(no++, a.Code, "PS", first ? 15122 : 0, S, "P9 - Partnership/Soletrader Code"));
    rules.push_back(CodeNotIn(no++, a.Type, "12345678", first ? 15123 : 0, S, "P9 - Type of Loss"));
    first = false;
  }
  for (const LossActivity& a : LossActivities) {
    rules.push_back(NotDigits(no++, a.Type, S));
  }
  for (const LossActivity& a : LossActivities) {
    rules.push_back({no++, a.IncompleteMsgId, 0, S, a.IncompleteHelp, "", [a](const TRuleContext&) {
                       return rulefields::AnyPresent({a.Description, a.Code, a.Type, a.Amount}) &&
                              rulefields::AnyEmpty({a.Description, a.Code, a.Type, a.Amount});
                     }});
  }
  return rules;
}

const TRuleTable& LossRules() {
  static const TRuleTable Rules = RuleTable({
      LossActivityRows(),
      // Activities are filled in from the first: one line at most.
      {164, 6401, 0, LossScreen, 1117, "",
       [](const TRuleContext&) {
         return (FieldPresent(233) && FieldEmpty(227)) || (FieldPresent(239) && FieldEmpty(233));
       }},
  });
  return Rules;
}

// --- Prepayments, P13 and further amounts -------------------------------------------------------

// The limit of a 13-month prepayment amount (up to 11 digits).
constexpr long double PrepaymentLimit = 99999999999.0L;

// Whether the business items hold data, tested in this order.
bool BusinessItemsHoldData() {
  return rulefields::AnyPresent({274, 381}) || rulefields::AnyChecked({276, 277}) ||
         rulefields::AnyPresent({278, 382, 279, 281, 282, 283}) || rulefields::AnyChecked({529, 530}) ||
         AnyBusinessIncome();
}

const TRuleTable& PrepaymentAndFurtherRules() {
  constexpr int S = BusinessScreen;
  static const TRuleTable Rules = RuleTable({
      ValueAbove(165, 247, PrepaymentLimit, S),
      ValueAbove(166, 248, PrepaymentLimit, S),
      BadDollars(167, 247, S),
      BadDollars(168, 248, S),
      {169, 5229, 0, S, 1038, "",
       [](const TRuleContext&) { return BusinessItemsHoldData() && FieldNotChecked(245) && FieldNotChecked(246); }},
      {170, 6402, 0, S, 1118, "",
       [](const TRuleContext&) {
         return FieldChecked(246) && (rulefields::AnyEmpty({247, 248}) || FieldNegative(247) || FieldNegative(248));
       }},
      {171, 6403, 0, S, 1119, "",
       [](const TRuleContext&) {
         return FieldChecked(245) && rulefields::AnyPresent({247, 248});
       }},
      TooLarge(172, 365, S),
      BadDollars(173, 365, S),
      TooLarge(174, 366, S),
      BadDollars(175, 366, S),
      // P13 total salary and wage expenses
      TooLarge(176, 367, S),
      TextTooLong(177, 368, 1, S),
      BadText(178, 368, S),
      BadDollars(179, 367, S),
      CodeNotIn(180, 368, "ABCO", 15345, S, "P13 - Code"),
      {181, 5397, 0, S, 560, "", [](const TRuleContext&) { return FieldPositive(367) && FieldEmpty(368); }},
      {182, 5398, 0, S, 561, "",
       [](const TRuleContext&) { return FieldPresent(368) && FieldNegativeOrEnteredZero(367); }},
      TooLarge(183, 369, S),
      BadDollars(184, 369, S),
      TooLarge(185, 370, S),
      BadDollars(186, 370, S),
      TooLarge(187, 371, S),
      BadDollars(188, 371, S),
      // Hours taken to complete the business items
      {189, 5107, 0, S, 647, "", [](const TRuleContext&) { return GetFieldRounded(377) > 999; }},
      {190, 5133, 15416, S, 323, "Business - Hours Taken",
       [](const TRuleContext&) {
         const int hours = GetFieldRounded(377);
         return FieldPresent(377) && (hours < 1 || hours > 999);
       }},
      NotDigits(191, 377, S),
  });
  return Rules;
}

// --- The consenter to the repayment of a family tax benefit debt --------------------------------

const TRuleTable& ConsenterRules() {
  constexpr int S = ConsenterScreen;
  static const TRuleTable Rules = RuleTable({
      TextTooLong(192, 249, 10, S, "GFB"),
      TextTooLong(193, 252, 30, S, "GFC"),
      TextTooLong(194, 253, 15, S, "GFD"),
      TextTooLong(195, 254, 15, S, "Partners FTB Debt - Other Names"),
      {196, 5114, 0, S, 130, "GFB", [](const TRuleContext&) { return InvalidNameChars(GetFieldStr(249)); }},
      {197, 5114, 0, S, 130, "GFC", [](const TRuleContext&) { return InvalidNameChars(GetFieldStr(252)); }},
      {198, 5114, 0, S, 130, "GFD", [](const TRuleContext&) { return InvalidNameChars(GetFieldStr(253)); }},
      {199, 5114, 0, S, 130, "GFE", [](const TRuleContext&) { return InvalidNameChars(GetFieldStr(254)); }},
      {200, 6383, 0, S, 1113, "",
       [](const TRuleContext&) {
         const bool started =
             FieldPresent(249) || rulefields::AnyChecked({250, 251}) || rulefields::AnyPresent({252, 256});
         const bool incomplete =
             FieldEmpty(249) || (FieldNotChecked(250) && FieldNotChecked(251)) || rulefields::AnyEmpty({252, 256});
         return started && incomplete;
       }},
  });
  return Rules;
}

}  // namespace

void BusinessItemRules(TRuleContext& c) {
  c.Run(PersonalServicesRules());
  c.Run(BusinessDetailRules());
  c.Run(AmountRules());
  c.Run(LossRules());
  c.Run(PrepaymentAndFurtherRules());
  c.Run(ConsenterRules());
}
