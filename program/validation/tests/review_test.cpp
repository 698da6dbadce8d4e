// The review checks: each at its edge on a return that needs no review, the
// result with lines left in the list, and the order of the lines.
#include "program/validation/review.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/validation/tests/sectionrules.h"

namespace review_test {

namespace {

// Income, a phone number and a name with its given names: nothing to review.
constexpr char Quiet[] =
    "7 text Smith\n8 text John Paul\n576 text John\n577 text Paul\n28 text 08\n29 text 93214567\n"
    "80 dollars 30000\n96 dollars 30000\n";

// The screen id, help context and text of a line, without the check's number in front. Checks that
// report on another screen spell their own line out, such as 103 for the names in fields 262, 580
// and 581.
const std::string RepeatedAlphas = "101|318|Name field contains repeated alphas";

// Each test starts from a base text that is quiet by default, so a line that appears comes from
// the few fields the test adds. A derived class can pass another base, as the new return below
// does with an empty one.
class ReviewTest : public SectionRulesTest {
 protected:
  explicit ReviewTest(const char* base = Quiet) : SectionRulesTest("review", base) {}

  // A new return holding the quiet text and then `returnText`, reviewed into
  // an emptied list.
  bool Audit(const std::string& returnText) {
    // The order matters. The new return drops what the last audit left, and the text comes after
    // the base so that its fields replace the quiet ones: "96 dollars 50001" takes the place of
    // the 30000 in field 96. The list is emptied last, because a line left in it would make the
    // result false.
    NewReturn();
    ApplyReturnText(returnText);
    ClearValidationList();
    return AuditReturn();
  }
  // Looks at the lines of the edge's own check and ignores what other checks add for the same
  // text, so a row need not be quiet in all other respects. The passing text must give no line of
  // that check, the failing one exactly one.
  void CheckEdges(const std::vector<TSectionEdge>& edges) {
    for (const TSectionEdge& edge : edges) {
      SCOPED_TRACE("check " + std::to_string(edge.Rule));
      Audit(edge.Passing);
      EXPECT_EQ(Rule(edge.Rule), Lines{}) << edge.Passing;
      Audit(edge.Failing);
      EXPECT_EQ(Rule(edge.Rule), Lines{edge.Line}) << edge.Failing;
    }
  }
};

TEST_F(ReviewTest, AQuietReturnGivesTrueButLinesLeftInTheListGiveFalse) {
  EXPECT_TRUE(Audit(""));
  EXPECT_EQ(list_.Count(), 0);

  // Lines of an earlier validation stay; the checks add nothing to them.
  AddValidationError(5115, 101, 238, 15401, "Resident");
  // False although no check fires: the result tells whether the list is empty after the run, not
  // whether this run added to it.
  EXPECT_FALSE(AuditReturn());
  EXPECT_EQ(list_.Count(), 1);
  EXPECT_EQ(list_[0], "V17    - You must answer the residency question (Resident)");
}

// A new return holds neither income, deductions nor a phone number.
class NewReturnReviewTest : public ReviewTest {
 protected:
  NewReturnReviewTest() : ReviewTest("") {}
};

TEST_F(NewReturnReviewTest, AsksWhetherItIsANilReturn) {
  EXPECT_FALSE(Audit(""));
  // Check 24 stays silent here although no interest is given. It needs an entered zero or a
  // negative amount, not an empty field.
  EXPECT_EQ(Fired(), (std::vector<int>{13, 16}));
  EXPECT_EQ(Rule(13),
            Lines{"401|533|W510 - No income and deductions are present on the return.  Is this a nil return?"});
  // Either side is enough to silence the question, and the zero in field 95 counts because it was
  // entered; an empty field would not.
  for (const char* amount : {"80 dollars 10", "95 dollars zero"}) {
    Audit(amount);
    EXPECT_EQ(Rule(13), Lines{}) << amount;
  }
}

TEST_F(ReviewTest, AppendsAfterWhatTheListHoldsInCheckOrder) {
  // Audit is not used here because it empties the list, and the line added below has to be there
  // before the checks run.
  NewReturn();
  AddValidationError(5115, 101, 238, 15401, "Resident");
  // The fields are given in the order 7, 73, 31, 29, which sets off checks 1, 24, 14 and 16. The
  // lines come out as 1, 14, 16, 24, so their order is that of the checks and not that of the
  // text. The bare "29 text" empties the phone number of the quiet text.
  ApplyReturnText("7 text Smmmith\n73 dollars zero\n31 text 02/03/2001\n29 text\n");
  EXPECT_FALSE(AuditReturn());
  // The line added by hand has the trace -1, as no check was running when it was added.
  EXPECT_EQ(Added(), (Lines{
                         "-1|101|238|V17    - You must answer the residency question (Resident)",
                         "1|" + RepeatedAlphas,
                         "14|101|1288|W512 - Check that the date of death is not today's date nor the taxpayer's "
                         "date of birth",
                         "16|102|542|W521 - Daytime contact phone number is not present on the return, please "
                         "check and continue.",
                         "24|1301|318|You show no interest income. Check bank accounts to ensure any interest is "
                         "disclosed",
                     }));
}

TEST_F(ReviewTest, NamesWithALetterThreeTimesInARow) {
  // Two equal letters pass and three fire. Case is ignored, as "SMmMITH" fires, and digits do not
  // count, as "Sm111th" passes. A longer run such as "Joooones" still gives one line.
  CheckEdges({
      {1, "7 text Smmith", "7 text Smmmith", RepeatedAlphas},
      {1, "7 text Sm111th", "7 text SMmMITH", RepeatedAlphas},
      {2, "576 text Anna", "576 text Annna", RepeatedAlphas},
      {3, "577 text Lee", "577 text Leee", RepeatedAlphas},
      {4, "384 text Jones", "384 text Joooones", RepeatedAlphas},
      {5, "262 text Brown", "262 text Brrrown\n580 text Ann", "103|318|Name field contains repeated alphas"},
      {6, "580 text Ann", "580 text Annn", "103|318|Name field contains repeated alphas"},
      {7, "581 text Lou", "581 text Louuu", "103|318|Name field contains repeated alphas"},
      {8, "278 text Fresh Food", "278 text Zzz Food", "1701|318|Name field contains repeated alphas"},
      {9, "994 text J Smith", "994 text J Smiiith", RepeatedAlphas},
  });
}

TEST_F(ReviewTest, EachCheckAtItsEdge) {
  // Most rows put the passing value on the limit and the failing one just past it. In check 22 the
  // fields add up: 100 + 100 + 100 = 300 passes and 301 fires. In check 23, 10 + 10 + 10 = 30
  // covers the 30 in field 78 but not 31. For check 25, 7500 is a quarter of the quiet text's
  // 30000. A date of blanks and slashes counts as no date in check 14.
  CheckEdges({
      {10, "8 text J", "8 text", "101|318|First name field is blank"},
      {11, "262 text Brown\n580 text Ann", "262 text Brown", "103|318|First name field is blank"},
      {12, "226 cents 100", "226 cents 100.01",
       "5401|531|W507 - Early Payment Interest Credit is greater than $100.00, please ensure that the amount is an "
       "early payment as defined in Sennick or tax technical publications"},
      {14, "31 text   /  /    ", "31 text 02/03/2001",
       "101|1288|W512 - Check that the date of death is not today's date nor the taxpayer's date of birth"},
      {15, "214 dollars 500\n42 dollars 100\n73 dollars 900", "214 dollars 500\n42 dollars 100\n73 dollars 899",
       "4001|535|W513 - Verify the claim for superannuation deductions as the taxpayer has salary and wage income"},
      {16, "28 text 08", "28 text",
       "102|542|W521 - Daytime contact phone number is not present on the return, please check and continue."},
      {17, "68 text X\n270 dollars zero", "68 text Q\n272 dollars zero",
       "7602|543|W522 - Zero inserted/keyed at Spouse Details Label O or Label Q - you must verify that the zero "
       "value is not present where the spouse's taxable or exempt income is unknown - only the actual amount can "
       "be shown"},
      {18, "187 dollars 10\n188 text P", "187 dollars 10",
       "2301|545|W552 - You have entered an amount at item 19 Label L - Does any of this amount include a foreign "
       "pension?  If yes, code 'P' is required at the item."},
      {19, "189 dollars 10\n211 dollars 5", "189 dollars 10",
       "3901|549|W553 - You have entered an amount at item 19 Label D and there is no UPP deductible amount "
       "claimed at item D11 Label Y - please check."},
      {21, "84 dollars 2000", "84 dollars 2001",
       "3001|1291|W653 - Claim for clothing and/or laundry in excess of $2000 at item D3 (^AMB).  Please check "
       "that claim is wholly deductible."},
      {22, "81 dollars 100\n83 dollars 100\n84 dollars 100", "81 dollars 100\n83 dollars 100\n84 dollars 101",
       "2701|318|Your work deductions exceed $300. Do you have the receipts to substantiate this?"},
      {23, "78 dollars 30\n75 dollars 10\n76 dollars 10\n77 dollars 10",
       "78 dollars 31\n75 dollars 10\n76 dollars 10\n77 dollars 10",
       "1401|318|Your tax deducted from dividends is greater than dividend income"},
      {24, "", "73 dollars zero",
       "1301|318|You show no interest income. Check bank accounts to ensure any interest is disclosed"},
      {24, "73 dollars 5", "73 dollars -5",
       "1301|318|You show no interest income. Check bank accounts to ensure any interest is disclosed"},
      {25, "95 dollars 7500", "95 dollars 7501",
       "2701|318|Deductions are high compared to taxable income. Review your deductions and ensure you can "
       "substantiate claims"},
  });
}

TEST_F(ReviewTest, OccupationCodeWithSalaryAndWorkDeductions) {
  const std::string line = "501|1290|W629 - Please select an appropriate occupation code.";
  // The check needs both a salary in field 394 and a work deduction; the second and third rows
  // take away one of them in turn. Code 9900 fires just as a missing code does, and a deduction
  // entered as zero still counts as one.
  CheckEdges({
      {20, "394 dollars 30000\n81 dollars 50\n38 integer 1234", "394 dollars 30000\n81 dollars 50\n38 integer 9900",
       line},
      {20, "394 dollars 30000\n38 integer 9900", "394 dollars 30000\n88 dollars 50", line},
      {20, "81 dollars 50", "394 dollars 30000\n86 dollars zero", line},
  });
}

TEST_F(ReviewTest, SurchargeQuestionWhenTheDaysAreNotGiven) {
  const std::string line =
      "6001|484|Please check Question M2 of Sennick to determine if any liability exists to pay the medicare levy "
      "surcharge";
  // The limit is 50000 for field 96 alone. With an amount in field 101 it is 100000, and with
  // spouse income in field 270 the two incomes are added: 60000 + 40000 = 100000 passes, one
  // dollar more fires. Days in field 117 silence the check whatever the income.
  CheckEdges({
      {26, "96 dollars 50000", "96 dollars 50001", line},
      {26, "96 dollars 50001\n117 integer 10", "96 dollars 50001", line},
      {26, "96 dollars 100000\n101 dollars 5", "96 dollars 100001\n101 dollars 5", line},
      {26, "96 dollars 60000\n270 dollars 40000", "96 dollars 60000\n270 dollars 40001", line},
  });
}

TEST_F(ReviewTest, SpouseIncomeNotRequired) {
  const std::string line = "103|1327|W999   - Spouse taxable income not required";
  // Spouse income of 20000 fires by itself, and each later row shows one thing that excuses it: a
  // check mark in 266, the date in 268, an amount in 103, or a count in 113. The failing side
  // holds a near miss, such as the amount in field 67 instead of 103.
  CheckEdges({
      {27, "", "270 dollars 20000", line},
      {27, "270 dollars 20000\n266 check", "270 dollars 20000\n266 uncheck", line},
      {27, "270 dollars 20000\n268 text 01/07/2000", "270 dollars 20000\n269 text 31/12/2000", line},
      {27, "270 dollars 20000\n269 text 31/12/2000\n103 dollars 5",
       "270 dollars 20000\n269 text 31/12/2000\n67 dollars 5", line},
      {27, "270 dollars 20000\n269 text 30/06/2001\n113 integer 2", "270 dollars 20000\n269 text 30/06/2001", line},
  });
}

}  // namespace

}  // namespace review_test
