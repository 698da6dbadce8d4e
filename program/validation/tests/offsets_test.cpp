// The tax offset rules, each at its edge on a return whose total of tax
// offsets is keyed as 0.
#include <gtest/gtest.h>

#include <vector>

#include "program/validation/tests/sectionrules.h"

namespace offsets_test {

namespace {

// A script line sets one field: its number, the kind of value and the value. The scripts of a
// table row are independent, so the rejected one repeats what it needs: rule 26 accepts 109 at 1
// with S in 110 and rejects 109 at 1 alone, which a leftover S would have let through. Some rules
// also read fields that the medicare tests set: rule 15 looks at 113 and 114, rule 42 at 120. The
// setup keys 112 and nothing else, so 120 is unanswered unless a script checks it.
class TaxOffsetRulesTest : public SectionRulesTest {
 protected:
  // The word zero matters. Rule 80 accepts 112 dollars zero and rejects 112 dollars 0, so the
  // digit leaves the field as if it had not been filled in, while the word keys a real zero. With
  // the digit, this setup would bring rule 80's message into runs that do not key 112 themselves,
  // and the tests that expect an empty or exact result would fail. A script that needs another
  // total sets 112 again, as the rows for rule 11 do.
  TaxOffsetRulesTest() : SectionRulesTest("offsets", "112 dollars zero\n") {}
};

// Passes no setup script, so 112 is untouched when the rules run. Validate and Added work as in
// TaxOffsetRulesTest; the starting return is the difference between the two fixtures.
class NewReturnTaxOffsetsTest : public SectionRulesTest {
 protected:
  NewReturnTaxOffsetsTest() : SectionRulesTest("offsets") {}
};

// An untouched return must stay quiet for the rules that tie fields together. Rule 26 asks for a
// code in 110 once 109 has an amount, and rule 27 asks for the amount once there is a code; with
// both empty, neither applies. Lower bounds work the same way: rule 7 rejects 99 dollars zero as
// outside 1 to 1637 but must let a 99 pass that was never keyed. A new rule that fires on absent
// fields would show up here as a second line.
TEST_F(NewReturnTaxOffsetsTest, AddsOnlyTheMissingTotal) {
  // The empty script leaves the return as the fixture made it, which without a setup is a new
  // return.
  Validate("");
  // The entry opens with rule number 80, which the table gives as a separate value. 4201 is shared
  // by the rules on the total, 11 and 79 to 81, and 238 goes with the V17 text here as it does in
  // the medicare tests. Renumbering the rules would change the 80 and so break this line together
  // with the table.
  EXPECT_EQ(Added(), Lines{"80|4201|238|V17    - Mandatory field not present or complete"});
}

// Zero is a valid answer for the total. Rule 80 wants the field filled in, not positive, and rule
// 11 compares the total with the sum of the items, here 0 with 0. Some amounts do have to be
// positive, but on a condition: rule 78 rejects 223 at zero when 224 holds I, and rule 14 rejects
// 99 at zero when 100 holds C. Neither code is set here.
TEST_F(TaxOffsetRulesTest, TotalKeyedAsZeroAddsNothing) {
  Validate("");
  // This also vouches for the table's starting point: if the setup alone fired a rule, an accepted
  // script for that rule could fail although its own values were right.
  EXPECT_EQ(Added(), Lines{});
}

// Rule 9's limit rounds halves to even; rule 11 adds the ten items; the
// policy rules run on each whole row of four, and rule 47 reads what the
// walk found (nothing when there is no list, and nothing of an earlier run).
TEST_F(TaxOffsetRulesTest, EachRuleAtItsEdge) {
  // The rows for rule 9 fit a limit of 1637 less a quarter of what 97 plus 273 has over 282: at
  // 400 that is 1637 - 29.5 = 1607.5, rounded to 1608, so 1609 fails; at 284 it is 1636.5, rounded
  // to 1636, so 1637 fails. Rule 29 allows a tenth of 108 up to 100: 815 gives 81.5, rounded to
  // 82, but 805 gives 80.5, rounded to 80, so 81 fails. Rule 46 adds 126 and 96: with cover A,
  // 1943 + 11863 = 13806 passes and 13807 fails.
  CheckEdges({
      {1, "99 dollars 9999", "99 dollars 10000", "4301|647|V7     - Maximum field length [nnn] exceeded"},
      {2, "100 text H", "100 text HH", "4301|647|V7     - Maximum field length [nnn] exceeded"},
      {3, "97 dollars 99999999", "97 dollars 100000000", "4301|647|V7     - Maximum field length [nnn] exceeded"},
      {4, "100 text H", "100 text ~", "4301|26|V9     - Invalid Text field"},
      {5, "99 dollars 5", "99 dollars -5", "4301|305|V23    - Invalid $ value"},
      {6, "97 dollars 5", "97 dollars -5", "4301|305|V23    - Invalid $ value"},
      {7, "99 dollars 1637", "99 dollars 1638",
       "4301|323|V35    - If Item T1 offset exists it must be between 1 and 1637 inclusive (T1 - Amount)"},
      {7, "99 dollars 1", "99 dollars zero",
       "4301|323|V35    - If Item T1 offset exists it must be between 1 and 1637 inclusive (T1 - Amount)"},
      {7, "99 dollars 1", "99 dollars 0.999",
       "4301|323|V35    - If Item T1 offset exists it must be between 1 and 1637 inclusive (T1 - Amount)"},
      {8, "100 text C", "100 text c", "4301|323|V35    - Value (s) must be [x, x, ..] (T1 - Action Code)"},
      {8, "100 text H", "100 text X", "4301|323|V35    - Value (s) must be [x, x, ..] (T1 - Action Code)"},
      {9, "100 text H\n97 dollars 0\n273 dollars 400\n99 dollars 1608",
       "100 text H\n97 dollars 0\n273 dollars 400\n99 dollars 1609",
       "4301|418|V96A   - Check spouse rebate and dependents claim type code"},
      {9, "100 text H\n273 dollars 282\n99 dollars 1637", "100 text H\n273 dollars 284\n99 dollars 1637",
       "4301|418|V96A   - Check spouse rebate and dependents claim type code"},
      {9, "100 text C\n273 dollars 400\n99 dollars 1609",
       "100 text H\n97 dollars 300\n273 dollars 100\n99 dollars 1609",
       "4301|418|V96A   - Check spouse rebate and dependents claim type code"},
      {10, "99 dollars 1365", "99 dollars 1366",
       "4301|419|V96B   - Check spouse rebate and dependents claim type code"},
      {10, "273 dollars 283\n99 dollars 1366", "273 dollars 282\n99 dollars 1366",
       "4301|419|V96B   - Check spouse rebate and dependents claim type code"},
      {11, "99 dollars 100\n109 dollars 50\n112 dollars 150", "99 dollars 100\n109 dollars 50\n112 cents 150.5",
       "4201|423|V99    - Total tax offsets incorrect (Total = 150.5   Items = 150)"},
      {11, "112 cents 0.5", "112 cents 1", "4201|423|V99    - Total tax offsets incorrect (Total = 1   Items = 0)"},
      {11,
       "99 dollars 1\n109 dollars 2\n106 dollars 3\n219 dollars 4\n220 dollars 5\n221 dollars 6\n222 dollars 7\n887 "
       "dollars 8\n955 dollars 9\n223 dollars 10\n112 dollars 55",
       "99 dollars 1\n109 dollars 2\n106 dollars 3\n219 dollars 4\n220 dollars 5\n221 dollars 6\n222 dollars 7\n887 "
       "dollars 8\n955 dollars 9\n223 dollars 10\n112 dollars 56",
       "4201|423|V99    - Total tax offsets incorrect (Total = 56   Items = 55)"},
      {12, "99 dollars 100\n100 text C\n273 dollars 5\n266 check", "99 dollars 100\n100 text C\n273 dollars 5",
       "4301|434|V108A  - Spouse's 2000-2001 separate net income required"},
      {12, "99 dollars 100\n100 text H", "99 dollars 100\n100 text C\n267 check",
       "4301|434|V108A  - Spouse's 2000-2001 separate net income required"},
      {13, "99 dollars 1365", "99 dollars 1366", "4301|898|V136C  - Check spouse claim type code"},
      {14, "100 text C\n99 dollars 1", "100 text C\n99 dollars zero",
       "4301|541|V171   - Amount of spouse, housekeeper or child-housekeeper tax offset must be greater than zero"},
      {14, "99 dollars -1", "100 text C\n99 dollars -1",
       "4301|541|V171   - Amount of spouse, housekeeper or child-housekeeper tax offset must be greater than zero"},
      {15, "114 integer 366\n99 dollars 1366\n96 dollars 13808", "114 integer 365\n99 dollars 1366\n96 dollars 13808",
       "5901|924|V191   - Number of dependent children and students required"},
      {15, "114 integer 365\n99 dollars 1366\n96 dollars 27501", "114 integer 365\n99 dollars 1366\n96 dollars 27500",
       "5901|924|V191   - Number of dependent children and students required"},
      {15, "114 integer 365\n99 dollars 1366\n96 dollars 13807",
       "114 integer 1\n99 dollars 1366\n96 dollars 13808\n113 dollars 0.5",
       "5901|924|V191   - Number of dependent children and students required"},
      {15, "114 integer 365\n99 dollars 1366\n96 dollars 13808\n113 integer 1",
       "114 integer 365\n99 dollars 1366\n96 dollars 13808\n100 text H",
       "5901|924|V191   - Number of dependent children and students required"},
      {15, "114 integer 365\n99 dollars 1366\n96 dollars 13808\n67 dollars 1",
       "114 integer 365\n99 dollars 1366\n96 dollars 13808\n103 text",
       "5901|924|V191   - Number of dependent children and students required"},
      {16, "103 text A", "103 text AB", "4401|647|V7     - Maximum field length [nnn] exceeded"},
      {17, "103 text A", "103 text `", "4401|26|V9     - Invalid Text field"},
      {18, "103 text B\n270 dollars 1", "103 text E",
       "4401|883|V30    - Taxable income of spouse must be present for claim of low income aged persons rebate"},
      {18, "103 text A", "103 text C",
       "4401|883|V30    - Taxable income of spouse must be present for claim of low income aged persons rebate"},
      {19, "103 text E", "103 text F",
       "4401|323|V35    - Low income aged person action code must be one of [A, B, C, D, E] (T2 - Action Code)"},
      {19, "103 text A", "103 text a",
       "4401|323|V35    - Low income aged person action code must be one of [A, B, C, D, E] (T2 - Action Code)"},
      {20, "109 dollars 99999", "109 dollars 100000", "4501|647|V7     - Maximum field length [nnn] exceeded"},
      {21, "110 text S", "110 text SS", "4501|647|V7     - Maximum field length [nnn] exceeded"},
      {22, "108 dollars 999999", "108 dollars 1000000", "4501|647|V7     - Maximum field length [nnn] exceeded"},
      {23, "110 text S", "110 text ^", "4501|26|V9     - Invalid Text field"},
      {24, "109 dollars 5", "109 dollars -5", "4501|305|V23    - Invalid $ value"},
      {25, "108 dollars 5", "108 dollars -5", "4501|305|V23    - Invalid $ value"},
      {26, "109 dollars 1\n110 text S", "109 dollars 1", "4501|315|V31A   - Superannuation tax offset code absent"},
      {26, "109 dollars zero", "109 dollars 0.006", "4501|315|V31A   - Superannuation tax offset code absent"},
      {27, "110 text S\n109 dollars 1", "110 text S\n109 dollars zero",
       "4501|316|V31B   - Superannuation tax offset amount must be greater than zero"},
      {28, "110 text C", "110 text B",
       "4501|323|V35    - Superannuation tax offset action code must be one of [S, A, C] (T3 - Action Code)"},
      {29, "110 text S\n108 dollars 800\n109 dollars 80", "110 text S\n108 dollars 800\n109 dollars 81",
       "4501|409|V90    - Superannuation contribution tax offset either exceeds 10% of superannuation contributions or "
       "the $100 limit"},
      {29, "110 text S\n108 dollars 2000\n109 dollars 100", "110 text S\n108 dollars 2000\n109 dollars 101",
       "4501|409|V90    - Superannuation contribution tax offset either exceeds 10% of superannuation contributions or "
       "the $100 limit"},
      {29, "110 text S\n108 dollars 815\n109 dollars 82", "110 text S\n108 dollars 805\n109 dollars 81",
       "4501|409|V90    - Superannuation contribution tax offset either exceeds 10% of superannuation contributions or "
       "the $100 limit"},
      {29, "110 text A\n108 dollars 800\n109 dollars 81", "110 text S\n108 dollars 800\n109 dollars 80.5",
       "4501|409|V90    - Superannuation contribution tax offset either exceeds 10% of superannuation contributions or "
       "the $100 limit"},
      {30, "110 text A\n109 dollars 50\n108 dollars zero", "110 text C\n109 dollars 50\n108 dollars zero",
       "4501|455|V120   - Contributions paid absent"},
      {30, "110 text C\n109 dollars 50", "110 text C\n109 dollars 50\n108 dollars -1",
       "4501|455|V120   - Contributions paid absent"},
      {31, "106 dollars 9999", "106 dollars 10000", "4601|647|V7     - Maximum field length [nnn] exceeded"},
      {32, "106 dollars 5", "106 dollars -5", "4601|305|V23    - Invalid $ value"},
      {33, "106 dollars 100\n910 text HCF\n911 text 123\n912 text H", "106 dollars 100\n910 text HCF\n911 text 123",
       "6001|586|V414   - Full name of health fund and policy number and cover type required"},
      {33, "106 dollars zero\n910 text HCF", "106 dollars 1\n911 text 123\n912 text H",
       "6001|586|V414   - Full name of health fund and policy number and cover type required"},
      {34, "973 list  HCF |123|H|", "973 list HCFX|123|H|", "6001|647|V7     - Maximum field length [nnn] exceeded"},
      {35, "973 list HCF|123456789012345|H|", "973 list HCF|1234567890123456|H|",
       "6001|647|V7     - Maximum field length [nnn] exceeded"},
      {36, "973 list HCF|123| H |", "973 list HCF|123|HH|", "6001|647|V7     - Maximum field length [nnn] exceeded"},
      {37, "973 list HCF|123|H|", "973 list HC~|123|H|", "6001|26|V9     - Invalid Text field"},
      {38, "973 list HCF|123|H|", "973 list HCF|12~|H|", "6001|26|V9     - Invalid Text field"},
      {39, "973 list HCF|123|H|", "973 list HCF|123|~|", "6001|26|V9     - Invalid Text field"},
      {40, "973 list HCF|123|C|", "973 list HCF|123|B|",
       "6001|323|V35    - Hospital cover code must be one of [A, H, C] (T4 - Health Insurance Type)"},
      {40, "973 list HCF|123|A|", "973 list HCF|123| |",
       "6001|323|V35    - Hospital cover code must be one of [A, H, C] (T4 - Health Insurance Type)"},
      {41, "106 dollars 100\n973 list HCF|123|H|", "106 dollars 100\n973 list HCF||H|",
       "4601|586|V414   - Full name of health fund and policy number and cover type required"},
      {41, "973 list HCF|123||", "106 dollars 100\n973 list HCF|123||",
       "4601|586|V414   - Full name of health fund and policy number and cover type required"},
      {42, "120 check\n973 list HCF|123|H|", "120 check\n973 list HCF||H|",
       "6001|23|V117F  - Enter health fund ID, membership number and cover code."},
      {43, "973 list  | |  |x", "973 list HCF| |H|", "6001|27|V117I  - Health fund membership details are incomplete"},
      {43, "973 list HCF|1|H|", "973 list  |1| |", "6001|27|V117I  - Health fund membership details are incomplete"},
      {44, "973 list OTH|123|H|Other Fund", "973 list OTH|123|H| ", "6001|31|V117J  - Details of health fund required"},
      {45, "973 list OTH|123|H|x", "973 list oth|123|H|x", "6001|326|V334   - Check health fund ID code"},
      {46, "262 text Jones\n120 check\n126 dollars 1943\n96 dollars 11864\n973 list HCF|123|H|",
       "262 text Jones\n120 check\n126 dollars 1943\n96 dollars 11864\n973 list HCF|123|A|",
       "4601|1106|V408B  - Number of days not liable for surcharge or spouse income details missing"},
      {46, "262 text Jones\n120 check\n126 dollars 1943\n96 dollars 11863\n973 list HCF|123|A|",
       "266 check\n120 check\n126 dollars 1943\n96 dollars 11864\n117 integer 30\n973 list HCF|123|A|",
       "4601|1106|V408B  - Number of days not liable for surcharge or spouse income details missing"},
      {47, "120 check\n973 list HCF|1|A||HCF|2|H|", "120 check\n973 list HCF|1|A||HCF|2|A|",
       "6001|338|V350   - Private patient hospital cover code incorrect"},
      {47, "973 list HCF|1|A|", "120 check", "6001|338|V350   - Private patient hospital cover code incorrect"},
      {47, "120 check\n973 list HCF|1|C|", "120 check\n973 list HCF|1|A||HCF|2|H",
       "6001|338|V350   - Private patient hospital cover code incorrect"},
      {48, "219 dollars 999", "219 dollars 1000", "4701|647|V7     - Maximum field length [nnn] exceeded"},
      {49, "218 dollars 999999", "218 dollars 1000000", "4701|647|V7     - Maximum field length [nnn] exceeded"},
      {50, "219 dollars 5", "219 dollars -5", "4701|305|V23    - Invalid $ value"},
      {51, "218 dollars 5", "218 dollars -5", "4701|305|V23    - Invalid $ value"},
      {52, "219 dollars 540", "219 dollars 541",
       "4701|323|V35    - If superannuation contributions on behalf of spouse exists it must be between 1 and 540 "
       "inclusive (T5 - Amount)"},
      {52, "219 dollars 1", "219 dollars zero",
       "4701|323|V35    - If superannuation contributions on behalf of spouse exists it must be between 1 and 540 "
       "inclusive (T5 - Amount)"},
      {53, "218 dollars 1\n219 dollars 1", "218 dollars 1\n219 dollars zero",
       "4701|918|V183A  - Superannuation contributions on behalf of your spouse rebate absent"},
      {54, "219 dollars 1\n218 dollars 1", "219 dollars 1\n218 dollars zero",
       "4701|919|V183B  - Contributions paid must be present"},
      {55, "220 dollars 9999", "220 dollars 10000", "4801|647|V7     - Maximum field length [nnn] exceeded"},
      {56, "220 dollars 5", "220 dollars -5", "4801|305|V23    - Invalid $ value"},
      {57, "221 dollars 99999", "221 dollars 100000", "4901|647|V7     - Maximum field length [nnn] exceeded"},
      {58, "221 dollars 5", "221 dollars -5", "4901|305|V23    - Invalid $ value"},
      {59, "222 dollars 9999", "222 dollars 10000", "5001|647|V7     - Maximum field length [nnn] exceeded"},
      {60, "222 dollars 5", "222 dollars -5", "5001|305|V23    - Invalid $ value"},
      {61, "887 dollars 9999", "887 dollars 10000", "5101|647|V7     - Maximum field length [nnn] exceeded"},
      {62, "884 text W", "884 text WW", "5101|647|V7     - Maximum field length [nnn] exceeded"},
      {63, "955 dollars 99999", "955 dollars 100000", "5101|647|V7     - Maximum field length [nnn] exceeded"},
      {64, "884 text W", "884 text }", "5101|26|V9     - Invalid Text field"},
      {65, "887 dollars 5", "887 dollars -5", "5101|305|V23    - Invalid $ value"},
      {66, "955 dollars 5", "955 dollars -5", "5101|305|V23    - Invalid $ value"},
      {67, "887 dollars 3000", "887 dollars 3001",
       "5101|323|V35    - If Landcare and water facility tax offset exists it must be between 1 and 3000 for current "
       "year inclusive or 1 and 8600 for prior years inclusive (T9 - Label M - Amount)"},
      {68, "884 text W", "884 text w",
       "5101|323|V35    - Landcare and water facility tax offset action code must be one of [C, W, B] or space (T9 - "
       "Action Code)"},
      {69, "955 dollars 8600", "955 dollars 8601",
       "5101|323|V35    - If Landcare and water facility tax offset exists it must be between 1 and 3000 for current "
       "year inclusive or 1 and 8600 for prior years inclusive (T9 - Label T - Amount)"},
      {70, "887 dollars 1\n884 text B", "887 dollars 1",
       "5101|352|V433A  - Landcare and water facility tax offset action code required"},
      {71, "884 text B\n887 dollars 1", "884 text B\n887 dollars zero",
       "5101|353|V433B  - Landcare and water facility tax offset amount required"},
      {72, "887 dollars 1500\n884 text W", "887 dollars 1501\n884 text W",
       "5101|371|V483   - Check landcare and water facility rebate amount and action code"},
      {72, "887 dollars 1501\n884 text B", "887 dollars 1501",
       "5101|371|V483   - Check landcare and water facility rebate amount and action code"},
      {73, "223 dollars 99999", "223 dollars 100000", "5201|647|V7     - Maximum field length [nnn] exceeded"},
      {74, "224 text I", "224 text II", "5201|647|V7     - Maximum field length [nnn] exceeded"},
      {75, "224 text I", "224 text <", "5201|26|V9     - Invalid Text field"},
      {76, "223 dollars 5", "223 dollars -5", "5201|305|V23    - Invalid $ value"},
      {77, "224 text H", "224 text X",
       "5201|323|V35    - Other tax offsets action code must be one of [I] or blank (T10 - Action Code)"},
      {78, "224 text I\n223 dollars 1", "224 text I\n223 dollars zero",
       "5201|503|V151   - Amount of other rebates must be greater than zero"},
      {79, "112 dollars 999999", "112 dollars 1000000", "4201|647|V7     - Maximum field length [nnn] exceeded"},
      {80, "112 dollars zero", "112 dollars 0", "4201|238|V17    - Mandatory field not present or complete"},
      {81, "112 dollars 5", "112 dollars -5", "4201|305|V23    - Invalid $ value"},
  });
}

// Field 973 is one string, split at the bars into groups of four: fund code, policy number, cover
// code and fund details. The details are empty in these rows, which is why two bars stand between
// one row and the next. A row counts once all four parts are there: rule 47 in the table rejects a
// list whose second row ends right after its H, although an H in a whole row would satisfy it. The
// closing bar here is therefore needed to complete the fourth row.
TEST_F(TaxOffsetRulesTest, PolicyRulesRunOnEveryRow) {
  // HCF with H is accepted; XYZ breaks the fund code, Q breaks the cover code, and the last row
  // breaks both. 120 is not checked, so rules 42 and 47, whose rejected scripts check it, stay out
  // of the result, and so does rule 41, whose rejected scripts put an amount in 106. The numbers 1
  // to 4 fill the policy number, since a blank one would bring in rule 43.
  Validate("973 list HCF|1|H||XYZ|2|H||HCF|3|Q||XYZ|4|Q|");
  // Order and repeats both count. Row 1 fires nothing, row 2 gives 45, row 3 gives 40, and row 4
  // gives 40 and then 45. Running each rule over the whole list in turn would give 40, 40, 45, 45
  // instead, and stopping at a rule's first hit would give one of each. The outer parentheses keep
  // the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(Fired(), (std::vector<int>{45, 40, 40, 45}));
}

}  // namespace

}  // namespace offsets_test
