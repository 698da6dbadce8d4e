/*
 * Runs the deductions section of a return through its validation rules and compares the reported
 * lines with the expected ones. A return is written as lines of field number, kind and value;
 * Validate takes that text and checks it, after which Added gives the new lines led by their rule
 * number, Rule gives one rule's lines without that number, and Fired gives the rule numbers alone.
 * CheckEdges tables pair a return that must leave the named rule quiet with a close neighbour that
 * must raise it. Payee builds the repeated schedule that the interest and dividend rules read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/validation/tests/sectionrules.h"

namespace deductionrules_test {

namespace {

// The bracketed [nnn] is compared literally: the reported line carries these very characters, not
// the limit that was exceeded.
constexpr char TooLong[] = "V7     - Maximum field length [nnn] exceeded";
constexpr char BadDollars[] = "V23    - Invalid $ value";
constexpr char Mandatory[] = "V17    - Mandatory field not present or complete";

// One payee of schedule BJ that passes every rule, with `extra` lines of its
// own after the standard ones (a later line of a field wins).
std::string Payee(int instance, const std::string& extra = "", const char* amount = "3000") {
  // A later line wins, so "710 text \n" in `extra` empties the name set above it. `extra` must end
  // in a newline, because the closing "end" is joined straight onto it. `amount` is pasted in as
  // text, which lets callers pass "3000.25", "zero" or "-5".
  return "worksheet 8 " + std::to_string(instance) +
         "\n"
         "710 text Interest on a margin loan\n"
         "711 text Account 1234\n"
         "714 text Smith\n"
         "715 text John\n"
         "717 text BL\n"
         "718 text Y\n"
         "719 dollars " +
         amount + "\n" + extra + "end\n";
}

class DeductionRulesTest : public SectionRulesTest {
 protected:
  DeductionRulesTest() : SectionRulesTest("deductions") {}
};

TEST_F(DeductionRulesTest, AnEmptyReturnAndACompleteOnePass) {
  // An empty return must stay quiet too, so no rule of this section may demand a field merely
  // because it is blank.
  Validate("");
  EXPECT_EQ(Added(), Lines{});
  ValidateFile("deductions.txt");
  EXPECT_EQ(Added(), Lines{});
}

// Each amount at 99999999 passes its size rule and at 99999999.5 fails it; a
// sign fails its dollars rule.
TEST_F(DeductionRulesTest, AmountSizeAndDollarRules) {
  struct Amount {
    // The two rule numbers do not follow from the field number: field 208 uses 57 and 59 while 209
    // uses 58 and 60, both on screen 3701. Hence the table spells them out.
    int Field;
    int TooLargeRule;
    int BadDollarsRule;
    int Screen;
  };
  const Amount amounts[] = {
      {81, 1, 4, 2801},    {83, 8, 9, 2901},    {84, 10, 13, 3001},  {86, 17, 20, 3101},  {88, 24, 25, 3201},
      {89, 26, 27, 3301},  {90, 28, 29, 3401},  {92, 32, 33, 3501},  {93, 34, 35, 3601},  {210, 36, 37, 3801},
      {211, 38, 39, 3901}, {216, 55, 56, 4101}, {208, 57, 59, 3701}, {209, 58, 60, 3701},
  };
  for (const Amount& a : amounts) {
    const std::string field = std::to_string(a.Field);
    SCOPED_TRACE("field " + field);
    Validate(field + " dollars 99999999\n");
    // Single rules are read here instead of Added because a lone amount can break others: 81
    // without a code in 82 also raises rule 7.
    EXPECT_EQ(Rule(a.TooLargeRule), Lines{});
    EXPECT_EQ(Rule(a.BadDollarsRule), Lines{});
    Validate(field + " dollars 99999999.5\n");
    EXPECT_EQ(Rule(a.TooLargeRule), Lines{RuleLine(a.Screen, 647, TooLong)});
    Validate(field + " dollars -5\n");
    EXPECT_EQ(Rule(a.BadDollarsRule), Lines{RuleLine(a.Screen, 305, BadDollars)});
  }
}

TEST_F(DeductionRulesTest, ActionCodesAreJudgedOnTheirFirstCharacterCaseSensitively) {
  struct Case {
    const char* Text;
    std::vector<int> Rules;
  };
  // Length, character set and code are judged separately. "SX" is too long but starts with S, so
  // rule 2 comes alone; " S" has its blank counted as a character and as the first one, giving 2
  // and 5; "#" is short enough but is neither a permitted character nor a code, giving 3 and 5. A
  // code without an amount raises nothing further.
  const Case cases[] = {
      {"82 text s\n", {5}},      {"82 text S\n", {}},   {"82 text SX\n", {2}}, {"82 text  S\n", {2, 5}},
      {"82 text #\n", {3, 5}},   {"85 text p\n", {14}}, {"85 text P\n", {}},   {"85 text NN\n", {11}},
      {"85 text ~\n", {12, 14}}, {"87 text k\n", {21}}, {"87 text O\n", {}},   {"87 text IK\n", {18}},
      {"87 text ^\n", {19, 21}},
  };
  for (const Case& c : cases) {
    Validate(c.Text);
    EXPECT_EQ(Fired(), c.Rules) << c.Text;
  }
  // The table above compares rule numbers alone; these runs pin the screen, help number and
  // wording, including the list of permitted codes.
  Validate("82 text s\n");
  EXPECT_EQ(
      Added(),
      Lines{
          "5|2801|323|V35    - Work related car expenses action code must be one of [S, T, O, B] (D1 - Action Code)"});
  Validate("85 text x\n87 text x\n");
  EXPECT_EQ(Added(), (Lines{
                         "14|3001|323|V35    - Work related clothing expenses action code must be one of [P, C, N, S] "
                         "(D3 - Action Code)",
                         "21|3101|323|V35    - Work related self-education expenses action code must be one of [K, I, "
                         "O] (D4 - Action Code)",
                     }));
}

// An amount and its code: an entered zero with a code fails, an empty amount
// with a code does not; D4 reports the missing code (22) before the wrong
// amount (23), D1 and D3 the other way round.
TEST_F(DeductionRulesTest, AmountsAgainstTheirCodes) {
  // Columns are the rule, the quiet return, the failing return and the line expected from the
  // latter. For rule 6 a code S with 81 left out passes, while S with 81 entered as zero or -1
  // fails. Rule 7 looks from the other side: an amount of 1 with no code fails, an entered zero
  // does not.
  CheckEdges({
      {6, "82 text S\n", "82 text S\n81 dollars zero\n",
       "2801|499|V149A  - Work related car expenses must be greater than zero"},
      {6, "82 text S\n81 dollars 1\n", "82 text S\n81 dollars -1\n",
       "2801|499|V149A  - Work related car expenses must be greater than zero"},
      {7, "81 dollars zero\n", "81 dollars 1\n",
       "2801|500|V149B  - Work related car expenses action code must be present"},
      {15, "85 text C\n", "85 text C\n84 dollars zero\n",
       "3001|501|V150A  - Work related/uniform expenses etc must be greater than zero"},
      {16, "84 dollars 5\n85 text C\n", "84 dollars 5\n",
       "3001|502|V150B  - Work related/uniform expenses indicator must be present"},
      {22, "86 dollars 5\n87 text K\n", "86 dollars 5\n",
       "3101|490|V142A  - Work related self-education expenses indicator required"},
      {23, "87 text K\n", "87 text K\n86 dollars zero\n",
       "3101|491|V142B  - Check work related self-education expenses"},
  });
}

TEST_F(DeductionRulesTest, GiftsAndSuperannuationMayNotMakeALoss) {
  constexpr char Text[] =
      "V82    - Check NESS contributions and gifts as these deductions cannot create or add to a loss before PY losses "
      "are deducted";
  struct Case {
    const char* Return;
    Lines Added;
  };
  // Income in 96 is taken with the losses in 208 and 209 added back: -100 + 60 + 40 = 0, so
  // nothing is reported. Below zero, a positive 90 raises rule 30 and a positive 214 raises rule
  // 31. Both use the same wording but different screens, so two lines can appear together.
  const Case cases[] = {
      {"96 dollars -100\n90 dollars 50\n", {"30|3401|401|" + std::string(Text)}},
      {"96 dollars -100\n90 dollars 50\n214 dollars 20\n",
       {"30|3401|401|" + std::string(Text), "31|4001|401|" + std::string(Text)}},
      {"96 dollars -1\n214 dollars 1\n", {"31|4001|401|" + std::string(Text)}},
      // Earlier-year losses bring the income back to 0: no loss.
      {"96 dollars -100\n208 dollars 60\n209 dollars 40\n90 dollars 50\n", {}},
      // An entered zero is no amount here.
      {"96 dollars -100\n90 dollars zero\n214 dollars zero\n", {}},
      {"96 dollars 100\n90 dollars 50\n", {}},
  };
  for (const Case& c : cases) {
    Validate(c.Return);
    EXPECT_EQ(Added(), c.Added) << c.Return;
  }
}

TEST_F(DeductionRulesTest, SuperannuationContributionRows) {
  // A row of field 574 has five items: date, fund, policy, contribution and deduction claimed. The
  // limits shown are 44 characters for the fund, 22 for the policy and 8 for the deduction.
  // Brackets pass in a fund name and a hyphen in a policy number, but # and + do not. A hyphen in
  // the fund name is fine until it has a space on both sides.
  CheckEdges({
      {40, "574 list 01/07/2000|" + std::string(44, 'F') + "|P1|100|100\n",
       "574 list 01/07/2000|" + std::string(45, 'F') + "|P1|100|100\n", RuleLine(4001, 647, TooLong)},
      {41, "574 list 01/07/2000|Fund|" + std::string(22, 'P') + "|100|100\n",
       "574 list 01/07/2000|Fund|" + std::string(23, 'P') + "|100|100\n", RuleLine(4001, 647, TooLong)},
      {42, "574 list 01/07/2000|Fund|P1|100|12345678\n", "574 list 01/07/2000|Fund|P1|100|123456789\n",
       RuleLine(4001, 647, TooLong)},
      {43, "574 list 01/07/2000|Fund (No 1)|P1|100|100\n", "574 list 01/07/2000|Fund #1|P1|100|100\n",
       "4001|26|V9     - Invalid Text field"},
      {44, "574 list 01/07/2000|Fund|P-1|100|100\n", "574 list 01/07/2000|Fund|P+1|100|100\n",
       "4001|26|V9     - Invalid Text field"},
      {47, "574 list 01/07/2000|Super-Fund|P1|100|100\n", "574 list 01/07/2000|Super - Fund|P1|100|100\n",
       "4001|487|V139   - Name field must not have space hyphen space combinations"},
  });
}

// Rule 45 names the row and its text; a deduction that is no number reads 0,
// so rule 46 stays quiet about it.
TEST_F(DeductionRulesTest, SuperannuationDeductionsClaimed) {
  Validate("574 list 01/07/2000|Fund|P1|100|abc\n");
  EXPECT_EQ(Added(), Lines{"45|4001|305|V23    - Invalid $ value (Line = 1 [abc])"});
  // Fund and policy are blank here, which would raise rule 46 for a real amount; the unreadable
  // "abc" counts as 0 and leaves rule 45 alone.
  Validate("574 list 01/07/2000|||100|abc\n");
  EXPECT_EQ(Added(), Lines{"45|4001|305|V23    - Invalid $ value (Line = 1 [abc])"});
  // The reported line number counts rows from 1, and the embedded blank in "1 0" is enough to make
  // the amount invalid.
  Validate("574 list 01/07/2000|Fund|P1|100|100|01/07/2000|Fund|P2|100|1 0\n");
  EXPECT_EQ(Added(), Lines{"45|4001|305|V23    - Invalid $ value (Line = 2 [1 0])"});

  constexpr char Absent[] = "46|4001|454|V119   - Non-employer sponsored superannuation fund contributions absent";
  Validate("574 list 01/07/2000|||100|100\n");
  EXPECT_EQ(Added(), Lines{Absent});
  // Either missing item is enough: the first row lacks the policy and the second lacks the fund.
  // Each gives one line, and the row above that lacks both still gives one.
  Validate("574 list 01/07/2000|Fund||100|100|01/07/2000||P2|100|50\n");
  EXPECT_EQ(Added(), (Lines{Absent, Absent}));
  Validate("574 list 01/07/2000|||100|0\n");
  EXPECT_EQ(Added(), Lines{});
  // A trailing partial row is not checked.
  Validate("574 list 01/07/2000|Fund|P1|100|100|01/07/2000|||100\n");
  // The second row stops after four items, so its blank fund and policy raise no rule 46.
  EXPECT_EQ(Added(), Lines{});
}

TEST_F(DeductionRulesTest, SuperannuationDeductionWithTheOffset) {
  constexpr char Both[] = "4001|422|V98    - Both super contribution deductions and super tax offset present";
  // Rule 48 needs a positive 109, a code of C or S in 110 and a deduction in 214. A lower-case c
  // or a code A keeps it quiet, as does an entered zero in 109; amounts of 1 on both sides already
  // suffice.
  CheckEdges({
      {48, "109 dollars 10\n110 text c\n214 dollars 10\n", "109 dollars 10\n110 text C\n214 dollars 10\n", Both},
      {48, "109 dollars 10\n110 text A\n214 dollars 10\n", "109 dollars 10\n110 text S\n214 dollars 10\n", Both},
      {48, "109 dollars zero\n110 text S\n214 dollars 10\n", "109 dollars 1\n110 text S\n214 dollars 1\n", Both},
  });
}

TEST_F(DeductionRulesTest, OtherDeductionRows) {
  // Rows of field 462 hold a description and an amount. CheckEdges must look at the named rule
  // alone, since the quiet return for rule 53, with 0.001, raises rule 52.
  CheckEdges({
      {49, "462 list " + std::string(35, 'D') + "|10\n", "462 list " + std::string(36, 'D') + "|10\n",
       RuleLine(4101, 647, TooLong)},
      {50, "462 list Books|12345678\n", "462 list Books|123456789\n", RuleLine(4101, 647, TooLong)},
      {51, "462 list Books, pens|10\n", "462 list Books & {pens}|10\n", "4101|26|V9     - Invalid Text field"},
      {52, "462 list Books|10\n", "462 list Books|-10\n", "4101|305|V23    - Invalid $ value"},
      {53, "462 list |0.001\n", "462 list |0.002\n",
       "4101|464|V124A  - Description of claim for other deductions required"},
      {54, "462 list Books|0.001\n", "462 list Books|\n", "4101|465|V124B  - Amount of other deductions required"},
  });
  // 0.001 is no whole-dollar text, but it is neither above nor below the
  // smallest amount.
  Validate("462 list |0.001\n");
  EXPECT_EQ(Fired(), std::vector<int>{52});
  // The second row is checked on its own.
  Validate("462 list Books|10|Pens|\n");
  // The first row is complete, so rule 54 can come only from the empty amount beside Pens.
  EXPECT_EQ(Fired(), std::vector<int>{54});
}

TEST_F(DeductionRulesTest, TheScheduleTotalAgainstD6) {
  constexpr char Mismatch[] =
      "112|3301|1039|V106   - Interest or dividend deductions claimed does not match total in Schedule BJ. ";
  struct Case {
    std::string Return;
    Lines Added;
  };
  // The comparison starts at 5000 in field 89 and needs at least one schedule, so 5000 with no
  // payee passes. Payee amounts are summed with their cents: 3000.25 + 2000 = 5000.25, which
  // differs from 5000. In the last case an entered zero counts as a missing payee amount for rule
  // 83 and also leaves the total at 0.
  const Case cases[] = {
      {"89 dollars 5000\n", {}},
      {"89 dollars 5000\n" + Payee(1, "", "3000") + Payee(2, "", "2000"), {}},
      {"89 dollars 5000\n" + Payee(1, "", "3000"), {Mismatch + std::string("(D6 = 5000  BJ = 3000)")}},
      {"89 dollars 5000\n" + Payee(1, "", "3000.25") + Payee(2, "", "2000"),
       {Mismatch + std::string("(D6 = 5000  BJ = 5000.25)")}},
      // Up to 4999 no schedule is needed.
      {"89 dollars 4999\n" + Payee(1, "", "3000"), {}},
      {"89 dollars 5000\n" + Payee(1, "", "zero"),
       {"83|3301|238|" + std::string(Mandatory), Mismatch + std::string("(D6 = 5000  BJ = 0)")}},
  };
  for (const Case& c : cases) {
    Validate(c.Return);
    EXPECT_EQ(Added(), c.Added) << c.Return;
  }
  // The walk leaves the last payee in the current-record area.
  Validate(Payee(1, "", "3000") + Payee(2, "", "2000"));
  // The two payees carry different amounts so that 2000 can come only from the second one.
  EXPECT_EQ(GetFieldText(719), "2000");
}

TEST_F(DeductionRulesTest, APayeeStillBearingItsDefaultNameHasNone) {
  // A name of blanks and one that merely begins with the default words, as in "Worksheet Notes",
  // both count as missing. The third name holds those words further in and is accepted.
  Validate(Payee(1, "710 text \n"));
  EXPECT_EQ(Added(), Lines{"79|3301|238|" + std::string(Mandatory)});
  Validate(Payee(1, "710 text Worksheet Notes\n"));
  EXPECT_EQ(Added(), Lines{"79|3301|238|" + std::string(Mandatory)});
  Validate(Payee(1, "710 text The Worksheet No.1\n"));
  EXPECT_EQ(Added(), Lines{});
}

TEST_F(DeductionRulesTest, PayeeRules) {
  constexpr char NameLine[] = "3301|130|V15    - Invalid restricted name text character/s";
  // Most pairs change one line of the standard payee. Banned words match in either case but as
  // whole words: "mr smith" fails where "Mrs-Smith" passes, and "Rex Jnr" fails where "Jnrs"
  // passes. Codes are stricter, so "bl" and "y" fail. The name rules from 107 on depend on
  // combinations: the standard payee already has a family and a first name, so a company in 712
  // clashes with them unless 714 and 715 are blanked.
  CheckEdges({
      {61, Payee(1, "710 text " + std::string(76, 'a') + "\n"), Payee(1, "710 text " + std::string(77, 'a') + "\n"),
       RuleLine(3301, 647, TooLong)},
      {66, Payee(1, "715 text " + std::string(15, 'j') + "\n"), Payee(1, "715 text " + std::string(16, 'j') + "\n"),
       RuleLine(3301, 647, TooLong)},
      {69, Payee(1, "718 text N\n"), Payee(1, "718 text NO\n"), RuleLine(3301, 647, TooLong)},
      {70, Payee(1, "", "99999999"), Payee(1, "", "100000000"), RuleLine(3301, 647, TooLong)},
      {75, Payee(1, "717 text OT\n"), Payee(1, "717 text O~\n"), "3301|26|V9     - Invalid Text field"},
      {77, Payee(1, "715 text Jean-Luc\n"), Payee(1, "715 text Jean.Luc\n"), NameLine},
      {81, Payee(1, "717 text OT\n"), Payee(1, "717 text \n"), ("3301|238|" + std::string(Mandatory))},
      {84, Payee(1, "", "5"), Payee(1, "", "-5"), "3301|305|V23    - Invalid $ value"},
      {85, Payee(1, "717 text WA\n"), Payee(1, "717 text bl\n"),
       "3301|323|V35    - Schedule BJ investment type must be one of [BL, BO, CN, CP, IR, MA, MF, MI, MS, MO, RP, SL, "
       "SC, "
       "SM, SO, SS, WA, OT] (BJ - Investment Type - bl)"},
      {86, Payee(1, "718 text N\n"), Payee(1, "718 text y\n"), "3301|331|V43    - Invalid question field"},
      {89, Payee(1, "716 text Rex\n"), Payee(1, "716 text Rep for Rex\n"),
       "3301|480|V137A  - Individual name field contains 'Exec for', 'Rep for', or 'Trustee for'"},
      {90, Payee(1, "712 text Acme\n713 text T/A Acme\n"), Payee(1, "712 text Acme\n713 text t/a acme pship\n"),
       "3301|1040|V137B  - Non-individual name field cannot start with 'T/A' and end with 'Pship, P'ship or P/Ship'"},
      {91, Payee(1, "712 text Executive Co\n"), Payee(1, "712 text Acme Exec\n"),
       "3301|1092|V137C  - Non-individual name field cannot contain 'The trustee', 'The Exec', 'exec', or 'the TTE'"},
      {92, Payee(1, "712 text T/A Acme\n"), Payee(1, "712 text Acme\n713 text Smith t/a\n"),
       "3301|1093|V137D  - Non-individual name field cannot end with 'T/A'"},
      {93, Payee(1, "712 text Acme Pty Ltd\n"), Payee(1, "712 text Acme p/l\n"),
       "3301|1328|V137E  - Non-individual name field contains 'P/L'"},
      {94, Payee(1, "714 text Smith 2\n"), Payee(1, "714 text 2 2\n"),
       "3301|485|V138B  - Field cannot contain all numeric characters including any spaces"},
      {98, Payee(1, "715 text Jean-Luc\n"), Payee(1, "715 text Jean--Luc\n"),
       "3301|486|V138C  - Individual or non individual name field contains repeated hyphen, apostrophe, or space "
       "characters"},
      {100, Payee(1, "713 text Smith-Jones\n712 text Acme\n"), Payee(1, "713 text Smith - Jones\n712 text Acme\n"),
       "3301|487|V139   - Name field must not have space hyphen space combinations"},
      {101, Payee(1, "714 text Mrs-Smith\n"), Payee(1, "714 text mr smith\n"),
       "3301|488|V140   - Individual name field cannot contain title MR, MRS, MISS, MS"},
      {106, Payee(1, "716 text Jnrs\n"), Payee(1, "716 text Rex Jnr\n"),
       "3301|489|V141   - Individual name field contains suffix abbreviation"},
      {107, Payee(1, "712 text Acme\n714 text \n715 text \n"), Payee(1, "714 text \n715 text \n"),
       "3301|343|V303A  - Name of payee must be present"},
      {108, Payee(1, "712 text Acme\n714 text \n715 text \n"), Payee(1, "712 text Acme\n"),
       "3301|1323|V303B  - Payee's family name and company name are both present"},
      {109, Payee(1, "712 text Acme\n714 text \n715 text \n"), Payee(1, "712 text Acme\n714 text \n"),
       "3301|344|V303C  - Payee's Family name must be present"},
      {110, Payee(1, "716 text Rex\n"), Payee(1, "715 text \n716 text Rex\n"),
       "3301|345|V303D  - Payee's First name must be present"},
      {111, Payee(1, "712 text Acme\n713 text Two\n714 text \n715 text \n"), Payee(1, "713 text Two\n"),
       "3301|1274|V303E  - No company name details at line 1"},
  });
}

// One line of rule 100 however many names hold a space, a hyphen and a space.
TEST_F(DeductionRulesTest, SpaceHyphenSpaceIsReportedOncePerPayee) {
  // Three names of the first payee break the rule and the second payee breaks none, so a count of
  // one shows that the names are judged together.
  Validate(Payee(1, "714 text A - B\n715 text C - D\n716 text E - F\n") + Payee(2));
  EXPECT_EQ(Rule(100), Lines{"3301|487|V139   - Name field must not have space hyphen space combinations"});
}

}  // namespace

}  // namespace deductionrules_test
