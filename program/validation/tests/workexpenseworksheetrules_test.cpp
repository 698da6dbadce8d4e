#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/validation/tests/sectionrules.h"
#include "program/validation/tests/worksheettext.h"

namespace workexpenseworksheetrules_test {

namespace {

constexpr char TooLong[] = "V7     - Maximum field length [nnn] exceeded";
constexpr char BadText[] = "V9     - Invalid Text field";
constexpr char BadDollars[] = "V23    - Invalid $ value";
constexpr char BadInteger[] = "V44    - Invalid integer field";

// A car that passes every rule on its own: the set rate for engine B over
// 1000 km. Each line of `extra` takes the place of the standard line of its
// field, if any.
std::string Car(const std::string& extra = "", int instance = 1) {
  return WorksheetText(
      7, instance, {"710 text Sedan", "742 text B", "741 text S", "721 integer 1000", "740 dollars 585", "733 text A"},
      extra);
}

// D1 with its memo line, claiming what Car() claims.
constexpr char D1[] = "81 dollars 585\n1010 list Site visits\n";

// A list of one row from its items after the first (which no rule reads).
std::string Row(int list, const std::string& items) { return std::to_string(list) + " list |" + items + "\n"; }

class WorkExpenseRulesTest : public SectionRulesTest {
 protected:
  WorkExpenseRulesTest() : SectionRulesTest("workexpenses") {}

