// Income rules 1 to 113: occupation, salary and wages, tax withheld, totals,
// allowances, eligible termination payments, government payments, pensions,
// attributed personal services income, interest and dividends.
#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/validation/tests/incometest.h"

namespace incomeoccupationtodividends_test {

namespace {

// The table of termination payments keeps message numbers and texts in separate columns, and these
// three texts recur there. The code at the front is padded to seven characters before the hyphen,
// so the spaces count in the comparison. "[nnn]" is part of the expected text: no length is put in
// its place.
constexpr char TooLongText[] = "V7     - Maximum field length [nnn] exceeded";
constexpr char BadDollarsText[] = "V23    - Invalid $ value";
constexpr char BadCentsText[] = "V38    - Invalid $c value";

// The triples are rule, field and page. Rule and field numbers overlap, as in {67, 67, 901}, so
// the position decides what a number means. Dollar fields and cents fields have separate rules for
// size and for format, which gives the four tables.
TEST_F(IncomeRulesTest, FlatSizeAndFormatRulesTestTheirFields) {
  // These ten fields come back in the same order in the table of dollar formats, so the two can be
  // read side by side: field 56 has rule 25 for its size and rule 26 for its format.
  CheckEdges(FieldEdges(TFieldCheck::DollarSize, {{25, 56, 601},
                                                  {58, 61, 701},
                                                  {62, 65, 801},
                                                  {67, 67, 901},
                                                  {88, 386, 1101},
                                                  {95, 126, 1201},
                                                  {98, 73, 1301},
                                                  {104, 75, 1401},
                                                  {105, 76, 1401},
                                                  {106, 77, 1401}}));
  // The seven cents fields, again in the same order as in the format table further down. Field 72
  // is reported on page 501 by these rules, although rule 22, which checks its sum, leads to page
  // 4201.
  CheckEdges(FieldEdges(
      TFieldCheck::CentsSize,
      {{24, 55, 601}, {61, 64, 801}, {66, 66, 901}, {87, 385, 1101}, {93, 72, 501}, {97, 74, 1301}, {103, 78, 1401}}));
  CheckEdges(FieldEdges(TFieldCheck::DollarFormat, {{26, 56, 601},
                                                    {59, 61, 701},
                                                    {63, 65, 801},
                                                    {70, 67, 901},
                                                    {89, 386, 1101},
                                                    {96, 126, 1201},
                                                    {99, 73, 1301},
                                                    {107, 75, 1401},
                                                    {108, 76, 1401},
                                                    {109, 77, 1401}}));
  CheckEdges(FieldEdges(
      TFieldCheck::CentsFormat,
      {{27, 55, 601}, {64, 64, 801}, {71, 66, 901}, {90, 385, 1101}, {94, 72, 501}, {100, 74, 1301}, {110, 78, 1401}}));
}

// Validation itself changes field 38 from text to integer, and the later occupation rules work on
// the result. The three parts cover a text that is a number, a text that is not, and a field that
// was an integer from the start.
TEST_F(IncomeRulesTest, OccupationCodeBecomesAnIntegerField) {
  Validate("38 text 2345\n39 text Clerk\n394 dollars 100\n");
  EXPECT_EQ(FieldKind(38), fkInteger);
  // The digits survive the change of kind. With four of them, a description and an amount of
  // salary, rules 2, 4 and 5 find nothing to report.
  EXPECT_EQ(GetFieldVal(38, false), 2345);
  EXPECT_FALSE(Fires(2));
  EXPECT_FALSE(Fires(4));
  EXPECT_FALSE(Fires(5));

  // A fresh return makes sure that the integer kind seen next comes from this validation and not
  // from the one before.
  NewReturn();
  Validate("38 text 23x5\n39 text Clerk\n394 dollars 100\n");
  EXPECT_EQ(FieldKind(38), fkInteger);
  // A text that is no number leaves an empty integer field, not a zero and not the digits before
  // the letter. Rule 5 then treats the code as absent, though a description was given.
  EXPECT_TRUE(FieldEmpty(38));
  EXPECT_EQ(Rule(5), Lines{"501|333|V45A   - Occupation code and description absent (ABP)"});

  // An integer field is left as it is.
  NewReturn();
  Validate("38 integer 12345\n");
  EXPECT_EQ(GetFieldVal(38, false), 12345);
  // Five digits are one too many for the code; the value is reported but stays in the field, as
  // the line above shows.
  EXPECT_EQ(Rule(2), Lines{"501|647|V7     - Maximum field length [nnn] exceeded (ABO)"});
}

// Rules 5 and 6 look at the same facts from opposite sides: rule 5 reports salary without a full
// occupation, rule 6 an occupation without salary. A number in field 40 counts as a sign of salary
// for both, even with no amount in field 394, while an amount of 0.005 counts as none.
TEST_F(IncomeRulesTest, OccupationRules) {
  const std::string description44(44, 'a');
  const std::string description45 = description44 + "a";
  // A full occupation without salary, so on its own it already breaks rule 6; the passing sides
  // add the amount or the number that rule asks for.
  const std::string salary = "38 text 1234\n39 text Clerk\n";
  CheckEdges({
      {1, ("39 text " + description44), ("39 text " + description45),
       "501|647|V7     - Maximum field length [nnn] exceeded (ABP)"},
      {3, "39 text Clerk (retail)", "39 text Clerk #2",
       "501|26|V9     - Invalid restricted name text field in Occupation Description (ABP)"},
      {4, "38 integer 5", "38 integer -5", "501|332|V44    - Invalid integer field (ABO)"},
      {5, "394 dollars 100\n38 text 1234\n39 text Clerk", "394 dollars 100\n38 text 1234",
       "501|333|V45A   - Occupation code and description absent (ABP)"},
      {5, "394 dollars 0.005\n38 text 1234", "40 text 51824753556\n39 text Clerk",
       "501|333|V45A   - Occupation code and description absent (ABP)"},
      {6, (salary + "394 dollars 100"), (salary + ""),
       "501|884|V45B   - Check salary and wage occupation description or code (ABP)"},
      {6, (salary + "40 text 51824753556"), "38 text 1234",
       "501|884|V45B   - Check salary and wage occupation description or code (ABP)"},
  });
}

TEST_F(IncomeRulesTest, SalaryRowsAreTestedRowByRow) {
  // A row has six items: business number, payer, the whole-dollar amounts AQE, AED and AEF, and
  // AQB, which may have cents. The position of the faulty item therefore decides the rule:
  // 100000000 as third item breaks rule 9, as fourth rule 10. Spaces do not count toward the
  // length of the number, so "518 247 535 56" passes with its eleven digits and a twelfth digit
  // fails.
  CheckEdges({
      {7, "404 list 518 247 535 56|Payer|1000|||100", "404 list 518247535561|Payer|1000|||100",
       "501|647|V7     - Maximum field length [nnn] exceeded (GFA)"},
      {8, "404 list 51824753556|Payer|1000|||99999999.99", "404 list 51824753556|Payer|1000|||100000000",
       "501|647|V7     - Maximum field length [nnn] exceeded (AQB)"},
      {9, "404 list 51824753556|Payer|99999999|||", "404 list 51824753556|Payer|100000000|||",
       "501|647|V7     - Maximum field length [nnn] exceeded (AQE)"},
      {10, "404 list 51824753556|Payer||99999999||", "404 list 51824753556|Payer||100000000||",
       "501|647|V7     - Maximum field length [nnn] exceeded (AED)"},
      {11, "404 list 51824753556|Payer|||99999999|", "404 list 51824753556|Payer|||100000000|",
       "501|647|V7     - Maximum field length [nnn] exceeded (AEF)"},
      {12, "404 list 51824753556|Payer|5|||", "404 list 51824753556|Payer|5.5|||",
       "501|305|V23    - Invalid $ value (AQE)"},
      {13, "404 list 51824753556|Payer||5||", "404 list 51824753556|Payer||-5||",
       "501|305|V23    - Invalid $ value (AED)"},
      {14, "404 list 51824753556|Payer|||5|", "404 list 51824753556|Payer|||5x|",
       "501|305|V23    - Invalid $ value (AEF)"},
      {15, "404 list 51824753556|Payer||||0.01", "404 list 51824753556|Payer||||-0.01",
       "501|325|V38    - Invalid $c value (AQB)"},
      {16, "404 list    |Payer||||", "404 list 5182475355a|Payer||||", "501|332|V44    - Invalid integer field (GFA)"},
      {17, "404 list 51824753556|Payer|1000|||100", "404 list |Payer|||1|",
       "501|406|V88    - Payer ABN must be present (GFA)"},
      {18, "404 list 51824753556|Payer||||", "404 list 51824753557|Payer||||",
       "501|50|V1200  - Invalid ABN (GFA - 51824753557)"},
  });
}

TEST_F(IncomeRulesTest, SalaryRowWithoutBusinessNumber) {
  // Cut into sixes, the list gives a row without a number, a full row for "Payer 2" with a faulty
  // fifth item, and a third row that holds only "x".
  Validate("404 list |Payer|1000|||100|51824753556|Payer 2|1000||5x|100|x\n");
  EXPECT_EQ(Rule(17), Lines{"501|406|V88    - Payer ABN must be present (GFA)"});
  // The empty number breaks rule 18 besides rule 17, and nothing stands after the hyphen in the
  // brackets. If the lone "x" were taken as a row, it would add a second line here.
  EXPECT_EQ(Rule(18), Lines{"501|50|V1200  - Invalid ABN (GFA - )"});  // the partial row is not tested
  // The bad amount sits in the second row, so this line shows that the walk goes on after a row
  // with faults.
  EXPECT_EQ(Rule(14), Lines{"501|305|V23    - Invalid $ value (AEF)"});
}

TEST_F(IncomeRulesTest, TotalTaxWithheld) {
  struct Case {
    const char* Return;
    Lines Expected;
  };
  // The sum is compared with field 72, and the message shows both. In the last case 1 + 2 + 3 + 4
  // + 5 + 6 + 7 + 8.25 + 0.75 makes 37, so leaving out one item would give a line. A difference of
  // 0.5 is not always let through: 300 against items of 300.5 is reported, 0.5 against no items is
  // not.
  const Case cases[] = {
      {"41 cents 100.5\n44 cents 200\n72 cents 300.5", {}},
      {"41 cents 100.5\n44 cents 200\n72 cents 300",
       {"4201|1014|V87    - Total tax withheld incorrect (Total = 300   Items = 300.5)"}},
      {"72 cents 0.5", {}},
      {"72 cents 1", {"4201|1014|V87    - Total tax withheld incorrect (Total = 1   Items = 0)"}},
      // Entered zeros count as 0; every item of the sum counts.
      {"41 cents zero\n72 cents zero", {}},
      {"55 cents 1\n57 cents 2\n59 cents 3\n63 cents 4\n64 cents 5\n66 cents 6\n70 cents 7\n385 cents 8.25\n"
       "53 cents 0.75\n72 cents 37",
       {}},
  };
  for (const Case& c : cases) {
    // The cases fill different fields, and an amount left from the case before would enter the
    // next sum.
    NewReturn();
    Validate(c.Return);
    // Only rule 22 is looked at, so other rules may say what they like about withheld tax without
    // matching income.
    EXPECT_EQ(Rule(22), c.Expected) << c.Return;
  }
  CheckEdges({{19, "47 cents 10\n72 cents 10", "47 cents 10", "501|351|V49    - Check total tax withheld"}});
}

TEST_F(IncomeRulesTest, TotalIncomeAgainstTheIncomeLabels) {
  // Fields 56 and 73 make 500 + 250.5 = 750.5. The sum is not rounded before it is compared, so a
  // total of 750 is already reported.
  CheckEdges(
      {{23, "56 dollars 500\n73 dollars 250.5\n80 cents 750.5", "56 dollars 500\n73 dollars 250.5\n80 dollars 750",
        "401|1015|V95    - Taxable income must equal income less deductions (Calc = 750.5  Form = 750)"}});
}

// The limit is nearest((1000 - (total income - 27000) / 4) * 0.1): 775 with no
// income; with 1943 of fringe benefits (counted in the total income) 726.425,
// which rounds to 726.
TEST_F(IncomeRulesTest, SuperannuationOffsetLimit) {
  // Fringe benefits count from 1943 on: with 1942 the limit is the full 775. Rule 20 covers the
  // first situation and rule 21 the second, under the same message number but with different
  // texts. The second entry is about the letter in field 110: a small "s" does not bring the rule
  // into play, whereas "Sx" does.
  CheckEdges({
      {20, "110 text S\n126 dollars 1943\n109 dollars 726", "110 text S\n126 dollars 1943\n109 dollars 727",
       "4501|397|V78A   - Amount of superannuation contribution tax offset is incorrect"},
      {20, "110 text s\n126 dollars 1943\n109 dollars 727", "110 text Sx\n126 dollars 1943\n109 dollars 727",
       "4501|397|V78A   - Amount of superannuation contribution tax offset is incorrect"},
      {21, "110 text S\n126 dollars 1942\n109 dollars 775", "110 text S\n126 dollars 1942\n109 dollars 776",
       "4501|397|V78B   - Amount of superannuation contribution tax offset is incorrect"},
  });
}

TEST_F(IncomeRulesTest, WithheldAgainstIncomeAndOtherFlatRules) {
  // The limits differ in whether the edge itself is allowed. Withheld tax must stay below the
  // income in rules 28, 65 and 74, so 99.99 of 100 passes and 100 does not. Rule 102 wants less
  // than half of the interest and reports 50 of 100, while rules 91 and 113 accept exactly half
  // and report 50.01.
  CheckEdges({
      {28, "55 cents 99.99\n56 dollars 100", "55 cents 100\n56 dollars 100",
       "601|404|V86    - Check tips, director's fees tax withheld"},
      {65, "64 cents 99.99\n65 dollars 100", "64 cents 100\n65 dollars 100",
       "801|399|V80    - Check newstart, allowances or special benefits tax withheld"},
      {68, "68 text Y", "68 text YN", "901|647|V7     - Maximum field length [nnn] exceeded"},
      {69, "68 text Y", "68 text ~", "901|26|V9     - Invalid Text field"},
      {72, "67 dollars 100\n68 text Y", "67 dollars 100", "901|382|V67A   - Pension rebate indicator must be present"},
      {73, "68 text Y\n67 dollars 1", "68 text Y\n67 dollars zero",
       "901|383|V67B   - Total amount of pensions and allowances must be greater than zero"},
      {74, "66 cents 99.99\n67 dollars 100", "66 cents 100\n67 dollars 100",
       "901|400|V81    - Check pension tax withheld amounts"},
      {85, "92 dollars 100\n71 dollars 100", "92 dollars 100\n71 dollars 99",
       "3501|443|V110   - Check pension or annuity amount"},
      {86, "110 text A\n71 dollars 1000\n92 dollars 10\n109 dollars 148",
       "110 text A\n71 dollars 1000\n92 dollars 10\n109 dollars 149",
       "4503|574|V287   - Superannuation tax offset exceeds the maximum allowable"},
      {91, "385 cents 50\n386 dollars 100", "385 cents 50.01\n386 dollars 100",
       "1101|1057|V1398  - Tax withheld from attributed PSI incorrect"},
      {92, "386 dollars 100\n385 cents 0.01", "386 dollars 100",
       "1101|1063|V1399  - Tax withheld from attributed PSI incorrect"},
      {101, "89 dollars 10\n76 dollars 1", "89 dollars 10", "1301|416|V94    - Interest or dividend income absent"},
      {102, "73 dollars 100\n74 cents 49.99", "73 dollars 100\n74 cents 50",
       "1301|453|V118   - Check gross interest income"},
      {111, "76 dollars 1000\n77 dollars 530", "76 dollars 1000\n77 dollars 531",
       "1401|334|V46A   - Check franked amount and imputation credit amount"},
      {112, "76 dollars 1000\n77 dollars 1", "76 dollars 1000", "1401|335|V46B   - Check imputation credit amount"},
      {113, "75 dollars 100\n78 cents 50", "75 dollars 100\n78 cents 50.01", "1401|469|V127   - Check dividends"},
  });
}

// Rules 79 and 80 test the item's totals once for every row.
TEST_F(IncomeRulesTest, PensionRows) {
  // A row here has ten items, of which these rules use the first three: description, amount in
  // dollars and tax withheld in cents. The seven bars at the end stand for the unused items and
  // must be kept, since a shorter row would not be complete. An amount of 0.005 counts as nothing
  // for rules 81 and 84.
  CheckEdges({
      {75, ("408 list " + std::string(36, 'P') + "|100|0|||||||"),
       ("408 list " + std::string(37, 'P') + "|100|0|||||||"), "1001|647|V7     - Maximum field length [nnn] exceeded"},
      {76, "408 list P|100|99999999.99|||||||", "408 list P|100|100000000|||||||",
       "1001|647|V7     - Maximum field length [nnn] exceeded"},
      {77, "408 list P|99999999|0|||||||", "408 list P|100000000|0|||||||",
       "1001|647|V7     - Maximum field length [nnn] exceeded"},
      {78, "408 list Pension (other)|100|0|||||||", "408 list Pension {other}|100|0|||||||",
       "1001|26|V9     - Invalid Text field"},
      {79, "408 list P|100|0|||||||\n71 dollars 5", "408 list P|100|0|||||||\n71 dollars -5",
       "1001|305|V23    - Invalid $ value"},
      {80, "408 list P|100|0|||||||\n70 cents 5", "408 list P|100|0|||||||\n70 cents -5",
       "1001|325|V38    - Invalid $c value"},
      {81, "408 list Pension|0.01|0|||||||", "408 list Pension|0.005|0|||||||",
       "1001|354|V52A   - Check other Australian pensions or annuity incomes"},
      {82, "408 list Pension|100|0|||||||", "408 list |100|0|||||||",
       "1001|355|V52B   - Check description of other Australian pensions or annuities"},
      {83, "408 list P|100|99.99|||||||", "408 list P|100|100|||||||",
       "1001|356|V52C   - Check other Australian pensions or annuities tax withheld and income"},
      {84, "109 dollars 10\n110 text C\n408 list P|0.005|0|||||||", "109 dollars 10\n110 text A\n408 list P|0|0|||||||",
       "1001|456|V121   - Check other Australian pension or annuity income amount"},
  });
  Validate("71 dollars -5\n408 list P|100|0||||||||Q|200|0||||||||R\n");
  // The list holds two full rows and the start of a third, "R". The single bad total in field 71
  // is reported twice, so the unfinished row does not count.
  EXPECT_EQ(Rule(79).size(), 2u);
}

// Rules run in the order of their numbers; a return with faults all through
// the flat rules adds them in that order.
TEST_F(IncomeRulesTest, FlatRulesRunInOrder) {
  // Most of the faults are pairs that do not fit: tax of 5 on income of 5 breaks rule 28, 9
  // withheld from interest of 10 rule 102, and 6 from dividends of 10 rule 113. The -5 in field 61
  // breaks two rules, 59 for its format and 60 because there are no payments to match it.
  Validate(
      "39 text a#\n55 cents 5\n56 dollars 5\n67 dollars 5\n72 cents 1\n61 dollars -5\n92 dollars 10\n"
      "126 dollars -1\n73 dollars 10\n74 cents 9\n75 dollars 10\n78 cents 6\n386 dollars 10\n");
  // Both ends of the range belong to it, as rule 113 in the result shows.
  EXPECT_EQ(Fired(1, 113), (std::vector<int>{3, 6, 22, 23, 28, 59, 60, 72, 85, 92, 96, 102, 113}));
}

// --- Eligible termination payments -------------------------------------------------------

// One payment that passes every rule, with changes after it.
std::string Payment(const std::string& changes = "", int instance = 1) {
  // The changes stand after the standard lines and so override them, and they need no line break
  // at the end. The standard lines satisfy the rules for required fields, 35 to 39, and the 1000
  // in field 721 satisfies rule 49. Lines for the return itself can be added after the closing
  // "end".
  return "worksheet 2 " + std::to_string(instance) +
         "\n710 text Redundancy\n713 text 15/08/2000\n715 check\n719 integer 100\n720 integer 200\n730 check\n"
         "721 dollars 1000\n" +
         changes + "\nend\n";
}

TEST_F(IncomeRulesTest, TerminationPaymentRules) {
  const std::string name47(47, 'n');
  // An entry has the rule, the passing and the failing change, the message number and the text;
  // the page is common to them. Rule 34 is missing because its message has no text, and
  // DefaultPaymentNameCountsAsEmpty tests it. Several entries must first undo a standard line:
  // rule 49 sets field 721 to 0 before it can show that 0.01 in field 714 is enough and 0.005 is
  // not.
  const std::vector<TChangeEdge> edges = {
      {29, "710 text " + name47, "710 text " + name47 + "n", 647, TooLongText},
      {30, "719 integer 99999", "719 integer 100000", 647, TooLongText},
      {31, "720 integer 9999", "720 integer 10000", 647, TooLongText},
      {32, "714 cents 99999999.99", "714 cents 100000000", 647, TooLongText},
      {33, "729 dollars 99999999", "729 dollars 100000000", 647, TooLongText},
      {35, "730 uncheck\n731 check\n717 check", "730 uncheck", 238, "V17    - Mandatory field not present or complete"},
      {36, "713 text 1/1/2001", "713 text   /  /    ", 238, "V17    - Date ETP was paid is missing from ETP schedule"},
      {37, "715 uncheck\n718 check", "715 uncheck", 238, "V17    - Type of ETP missing from ETP schedule"},
      {38, "719 integer zero", "719 integer 0", 238, "V17    - Mandatory field not present or complete"},
      {39, "720 integer 1", "720 integer 0", 238, "V17    - Mandatory field not present or complete"},
      {40, "721 dollars 5", "721 dollars -5", 305, BadDollarsText},
      {41, "722 dollars 5", "722 dollars -5", 305, BadDollarsText},
      {42, "723 dollars 5", "723 dollars -5", 305, BadDollarsText},
      {43, "724 dollars 5", "724 dollars -5", 305, BadDollarsText},
      {44, "729 dollars 5", "729 dollars -5", 305, BadDollarsText},
      {45, "725 dollars 5", "725 dollars -5", 305, BadDollarsText},
      {46, "726 dollars 5", "726 dollars -5", 305, BadDollarsText},
      {47, "727 dollars 5", "727 dollars -5", 305, BadDollarsText},
      {48, "728 dollars 5", "728 dollars -5", 305, BadDollarsText},
      {49, "721 dollars 0\n714 cents 0.01", "721 dollars 0\n714 cents 0.005", 306,
       "V24    - ETP TIDs or amount retained not present"},
      {50, "711 check\n712 check\n721 dollars 5", "711 check\n712 check\n728 dollars 5", 312,
       "V27    - Amount retained entered which is not required for death benefits paid to a dependent of the deceased"},
      {51, "714 cents 5", "714 cents -5", 325, BadCentsText},
      {52, "719 integer 5", "719 integer -5", 332, "V44    - Invalid integer field"},
      {53, "720 integer 5", "720 integer -5", 332, "V44    - Invalid integer field"},
      {54, "710 text Smith-Jones", "710 text Smith - Jones", 487,
       "V139   - Name field must not have space hyphen space combinations"},
      {55, "719 integer 35000", "719 integer 35001", 246, "V156   - Check eligible service period before 1/7/83"},
      {56, "720 integer 6576", "720 integer 6577", 279, "V157   - Check eligible service period after 30/6/83"},
      {57, "730 uncheck\n731 check\n717 check", "730 uncheck\n731 check\n715 check", 1134,
       "V1578  - Superannuation payer death benefit code incorrect"},
  };
  // The function wraps both sides of an entry in a complete payment, so a rule has only the change
  // to react to.
  CheckChanges(edges, 701, [](const std::string& changes) { return Payment(changes); });
  NewReturn();
  Validate(Payment());
  // This confirms that the standard payment breaks none of these rules itself.
  EXPECT_EQ(Fired(29, 60), std::vector<int>{});  // E counts neither 721 nor 714
}

TEST_F(IncomeRulesTest, TerminationPaymentRulesRunForEveryInstance) {
  // Only the first payment has amounts that are too large, in two fields; both payments have a
  // name with a spaced hyphen.
  Validate(Payment("710 text A - B\n722 dollars 100000000\n727 dollars 100000000") + Payment("710 text C - D", 2));
  // Two equal lines are expected, one from each payment. They do not say which payment they belong
  // to.
  EXPECT_EQ(Rule(54), (Lines{RuleLine(701, 487, "V139   - Name field must not have space hyphen space combinations"),
                             RuleLine(701, 487, "V139   - Name field must not have space hyphen space combinations")}));
  // Both lines come from the first payment: rule 33 covers several amounts and adds a line for
  // each one that is too large, here fields 722 and 727.
  EXPECT_EQ(Rule(33), (Lines{RuleLine(701, 647, TooLongText), RuleLine(701, 647, TooLongText)}));
  // The last instance stays in the current-record area.
  EXPECT_EQ(GetFieldStr(710), "C - D");
}

// A name that begins "Worksheet No" counts as empty: the walk empties it in
// the current-record area and the instance's record keeps it.
TEST_F(IncomeRulesTest, DefaultPaymentNameCountsAsEmpty) {
  // With these 40 characters the name has 56, above the limit of 47. It also contains "#" and a
  // spaced hyphen, so rules 29, 34 and 54 would have something to report if it were read as an
  // ordinary name.
  const std::string longTail(40, 'x');
  Validate(Payment("710 text Worksheet No - #" + longTail));
  EXPECT_FALSE(Fires(29));
  EXPECT_FALSE(Fires(34));
  EXPECT_FALSE(Fires(54));
  EXPECT_TRUE(FieldEmpty(710));

  NewReturn();
  // The beginning is compared with regard to capitals: a small "n" in "no" makes it an ordinary
  // name, and the three rules that were quiet above now report it.
  Validate(Payment("710 text Worksheet no - #" + longTail));
  EXPECT_TRUE(Fires(29));
  EXPECT_EQ(Rule(34), Lines{"701|26|Res ID: 15291  ScreenID: 701"});
  EXPECT_TRUE(Fires(54));

  // An instance saved without a name gets the default one.
  NewReturn();
  Validate(Payment("710 text "));
  // An empty name breaks no rule, so leaving it out is not a fault.
  EXPECT_EQ(Fired(29, 60), std::vector<int>{});
}

// E adds, for each instance, whole(725 x 0.05) + whole(726 x 0.05) + 727 + 728.
TEST_F(IncomeRulesTest, TotalOfTerminationPayments) {
  // Each payment gives 1000 x 0.05 + 500 = 550, so two make 1100, and a total that is 1 lower is
  // reported.
  const std::string twoPayments =
      Payment("725 dollars 1000\n727 dollars 500") + Payment("725 dollars 1000\n727 dollars 500", 2);
  // The products are cut to whole dollars one by one: 50.5 becomes 50 and 51.5 becomes 51, and
  // with the 0.5 of field 728 the sum is 101.5. Rounding half to even would make it 50 + 52 + 0.5
  // = 102.5, the very total that has to fail.
  const std::string wholes = Payment("725 dollars 1010\n726 dollars 1030\n728 dollars 0.5");
  // The entry with an empty passing side shows that the rule also runs without a payment: the sum
  // is then 0, and a total of 5 does not match it.
  CheckEdges({
      {60, (twoPayments + "61 dollars 1100"), (twoPayments + "61 dollars 1099"), "701|495|V146   - Check total ETPs"},
      {60, "", "61 dollars 5", "701|495|V146   - Check total ETPs"},
      {60, (wholes + "61 cents 101.5"), (wholes + "61 cents 102.5"), "701|495|V146   - Check total ETPs"},
  });
}

}  // namespace

}  // namespace incomeoccupationtodividends_test
