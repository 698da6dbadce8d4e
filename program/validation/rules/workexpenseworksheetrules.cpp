// The schedule of work-related expenses, items D1 to D5: the memo lines of
// each item, the car expense worksheets of D1 (worksheet kind 7, one instance
// per car), the expense lists of D2 to D5, and each item's amount against the
// total of its schedule. The list-field section runs it when the schedule is
// attached (field 225).
//
// Codes are judged on their first character, case-sensitively. The evidence
// codes are judged letter by letter: a rule of that kind adds one line for
// each letter that fails it. Amounts are read as stored, except that the
// totals and the claims compared with them read the entered-zero markers as 0.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/rtl/classes.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/predicates.h"
#include "program/engine/textutil.h"
#include "program/validation/rules.h"
#include "program/validation/rules/fieldtests.h"
#include "program/validation/rules/sections.h"

namespace {

constexpr int CarKind = 7;
constexpr int CarScreen = 2801;
constexpr int TravelScreen = 2901;
constexpr int ClothingScreen = 3001;
constexpr int SelfEducationScreen = 3101;
constexpr int OtherScreen = 3201;

// The largest amount of one expense.
constexpr long double ExpenseLimit = 99999;

constexpr std::string_view StandardEvidence = "ACDGILORSTU";
constexpr std::string_view CarMethodEvidence = "ACDGILORTU";
constexpr std::string_view EvidenceInformation = "ADGIOS";

using rulefields::Amount;

bool In(std::string_view letters, char ch) { return letters.find(ch) != std::string_view::npos; }
bool BeginsWithOneOf(const std::string& text, std::string_view letters) {
  return !text.empty() && In(letters, text[0]);
}
bool HoldsInformationCode(const std::string& evidence) {
  return evidence.find_first_of(EvidenceInformation) != std::string::npos;
}

// The evidence codes: field 733 of the car loaded, or item k of the row under test.
struct TEvidence {
  int Item = -1;
  std::string Text(const TRuleContext& c) const { return Item < 0 ? GetFieldStr(733) : c.Item(Item); }
};
constexpr TEvidence CarEvidence{};

// The letters of the evidence codes that a rule refuses: those outside a set,
// or those of a set.
struct TLetterTest {
  std::string_view Letters;
  bool FailsInside;
  bool Fails(char ch) const { return In(Letters, ch) == FailsInside; }
};
constexpr TLetterTest NotIn(std::string_view letters) { return {letters, false}; }
constexpr TLetterTest OneOf(std::string_view letters) { return {letters, true}; }

// One step of a walk: a rule that adds at most one line, or a rule that adds
// one line for each letter of the evidence codes that fails `test` while its
// condition holds.
class TStep {
 public:
  TStep(TRule rule)
      : run_([rule = std::move(rule)](const TRuleContext& c) {
          if (rule.Condition(c)) {
            c.Add(rule);
          }
        }) {}
  TStep(int no, int msgId, int altMsgId, int screenId, int help, TRuleLabel label, TRuleCondition condition)
      : TStep(TRule{no, msgId, altMsgId, screenId, help, std::move(label), std::move(condition)}) {}
  TStep(int no, int msgId, int screenId, int help, TRuleLabel label, TRuleCondition condition, TEvidence evidence,
        TLetterTest test)
      : run_([rule = TRule{no, msgId, 0, screenId, help, std::move(label), std::move(condition)}, evidence,
              test](const TRuleContext& c) {
          if (!rule.Condition(c)) {
            return;
          }
          for (const char ch : evidence.Text(c)) {
            if (test.Fails(ch)) {
              c.Add(rule);
            }
          }
        }) {}
  explicit TStep(std::function<void(const TRuleContext&)> run) : run_(std::move(run)) {}

  void Run(const TRuleContext& c) const { run_(c); }