  // The number of lines rule `no` added.
  int Count(int no) const { return static_cast<int>(Rule(no).size()); }
};

TEST_F(WorkExpenseRulesTest, AnEmptyScheduleAndACompleteOnePass) {
  Validate("");
  EXPECT_EQ(Added(), Lines{});
  ValidateFile("workexpenses.txt");
  EXPECT_EQ(Added(), Lines{});
  // The walk leaves the last car in the current-record area.
  EXPECT_EQ(GetFieldText(710), "Utility");
}

TEST_F(WorkExpenseRulesTest, CarFieldSizesTextsAndFormats) {
  CheckEdges({
      {2, Car("710 text " + std::string(20, 'c') + "\n"), Car("710 text " + std::string(21, 'c') + "\n"),
       RuleLine(2801, 647, std::string(TooLong) + " (D1 - WRE - CEZ - " + std::string(21, 'c') + ")")},
      {3, Car(), Car("742 text BB\n"), RuleLine(2801, 647, std::string(TooLong) + " (D1 - WRE - DAI - BB)")},
      {7, Car("741 text B\n721 integer 9999\n"), Car("741 text B\n721 integer 10000\n"),
       RuleLine(2801, 647, std::string(TooLong) + " (D1 - WRE - CNT - 10000)")},
      {8, Car("711 dollars 999999\n"), Car("711 dollars 1000000\n"),
       RuleLine(2801, 647, std::string(TooLong) + " (D1 - WRE - CNU - 1000000)")},
      {9, Car("733 text ACDG\n"), Car("733 text ACDGI\n"),
       RuleLine(2801, 647, std::string(TooLong) + " (D1 - WRE - CFC - ACDGI)")},
      {10, Car("734 text " + std::string(240, 'n') + "\n"), Car("734 text " + std::string(241, 'n') + "\n"),
       RuleLine(2801, 647, std::string(TooLong) + " (D1 - WRE - CVN - " + std::string(241, 'n') + ")")},
      {12, Car("710 text Sedan (work)\n"), Car("710 text Sedan #2\n"), RuleLine(2801, 26, BadText)},
      {16, Car("734 text Kept receipts\n"), Car("734 text Kept {receipts}\n"), RuleLine(2801, 26, BadText)},
      {17, Car("711 dollars 20000\n"), Car("711 dollars -5\n"), RuleLine(2801, 305, BadDollars)},
      {18, Car(), Car("740 text 58S\n"), RuleLine(2801, 305, BadDollars)},
      {21, Car("717 text 4 5\n720 integer 60\n"), Car("717 text 4-5\n720 integer 60\n"),
       RuleLine(2801, 332, BadInteger)},
      {23, Car(), Car("721 text 1000km\n"), RuleLine(2801, 332, BadInteger)},
  });
}

TEST_F(WorkExpenseRulesTest, CarCodesMustBeGivenAndKnown) {
  CheckEdges({
      {19, Car("742 text C\n"), Car("742 text \n"),
       "2801|323|V35    - Engine capacity code must be one of [A, B, C] (D1 - Engine Capacity - )"},
      {19, Car("742 text A\n"), Car("742 text b\n"),
       "2801|323|V35    - Engine capacity code must be one of [A, B, C] (D1 - Engine Capacity - b)"},
      {20, Car("741 text O\n"), Car("741 text L\n"),
       "2801|323|V35    - Motor vehicle expenses action code must be one of [S, T, O, B] (D1 - Claim Code - L)"},
      {20, Car("741 text T\n"), Car("741 text \n"),
       "2801|323|V35    - Motor vehicle expenses action code must be one of [S, T, O, B] (D1 - Claim Code - )"},
  });
}

// The set-rate claim is the business kilometres at the rate of the engine,
// rounded to whole dollars, compared as the label shows both.
TEST_F(WorkExpenseRulesTest, TheSetRateMethod) {
  constexpr char Miscalculated[] = "2801|1315|V196   - Car expenses set rate method miscalculated";
  struct Case {
    std::string Car;
    Lines Lines25And26;
  };
  const Case cases[] = {
      {Car(), {}},
      {Car("740 cents 585.00\n"), {}},
      {Car("740 dollars 584\n"), {std::string(Miscalculated) + " (Edit: 585  Actual: 584)"}},
      {Car("742 text A\n740 dollars 489\n"), {}},
      {Car("742 text C\n721 integer 2000\n740 dollars 1190\n"), {}},
      {Car("742 text C\n721 integer 3\n740 dollars 2\n"), {}},  // 1.785 rounds up
      {Car("721 integer 2\n740 dollars 1\n"), {}},              // 1.17 rounds down
      {Car("740 dollars zero\n"), {std::string(Miscalculated) + " (Edit: 585  Actual: 0)"}},
      // Another engine code has no rate.
      {Car("742 text D\n"), {std::string(Miscalculated) + " (Edit: 0  Actual: 585)"}},
      // Only the set-rate method is checked.
      {Car("741 text O\n740 dollars 584\n"), {}},
      {Car("741 text s\n740 dollars 584\n"), {}},
      {Car("721 integer 5000\n740 dollars 2925\n"), {}},
      {Car("721 integer 5001\n740 dollars 2926\n"),
       {"2801|1314|V195   - For set rate method, maximum Kms allowable exceeded."}},
      {Car("741 text O\n721 integer 5001\n740 dollars 2926\n"), {}},
  };
  for (const Case& c : cases) {
    Validate(c.Car);
    Lines lines = Rule(25);
    for (const std::string& line : Rule(26)) {
      lines.push_back(line);
    }
    EXPECT_EQ(lines, c.Lines25And26) << c.Car;
  }
}

TEST_F(WorkExpenseRulesTest, CarCostLogBookAndTwelvePerCentRules) {
  CheckEdges({
      {27, Car("717 integer 45\n720 integer 60\n"), Car("717 integer 45\n"),
       "2801|1254|V198A  - Check log book method percentage of business km claimed"},
      {28, Car("717 integer 45\n720 integer 60\n"), Car("720 integer 60\n"),
       "2801|1255|V198B  - Check Log book method - business % shown in log book"},
      {29, Car("711 dollars 55134\n"), Car("711 dollars 55135\n"),
       "2801|1316|V204   - Cost price of car exceeds depreciation cost limit"},
      {30, Car("741 text T\n711 dollars 55135\n740 dollars 6616\n"),
       Car("741 text T\n711 dollars 55135\n740 dollars 6617\n"),
       "2801|1317|V205   - Claim exceeds 12% of depreciation cost limit"},
      {30, Car("741 text B\n711 dollars 1000\n740 dollars 200\n"),
       Car("741 text T\n711 dollars 1000\n740 dollars 200\n"),
       "2801|1317|V205   - Claim exceeds 12% of depreciation cost limit"},
      {34, Car("741 text L\n717 integer 45\n720 integer 60\n"), Car("741 text L\n"),
       "2801|1325|V1374  - Work related car expenses business % shown in log book required"},
  });
}

// One line per letter that fails: the car has no duplicate test.
TEST_F(WorkExpenseRulesTest, CarEvidenceIsJudgedLetterByLetter) {
  struct Case {
    std::string Car;
    std::vector<int> Fired;
  };
  const Case cases[] = {
      {Car("733 text AAX\n"), {32}},
      {Car("733 text ax\n"), {32, 32}},
      {Car("741 text B\n733 text SX\n"), {31, 31, 32}},
      {Car("741 text S\n733 text S\n"), {}},
      {Car("733 text OT\n"), {33, 33}},
      {Car("733 text OT\n734 text Diary\n"), {}},
      {Car("733 text \n"), {}},
  };
  for (const Case& c : cases) {
    Validate(D1 + c.Car);
    EXPECT_EQ(Fired(), c.Fired) << c.Car;
  }
  Validate(D1 + Car("741 text O\n733 text X\n"));
  EXPECT_EQ(Added(), (Lines{
                         "31|2801|1259|V231   - Evidence code missing for selected log book method or 12% method or "
                         "one third method",
                         "32|2801|1260|V232A  - Check standard evidence/calculation codes",
                     }));
}

TEST_F(WorkExpenseRulesTest, CarDetailsAndTheTotalOfD1) {
  constexpr char Details[] = "24|2801|1247|V182A  - Work related car expenses item details required";
  constexpr char Different[] =
      "35|2801|1305|V172A  - Work related car expenses and amount claimed on WRE schedule are different";
  struct Case {
    std::string Return;
    Lines Added;
  };
  const Case cases[] = {
      {"81 dollars 885\n1010 list Site visits\n" + Car() + Car("740 dollars 300\n741 text O\n", 2), {}},
      {"81 dollars 884\n1010 list Site visits\n" + Car() + Car("740 dollars 300\n741 text O\n", 2), {Different}},
      {"81 dollars 100\n1010 list Site visits\n", {Different}},
      {"81 dollars 585\n" + Car(), {Details}},
      // A car still bearing its default name has none.
      {D1 + Car("710 text \n"), {Details}},
      // An entered-zero claim makes up no amount.
      {"81 dollars zero\n", {}},
  };
  for (const Case& c : cases) {
    Validate(c.Return);
    EXPECT_EQ(Added(), c.Added) << c.Return;
  }
}

TEST_F(WorkExpenseRulesTest, MemoLinesAreTestedOneByOne) {
  Validate("1011 list Fine line|Bad ~ line|Also bad #\n");
  EXPECT_EQ(Added(), (Lines{"36|2901|26|V9     - Invalid Text field (D2 - WRE - Memo)",
                            "36|2901|26|V9     - Invalid Text field (D2 - WRE - Memo)"}));
  struct Memo {
    int List;
    int Rule;
    std::string Line;
  };
  const Memo memos[] = {
      {1010, 1, "2801|26|V9     - Invalid Text field (D1 - WRE - Memo)"},
      {1012, 57, "3001|26|V9     - Invalid Text field (D3 - WRE - Memo)"},
      {1013, 76, "3101|26|V9     - Invalid Text field (D4 - WRE - Memo)"},
      {1014, 99, "3201|26|V9     - Invalid Text field (D5 - WRE - Memo)"},
  };
  for (const Memo& m : memos) {
    Validate(std::to_string(m.List) + " list Bad ^ line\n");
    EXPECT_EQ(Rule(m.Rule), Lines{m.Line});
  }
}

TEST_F(WorkExpenseRulesTest, ExpenseRowSizesTextsAndCodes) {
  CheckEdges({
      {37, Row(449, "A||A||10"), Row(449, "AV||A||10"), "2901|647|" + std::string(TooLong) + " (D2 - WRE - Category)"},
      {38, Row(449, "O|" + std::string(40, 'o') + "|D||10"), Row(449, "O|" + std::string(41, 'o') + "|D||10"),
       "2901|647|" + std::string(TooLong) + " (D2 - WRE - Other Category)"},
      {41, Row(449, "A||A||99999"), Row(449, "A||A||100000"),
       "2901|647|" + std::string(TooLong) + " (D2 - WRE - Amount)"},
      {45, Row(449, "A||A|Diary, fares|10"), Row(449, "A||A|Diary + fares|10"),
       "2901|26|" + std::string(BadText) + " (D2 - WRE - Other Evidence)"},
      {46, Row(449, "A||A||10"), Row(449, "A||A||10.5"),
       "2901|305|" + std::string(BadDollars) + " (D2 - WRE - Amount)"},
      {47, Row(449, "V||D||10"), Row(449, "S||D||10"),
       "2901|323|V35    - D2 WRE Category must be one of [A, V, D, T, O, L, P] (D2 - WRE - Category)"},
      {60, Row(450, "C||DDDD||10"), Row(450, "C||DDDDD||10"),
       "3001|647|" + std::string(TooLong) + " (D3 - WRE - Evidence)"},
      {68, Row(450, "N||D||10"), Row(450, "T||D||10"),
       "3001|323|V35    - D3 WRE Category must be one of [D, L, S, C, N, P, O] (D3 - WRE - Category)"},
      {77, Row(564, std::string(20, 'c') + "|TAFE|F||D||10|"), Row(564, std::string(21, 'c') + "|TAFE|F||D||10|"),
       "3101|647|" + std::string(TooLong) + " (D4 - WRE - Course)"},
      {85, Row(564, "Accounting|St. Mary's|F||D||10|"), Row(564, "Accounting|St_Mary|F||D||10|"),
       "3101|26|" + std::string(BadText) + " (D4 - WRE - Institution)"},
      {91, Row(564, "Accounting|TAFE|B||D||10|"), Row(564, "Accounting|TAFE|D||D||10|"),
       "3101|323|V35    - D4 WRE Category must be one of [F, B, T, C, O] (D4 - WRE - Category)"},
      {102, Row(452, "T||999|D||10||"), Row(452, "T||1000|D||10||"),
       "3201|647|" + std::string(TooLong) + " (D5 - WRE - Business %)"},
      {111, Row(452, "U||50|D||10||"), Row(452, "K||50|D||10||"),
       "3201|323|V35    - D5 WRE Category must be one of [F, U, M, S, B, H, J, T, C, I, D, O, N, A, E, G, P] (D5 - "
       "WRE - Category)"},
      {112, Row(452, "T||5 0|D||10||"), Row(452, "T||50%|D||10||"),
       "3201|332|" + std::string(BadInteger) + " (D5 - WRE - Business %)"},
  });
}

// Each list's rows are walked whole: a trailing partial row is not tested.
TEST_F(WorkExpenseRulesTest, OnlyWholeRowsAreTested) {
  Validate("449 list |A||A||10||#\n");
  EXPECT_EQ(Fired(), (std::vector<int>{56}));
  Validate("449 list |A||A||10||#||||\n");
  EXPECT_EQ(Fired(), (std::vector<int>{42, 47, 56}));
}

TEST_F(WorkExpenseRulesTest, ExpenseDetailsRequired) {
  CheckEdges({
      {48, "83 dollars 10\n1011 list Fares\n" + Row(449, "A||A||10"), "83 dollars 10\n" + Row(449, "A||A||10"),
       "2901|1248|V182B  - Work related other travel expenses item details required (D2 - WRE)"},
      {48, "83 dollars 10\n1011 list Fares\n" + Row(449, "A||A||10"),
       "83 dollars 10\n1011 list Fares\n" + Row(449, "A||A||x"),
       "2901|1248|V182B  - Work related other travel expenses item details required (D2 - WRE)"},
      {69, "84 dollars 10\n1012 list Boots\n" + Row(450, "C||D||10"),
       "84 dollars 10\n1012 list Boots\n" + Row(450, "C||||10"),
       "3001|1249|V182C  - Work related uniforms, protective clothing, etc expenses items details required (D3 - "
       "WRE)"},
      {92, "86 dollars 10\n1013 list Course\n" + Row(564, "Accounting|TAFE|F||D||10|"),
       "86 dollars 10\n1013 list Course\n" + Row(564, "Accounting||F||D||10|"),
       "3101|1250|V182D  - Work related self-education expenses item details required (D4 - WRE)"},
      {113, "88 dollars 10\n1014 list Union\n" + Row(452, "T||50|D||10||"),
       "88 dollars 10\n" + Row(452, "T||50|D||10||"),
       "3201|1251|V182E  - Other work related expenses item details required (D5 - WRE)"},
      // Only the listed categories need their details.
      {113, "88 dollars 10\n" + Row(452, "K||50|D||10||"), "88 dollars 10\n" + Row(452, "J||50|D||10||"),
       "3201|1251|V182E  - Other work related expenses item details required (D5 - WRE)"},
  });
}

TEST_F(WorkExpenseRulesTest, EvidenceAndCategoryRules) {
  CheckEdges({
      {50, "56 dollars 10\n" + Row(449, "A||A||10"), "56 dollars zero\n" + Row(449, "A||A||10"),
       "2901|1318|V247B  - Maximum s82A reduction is $250 (D2 - WRE)"},
      {54, Row(449, "O||D||10"), Row(449, "O||C||10"),
       "2901|1265|V233   - Evidence information code required (D2 - WRE - Category = O   Evidence = C)"},
      {54, Row(449, "V||S||10"), Row(449, "V||||10"),
       "2901|1265|V233   - Evidence information code required (D2 - WRE - Category = V   Evidence = )"},
      {55, Row(449, "T||C||10"), Row(449, "T||||10"),
       "2901|1266|V236   - Evidence/calculation information code required (D2 - WRE)"},
      {73, Row(450, "L||C||10"), Row(450, "L||||10"),
       "3001|1267|V242   - Evidence/calculation information code required (D3 - WRE)"},
      {74, Row(450, "S||G||10"), Row(450, "S||C||10"),
       "3001|1268|V244   - Evidence information code required (D3 - WRE - Category = S   Evidence = C)"},
      {94, Row(564, "Accounting|TAFE|O||C||10|"), Row(564, "Accounting|TAFE|O||||10|"),
       "3101|1258|V221   - Self education expenses claimed and evidence/calculation code required (D4 - WRE)"},
      {115, "56 dollars 1\n" + Row(452, "M||50|D||10||"), "56 dollars -1\n" + Row(452, "M||50|D||10||"),
       "3201|1320|V230   - Overtime meals allowance missing (D5 - WRE)"},
      {118, Row(452, "F||50|C||10||"), Row(452, "G||50|C||10||"),
       "3201|1269|V248   - Other work expenses claimed and evidence/calculation code required (D5 - WRE - Category = "
       "G   Evidence = C)"},
      {119, Row(452, "H||50|C||10||"), Row(452, "H||50|||10||"),
       "3201|1271|V252   - Other work expenses claimed and evidence/calculation code required (D5 - WRE)"},
      {120, Row(452, "T||50|D||10||"), Row(452, "T||0|D||10||"),
       "3201|1326|V1543  - Missing business percentage claimed (D5 - WRE)"},
      {120, Row(452, "I||0|D||10||"), Row(452, "C|||D||10||"),
       "3201|1326|V1543  - Missing business percentage claimed (D5 - WRE)"},
  });
}

// The rules that judge the evidence letter by letter add one line per letter;
// the duplicate test runs letter by letter between the standard-set tests.
TEST_F(WorkExpenseRulesTest, ListEvidenceLetterByLetter) {
  constexpr char D2[] = "83 dollars 10\n1011 list Fares\n";
  Validate(D2 + Row(449, "O||AAX||10"));
  EXPECT_EQ(Count(52), 1);
  EXPECT_EQ(Count(53), 2);
  EXPECT_EQ(Added(), (Lines{
                         "53|2901|1261|V232B  - Check standard evidence/calculation codes (D2 - WRE - Evidence Code)",
                         "53|2901|1261|V232B  - Check standard evidence/calculation codes (D2 - WRE - Evidence Code)",
                         "52|2901|1261|V232B  - Check standard evidence/calculation codes",
                     }));
  Validate(D2 + Row(449, "O||xDx||10"));
  EXPECT_EQ(Fired(), (std::vector<int>{52, 53, 52, 53}));

  struct Case {
    std::string Return;
    int Rule;
    int Lines;
  };
  const Case cases[] = {
      {Row(449, "A||OTO||10"), 49, 3},
      {Row(449, "A||OTO|Fares|10"), 49, 0},
      {"56 dollars zero\n" + Row(449, "T||AA||10"), 51, 2},
      {"56 dollars 5\n" + Row(449, "T||AA||10"), 51, 0},
      {"56 dollars -5\n" + Row(449, "O||AA||10"), 51, 0},
      {Row(450, "C||DOT||10"), 70, 2},
      {Row(450, "C||DDGG||10"), 72, 4},
      {Row(564, "Accounting|TAFE|F||OT||10|"), 93, 2},
      {Row(564, "Accounting|TAFE|F||Dx||10|"), 95, 1},
      {Row(452, "T||50|TT||10||"), 114, 2},
      {Row(452, "T||50|TT||10||"), 117, 2},
      {Row(452, "T||50|D?||10||"), 116, 1},
  };
  for (const Case& c : cases) {
    Validate(c.Return);
    EXPECT_EQ(Count(c.Rule), c.Lines) << "rule " << c.Rule << ": " << c.Return;
  }
}

TEST_F(WorkExpenseRulesTest, EachItemAgainstTheTotalOfItsList) {
  const std::string Different = " and amount claimed on WRE schedule are different";
  struct Case {
    std::string Return;
    Lines Added;
  };
  const Case cases[] = {
      {"83 dollars 500\n", {"56|2901|1306|V172B  - Other work related travel expenses" + Different}},
      {"83 dollars 500\n1011 list Fares\n449 list |A||A||300||O||D||200\n", {}},
      {"84 dollars 150\n1012 list Boots\n450 list |C||D||149.5\n",
       {"67|3001|305|V23    - Invalid $ value (D3 - WRE - Amount)",
        "75|3001|1307|V172C  - Work related uniforms, protective clothing, etc expenses" + Different + " (D3 - WRE)"}},
      {"86 dollars 1000\n1013 list Course\n564 list |Accounting|TAFE|F||D||1250|\n1015 dollars 250\n", {}},
      {"86 dollars 1000\n1013 list Course\n564 list |Accounting|TAFE|F||D||1250|\n1015 dollars 249\n",
       {"97|3101|1321|V247A  - Check net deduction claimed (D4 - WRE)"}},
      {"86 dollars 749\n1013 list Course\n564 list |Accounting|TAFE|F||D||1000|\n1015 dollars 251\n",
       {"98|3101|1322|V247B  - Maximum s82A reduction is $250 (D4 - WRE - s82A reduction amount)"}},
      {"88 dollars 75\n1014 list Union\n452 list |T||50|D||70||\n",
       {"121|3201|1309|V172E  - Other work related expenses" + Different + " (D5 - WRE)"}},
  };
  for (const Case& c : cases) {
    Validate(c.Return);
    EXPECT_EQ(Added(), c.Added) << c.Return;
  }
}

}  // namespace

}  // namespace workexpenseworksheetrules_test