 private:
  std::function<void(const TRuleContext&)> run_;
};

using TSteps = std::vector<TStep>;

void RunSteps(const TRuleContext& c, const TSteps& steps) {
  for (const TStep& step : steps) {
    step.Run(c);
  }
}

bool Always(const TRuleContext&) { return true; }

// Letter by letter: the standard-set rule (no label) on the letter, then the
// duplicate rule once for every other position that holds the same letter.
TStep EvidenceCodes(int standardNo, int duplicateNo, int msgId, int screenId, int help, std::string duplicateLabel,
                    TEvidence evidence) {
  return TStep([=](const TRuleContext& c) {
    const std::string codes = evidence.Text(c);
    for (std::size_t i = 0; i < codes.size(); ++i) {
      if (!In(StandardEvidence, codes[i])) {
        c.Add(standardNo, msgId, 0, screenId, help, "");
      }
      for (std::size_t j = 0; j < codes.size(); ++j) {
        if (j != i && codes[j] == codes[i]) {
          c.Add(duplicateNo, msgId, 0, screenId, help, duplicateLabel);
        }
      }
    }
  });
}

// The memo lines of an item: one line for each that holds a refused character.
void MemoTest(TRuleContext& c, int no, int memoList, int screenId, const char* label) {
  c.ForEachRow(memoList, 1, RuleTable({BadText(no, ListItem(0), screenId, label)}));
}

// What a walk of an expense list needs: the memo test's rule, the memo list
// and its label, the list with its row width and the amount item, and the
// rules of a row: those before the amount is added to the total, and those after.
struct TExpenseList {
  int MemoRule;
  int Memo;
  const char* MemoLabel;
  int ScreenId;
  int List;
  int Width;
  int AmountItem;
  const TRuleTable& (*Checks)();
  const TSteps& (*Rules)();
};

// Runs the memo test and the rules of every row; gives the total of the rows'
// amounts (StrToRealDef, 0 for an amount that is no number).
long double ExpenseListRules(TRuleContext& c, const TExpenseList& list) {
  MemoTest(c, list.MemoRule, list.Memo, list.ScreenId, list.MemoLabel);
  long double total = 0;
  c.ForEachRow(list.List, list.Width, [&] {
    c.Run(list.Checks());
    total += c.ItemNumber(list.AmountItem);
    RunSteps(c, list.Rules());
  });
  return total;
}

// --- D1 car expenses: one worksheet per car --------------------------------------------------

// "D1 - WRE - " and the field's code, followed by its text.
TRuleLabel CarLabel(const char* code, int field) {
  return [prefix = std::string("D1 - WRE - ") + code + " - ", field](const TRuleContext&) {
    return prefix + GetFieldText(field);
  };
}

bool ClaimMethodIs(const char* code) { return GetFieldStr(741) == code; }

// The claim by the set rate per kilometre of the car's engine capacity,
// rounded to whole dollars.
long double SetRateAmount() {
  long double rate = 0;
  switch (FieldFirstChar(742)) {
    case 'A':
      rate = 0.489L;
      break;
    case 'B':
      rate = 0.585L;
      break;
    case 'C':
      rate = 0.595L;
      break;
    default:
      break;
  }
  return RoundToInt(GetFieldRounded(721) * rate);
}

const TRuleTable& CarChecks() {
  constexpr int S = CarScreen;
  static const TRuleTable Rules = RuleTable({
      TooLong(2, 710, 20, S, CarLabel("CEZ", 710)),
      TooLong(3, 742, 1, S, CarLabel("DAI", 742)),
      TooLong(4, 741, 1, S, CarLabel("CFB", 741)),
      TooLong(5, 717, 3, S, CarLabel("DTG", 717)),
      TooLong(6, 720, 3, S, CarLabel("CNS", 720)),
      TooLong(7, 721, 4, S, CarLabel("CNT", 721)),
      TooLong(8, 711, 6, S, CarLabel("CNU", 711)),
      TooLong(9, 733, 4, S, CarLabel("CFC", 733)),
      TooLong(10, 734, 240, S, CarLabel("CVN", 734)),
      TooLong(11, 740, 5, S, CarLabel("CFA", 740)),
      BadText(12, 710, S),
      BadText(13, 742, S),
      BadText(14, 741, S),
      BadText(15, 733, S),
      BadText(16, 734, S),
      BadDollars(17, 711, S),
      BadDollars(18, 740, S),
      // An empty code fails too.
      {19, 5133, 15128, S, 323, [](const TRuleContext&) { return "D1 - Engine Capacity - " + GetFieldText(742); },
       [](const TRuleContext&) { return !In("ABC", FieldFirstChar(742)); }},
      {20, 5133, 15129, S, 323, [](const TRuleContext&) { return "D1 - Claim Code - " + GetFieldText(741); },
       [](const TRuleContext&) { return !In("BOST", FieldFirstChar(741)); }},
      {21, 5141, 0, S, 332, "", [](const TRuleContext&) { return InvalidIntegerField(717, ""); }},
      {22, 5141, 0, S, 332, "", [](const TRuleContext&) { return InvalidIntegerField(720, ""); }},
      {23, 5141, 0, S, 332, "", [](const TRuleContext&) { return InvalidIntegerField(721, ""); }},
  });
  return Rules;
}

const TSteps& CarRules() {
  constexpr int S = CarScreen;
  static const TSteps Steps = {
      {24, 5322, 0, S, 1247, "",
       [](const TRuleContext&) {
         return FieldPositive(81) && (FieldEmpty(1010) || FieldEmpty(710) || FieldEmpty(740) || FieldEmpty(741));
       }},
      {25, 5339, 0, S, 1314, "",
       [](const TRuleContext&) { return ClaimMethodIs("S") && rulefields::Value(721) > 5000; }},
      // The two amounts compare as the label shows them.
      {26, 5340, 0, S, 1315,
       [](const TRuleContext&) {
         return "Edit: " + TRuleContext::Number(SetRateAmount()) + "  Actual: " + TRuleContext::Number(Amount(740));
       },
       [](const TRuleContext&) {
         return ClaimMethodIs("S") && TRuleContext::Number(SetRateAmount()) != TRuleContext::Number(Amount(740));
       }},
      {27, 5342, 0, S, 1254, "", [](const TRuleContext&) { return FieldPresent(717) && FieldEmpty(720); }},
      {28, 5343, 0, S, 1255, "", [](const TRuleContext&) { return FieldPresent(720) && FieldEmpty(717); }},
      {29, 5345, 0, S, 1316, "", [](const TRuleContext&) { return rulefields::Value(711) > 55134; }},
      {30, 5346, 0, S, 1317, "",
       [](const TRuleContext&) { return ClaimMethodIs("T") && rulefields::Value(740) > Amount(711) * 0.12L; }},
      {31, 5366, S, 1259, "", [](const TRuleContext&) { return In("BOT", FieldFirstChar(741)); }, CarEvidence,
       NotIn(CarMethodEvidence)},
      {32, 5367, S, 1260, "", Always, CarEvidence, NotIn(StandardEvidence)},
      {33, 5391, S, 1270, "", [](const TRuleContext&) { return FieldEmpty(734); }, CarEvidence, OneOf("OT")},
      {34, 6170, 0, S, 1325, "", [](const TRuleContext&) { return ClaimMethodIs("L") && FieldEmpty(717); }},
  };
  return Steps;
}

void CarExpenseRules(TRuleContext& c) {
  MemoTest(c, 1, 1010, CarScreen, "D1 - WRE - Memo");
  long double total = 0;
  c.ForEachInstance(CarKind, TRuleContext::TInstanceName::ClearDefaultName, [&] {
    c.Run(CarChecks());
    total += Amount(740);
    RunSteps(c, CarRules());
  });
  if (Amount(81) != total) {
    c.Add(35, 5308, 0, CarScreen, 1305, "");
  }
}

// --- D2 travel and D3 clothing: lists 449 and 450, rows of six --------------------------------

enum ExpenseItem { ExpenseCategory = 1, ExpenseOtherCategory, ExpenseEvidence, ExpenseOtherEvidence, ExpenseAmount };
constexpr TEvidence ExpenseCodes{ExpenseEvidence};

// Rules firstNo to firstNo + 10 of a row of six items, labelled "<item> - WRE
// - " and the item's name: the sizes of category, other category, evidence,
// other evidence and amount, the texts of the first four, the amount's format
// and the category's code.
std::vector<TRule> SixItemChecks(int firstNo, const std::string& item, int screenId, const char* categories,
                                 int altMsgId) {
  const std::string label = item + " - WRE - ";
  const int no = firstNo;
  const int S = screenId;
  return {
      TooLong(no, ListItem(ExpenseCategory), 1, S, label + "Category"),
      TooLong(no + 1, ListItem(ExpenseOtherCategory), 40, S, label + "Other Category"),
      TooLong(no + 2, ListItem(ExpenseEvidence), 4, S, label + "Evidence"),
      TooLong(no + 3, ListItem(ExpenseOtherEvidence), 240, S, label + "Other Evidence"),
      ValueAbove(no + 4, ListItem(ExpenseAmount), ExpenseLimit, S, label + "Amount"),
      BadText(no + 5, ListItem(ExpenseCategory), S, label + "Category"),
      BadText(no + 6, ListItem(ExpenseOtherCategory), S, label + "Other Category"),
      BadText(no + 7, ListItem(ExpenseEvidence), S, label + "Evidence"),
      BadText(no + 8, ListItem(ExpenseOtherEvidence), S, label + "Other Evidence"),
      BadDollars(no + 9, ListItem(ExpenseAmount), S, label + "Amount"),
      CodeNotIn(no + 10, ListItem(ExpenseCategory), categories, altMsgId, S, label + "Category"),
  };
}

const TRuleTable& TravelChecks() {
  static const TRuleTable Rules = SixItemChecks(37, "D2", TravelScreen, "ADLOPTV", 15130);
  return Rules;
}

// "<item> - WRE - Category = " + the category + "   Evidence = " + the evidence.
TRuleLabel CategoryAndEvidence(const char* item, int category, TEvidence evidence) {
  return [prefix = std::string(item) + " - WRE - Category = ", category, evidence](const TRuleContext& c) {
    return prefix + c.Item(category) + "   Evidence = " + evidence.Text(c);
  };
}

bool AllowanceNotShown() { return FieldNegativeOrEnteredZero(56); }

// Rules 50 and 51 pass the ids of the agency's table, whatever their texts say.
const TSteps& TravelRules() {
  constexpr int S = TravelScreen;
  static const TSteps Steps = {
      {48, 5323, 0, S, 1248, "D2 - WRE",
       [](const TRuleContext& c) {
         return FieldPositive(83) && (FieldEmpty(1011) || c.Item(ExpenseCategory).empty() ||
                                      c.ItemNumber(ExpenseAmount) == 0 || c.Item(ExpenseEvidence).empty());
       }},
      {49, 5329, S, 1252, "D2 - WRE", [](const TRuleContext& c) { return c.Item(ExpenseOtherEvidence).empty(); },
       ExpenseCodes, OneOf("OT")},
      {50, 5389, 0, S, 1318, "D2 - WRE",
       [](const TRuleContext& c) { return c.Item(ExpenseCategory) == "A" && AllowanceNotShown(); }},
      {51, 5390, S, 1319, "D2 - WRE",
       [](const TRuleContext& c) {
         const std::string category = c.Item(ExpenseCategory);
         return (category == "D" || category == "T") && AllowanceNotShown();
       },
       ExpenseCodes, OneOf("A")},
      EvidenceCodes(52, 53, 5368, S, 1261, "D2 - WRE - Evidence Code", ExpenseCodes),
      {54, 5372, 0, S, 1265, CategoryAndEvidence("D2", ExpenseCategory, ExpenseCodes),
       [](const TRuleContext& c) {
         return BeginsWithOneOf(c.Item(ExpenseCategory), "OV") && !HoldsInformationCode(c.Item(ExpenseEvidence));
       }},
      {55, 5377, 0, S, 1266, "D2 - WRE",
       [](const TRuleContext& c) {
         const std::string category = c.Item(ExpenseCategory);
         return (category == "D" || category == "T" || category == "A") && c.Item(ExpenseEvidence).empty();
       }},
  };
  return Steps;
}

void TravelExpenseRules(TRuleContext& c) {
  const long double total = ExpenseListRules(
      c, {36, 1011, "D2 - WRE - Memo", TravelScreen, 449, 6, ExpenseAmount, TravelChecks, TravelRules});
  if (Amount(83) != total) {
    c.Add(56, 5309, 0, TravelScreen, 1306, "");
  }
}

const TRuleTable& ClothingChecks() {
  static const TRuleTable Rules = SixItemChecks(58, "D3", ClothingScreen, "CDLNOPS", 15131);
  return Rules;
}

const TSteps& ClothingRules() {
  constexpr int S = ClothingScreen;
  static const TSteps Steps = {
      {69, 5324, 0, S, 1249, "D3 - WRE",
       [](const TRuleContext& c) {
         return FieldPositive(84) && (FieldEmpty(1012) || c.Item(ExpenseCategory).empty() ||
                                      c.ItemNumber(ExpenseAmount) == 0 || c.Item(ExpenseEvidence).empty());
       }},
      {70, 5337, S, 1253, "D3 - WRE", [](const TRuleContext& c) { return c.Item(ExpenseOtherEvidence).empty(); },
       ExpenseCodes, OneOf("OT")},
      EvidenceCodes(71, 72, 5369, S, 1262, "D3 - WRE - Evidence Code", ExpenseCodes),
      {73, 5382, 0, S, 1267, "D3 - WRE",
       [](const TRuleContext& c) { return c.Item(ExpenseCategory) == "L" && c.Item(ExpenseEvidence).empty(); }},
      {74, 5385, 0, S, 1268, CategoryAndEvidence("D3", ExpenseCategory, ExpenseCodes),
       [](const TRuleContext& c) {
         return BeginsWithOneOf(c.Item(ExpenseCategory), "CDNOPS") && !HoldsInformationCode(c.Item(ExpenseEvidence));
       }},
  };
  return Steps;
}

void ClothingExpenseRules(TRuleContext& c) {
  const long double total = ExpenseListRules(
      c, {57, 1012, "D3 - WRE - Memo", ClothingScreen, 450, 6, ExpenseAmount, ClothingChecks, ClothingRules});
  if (Amount(84) != total) {
    c.Add(75, 5310, 0, ClothingScreen, 1307, "D3 - WRE");
  }
}

// --- D4 self-education: list 564, rows of nine; the s82A reduction ----------------------------

enum CourseItem {
  Course = 1,
  Institution,
  CourseCategory,
  CourseOtherCategory,
  CourseEvidence,
  CourseOtherEvidence,
  CourseAmount
};
constexpr TEvidence CourseCodes{CourseEvidence};

// The largest reduction of self-education expenses.
constexpr long double ReductionLimit = 250;

const TRuleTable& SelfEducationChecks() {
  constexpr int S = SelfEducationScreen;
  static const TRuleTable Rules = RuleTable({
      TooLong(77, ListItem(Course), 20, S, "D4 - WRE - Course"),
      TooLong(78, ListItem(Institution), 20, S, "D4 - WRE - Institution"),
      TooLong(79, ListItem(CourseCategory), 1, S, "D4 - WRE - Category"),
      TooLong(80, ListItem(CourseOtherCategory), 40, S, "D4 - WRE - Other Category"),
      TooLong(81, ListItem(CourseEvidence), 4, S, "D4 - WRE - Evidence"),
      TooLong(82, ListItem(CourseOtherEvidence), 240, S, "D4 - WRE - Other Evidence"),
      ValueAbove(83, ListItem(CourseAmount), ExpenseLimit, S, "D4 - WRE - Amount"),
      BadText(84, ListItem(Course), S, "D4 - WRE - Course"),
      BadText(85, ListItem(Institution), S, "D4 - WRE - Institution"),
      BadText(86, ListItem(CourseCategory), S, "D4 - WRE - Category"),
      BadText(87, ListItem(CourseOtherCategory), S, "D4 - WRE - Other Category"),
      BadText(88, ListItem(CourseEvidence), S, "D4 - WRE - Evidence"),
      BadText(89, ListItem(CourseOtherEvidence), S, "D4 - WRE - Other Evidence"),
      BadDollars(90, ListItem(CourseAmount), S, "D4 - WRE - Amount"),
      CodeNotIn(91, ListItem(CourseCategory), "BCFOT", 15132, S, "D4 - WRE - Category"),
  });
  return Rules;
}

const TSteps& SelfEducationRules() {
  constexpr int S = SelfEducationScreen;
  static const TSteps Steps = {
      {92, 5325, 0, S, 1250, "D4 - WRE",
       [](const TRuleContext& c) {
         return FieldPositive(86) &&
                (FieldEmpty(1013) || c.Item(Course).empty() || c.Item(Institution).empty() ||
                 c.Item(CourseCategory).empty() || c.ItemNumber(CourseAmount) == 0 || c.Item(CourseEvidence).empty());
       }},
      {93, 5361, S, 1256, "D4 - WRE", [](const TRuleContext& c) { return c.Item(CourseOtherEvidence).empty(); },
       CourseCodes, OneOf("OT")},
      {94, 5363, 0, S, 1258, "D4 - WRE",
       [](const TRuleContext& c) {
         return BeginsWithOneOf(c.Item(CourseCategory), "BCFOT") && c.Item(CourseEvidence).empty();
       }},
      EvidenceCodes(95, 96, 5370, S, 1263, "D4 - WRE - Evidence Code", CourseCodes),
  };
  return Steps;
}

void SelfEducationExpenseRules(TRuleContext& c) {
  const long double total = ExpenseListRules(c, {76, 1013, "D4 - WRE - Memo", SelfEducationScreen, 564, 9, CourseAmount,
                                                 SelfEducationChecks, SelfEducationRules});
  if (Amount(86) != total - Amount(1015)) {
    c.Add(97, 5388, 0, SelfEducationScreen, 1321, "D4 - WRE");
  }
  if (rulefields::Value(1015) > ReductionLimit) {
    c.Add(98, 5389, 0, SelfEducationScreen, 1322, "D4 - WRE - s82A reduction amount");
  }
}

// --- D5 other expenses: list 452, rows of nine ------------------------------------------------

enum OtherItem {
  OtherCategory = 1,
  OtherOtherCategory,
  BusinessPercentage,
  OtherEvidence,
  OtherOtherEvidence,
  OtherAmount
};
constexpr TEvidence OtherCodes{OtherEvidence};

// The D5 categories: A to J, M to P, S to U.
constexpr char OtherCategories[] = "ABCDEFGHIJMNOPSTU";

const TRuleTable& OtherChecks() {
  constexpr int S = OtherScreen;
  static const TRuleTable Rules = RuleTable({
      TooLong(100, ListItem(OtherCategory), 1, S, "D5 - WRE - Category"),
      TooLong(101, ListItem(OtherOtherCategory), 40, S, "D5 - WRE - Other Category"),
      ValueAbove(102, ListItem(BusinessPercentage), 999, S, "D5 - WRE - Business %"),
      TooLong(103, ListItem(OtherEvidence), 4, S, "D5 - WRE - Evidence"),
      TooLong(104, ListItem(OtherOtherEvidence), 240, S, "D5 - WRE - Other Evidence"),
      ValueAbove(105, ListItem(OtherAmount), ExpenseLimit, S, "D5 - WRE - Amount"),
      BadText(106, ListItem(OtherCategory), S, "D5 - WRE - Category"),
      BadText(107, ListItem(OtherOtherCategory), S, "D5 - WRE - Other Category"),
      BadText(108, ListItem(OtherEvidence), S, "D5 - WRE - Evidence"),
      BadText(109, ListItem(OtherOtherEvidence), S, "D5 - WRE - Other Evidence"),
      BadDollars(110, ListItem(OtherAmount), S, "D5 - WRE - Amount"),
      CodeNotIn(111, ListItem(OtherCategory), OtherCategories, 15133, S, "D5 - WRE - Category"),
      {112, 5141, 0, S, 332, "D5 - WRE - Business %",
       [](const TRuleContext& c) { return InvalidIntegerField(9999, c.Item(BusinessPercentage)); }},
  });
  return Rules;
}

const TSteps& OtherRules() {
  constexpr int S = OtherScreen;
  static const TSteps Steps = {
      {113, 5326, 0, S, 1251, "D5 - WRE",
       [](const TRuleContext& c) {
         return FieldPositive(88) && BeginsWithOneOf(c.Item(OtherCategory), OtherCategories) &&
                (FieldEmpty(1014) || c.ItemNumber(OtherAmount) == 0 || c.Item(OtherEvidence).empty());
       }},
      {114, 5362, S, 1257, "D5 - WRE", [](const TRuleContext& c) { return c.Item(OtherOtherEvidence).empty(); },
       OtherCodes, OneOf("OT")},
      {115, 5365, 0, S, 1320, "D5 - WRE",
       [](const TRuleContext& c) { return c.Item(OtherCategory) == "M" && AllowanceNotShown(); }},
      EvidenceCodes(116, 117, 5371, S, 1264, "D5 - WRE - Evidence Code", OtherCodes),
      {118, 5390, 0, S, 1269, CategoryAndEvidence("D5", OtherCategory, OtherCodes),
       [](const TRuleContext& c) {
         return BeginsWithOneOf(c.Item(OtherCategory), "ABCDEGHIJNOPST") &&
                !HoldsInformationCode(c.Item(OtherEvidence));
       }},
      {119, 5394, 0, S, 1271, "D5 - WRE",
       [](const TRuleContext& c) {
         return BeginsWithOneOf(c.Item(OtherCategory), "CDHJT") && c.Item(OtherEvidence).empty();
       }},
      {120, 6406, 0, S, 1326, "D5 - WRE",
       [](const TRuleContext& c) {
         const std::string category = c.Item(OtherCategory);
         return (category == "T" || category == "C") && c.ItemNumber(BusinessPercentage) == 0;
       }},
  };
  return Steps;
}

void OtherExpenseRules(TRuleContext& c) {
  const long double total =
      ExpenseListRules(c, {99, 1014, "D5 - WRE - Memo", OtherScreen, 452, 9, OtherAmount, OtherChecks, OtherRules});
  if (Amount(88) != total) {
    c.Add(121, 5312, 0, OtherScreen, 1309, "D5 - WRE");
  }
}

}  // namespace

void WorkExpenseWorksheetRules(TRuleContext& c) {
  CarExpenseRules(c);
  TravelExpenseRules(c);
  ClothingExpenseRules(c);
  SelfEducationExpenseRules(c);
  OtherExpenseRules(c);
}
