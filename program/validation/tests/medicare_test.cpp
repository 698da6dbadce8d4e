// The Medicare and adjustment rules, each at its edge on a return with the
// surcharge question answered Yes.
#include <gtest/gtest.h>

#include <string>

#include "platform/win32/winclock.h"
#include "program/validation/tests/sectionrules.h"

namespace medicare_test {

namespace {

// Later script lines win over the setup: rule 14's rejected script writes 120 uncheck after the
// fixture's 120 check and gets the mandatory-field message. The two scripts of a table row do not
// build on each other. Rule 25 accepts 121 at 1 with A in 122, then rejects 121 at 1 alone, which
// would still pass if the A had stayed from the first script. A rejected script must therefore
// spell out the values it needs beyond the setup.
class MedicareRulesTest : public SectionRulesTest {
 protected:
  // With 120 checked, rule 14 stays quiet, so an empty result means that no rule fired. The setup
  // steers other rules too: while 120 is checked, rule 19 accepts 365 in 117 but not 200, and its
  // second row has to uncheck 120 before 200 passes.
  MedicareRulesTest() : SectionRulesTest("medicare", "120 check\n") {}
  // Runs after each test of this fixture, even one that failed an assertion, so the date set by
  // SpouseBirthDateAgainstToday does not reach the tests that follow.
  void TearDown() override {
    SectionRulesTest::TearDown();
    // Called whether or not the test set a virtual clock, once the base class has done its own
    // teardown.
    win32clock::UseRealClock();
  }
};

// Passes no setup script, so 120 is still untouched when the rules run. A 120 check here would
// silence the one message this fixture is used to see.
class NewReturnMedicareTest : public SectionRulesTest {
 protected:
  NewReturnMedicareTest() : SectionRulesTest("medicare") {}
};

TEST_F(NewReturnMedicareTest, AddsOnlyTheUnansweredSurchargeQuestion) {
  Validate("");
  // The leading 14 is the rule number, the same one the rule has in the table below, where it is a
  // separate value and the text starts at 6001. Since the whole list is compared, the other rules
  // must stay silent on an untouched return. Rule 30, for one, wants 1 to 12 months but has to
  // accept a 123 that was never keyed.
  EXPECT_EQ(Added(), Lines{"14|6001|238|V17    - Mandatory field not present or complete"});
}

TEST_F(MedicareRulesTest, AnsweredReturnAddsNothing) {
  Validate("");
  // An untouched 226 adds nothing here, while 226 cents zero fires rule 40 in the table. A keyed
  // zero and a missing entry are thus different inputs.
  EXPECT_EQ(Added(), Lines{});
}

// Counts are rounded halves to even; codes are case-sensitive; rule 15 allows
// at most 365 days although its text says 366.
TEST_F(MedicareRulesTest, EachRuleAtItsEdge) {
  // Each row gives a rule number, a script the rule accepts, one it rejects and the expected line
  // without its rule number. Rule 1 takes 99.4 as 99 but 99.5 as 100, a third digit. Rule 10 adds
  // 114 and 116: 200 + 165 = 365 passes, 200 + 166 = 366 does not. Rule 33 counts -1 months as
  // absent. Rule 55 rejects 01/07/2000 to 30/06/2001, and rule 56 takes a bare date mask as no
  // date. A rejected value may break further rules: 1000 in 117 exceeds the limits of rules 12 and
  // 15.
  CheckEdges({
      {1, "113 integer 99", "113 integer 100", "5901|647|V7     - Maximum field length [nnn] exceeded"},
      {1, "113 dollars 99.4", "113 dollars 99.5", "5901|647|V7     - Maximum field length [nnn] exceeded"},
      {2, "114 integer 999", "114 integer 1000", "5901|647|V7     - Maximum field length [nnn] exceeded"},
      {3, "115 text C", "115 text CC", "5901|647|V7     - Maximum field length [nnn] exceeded"},
      {4, "116 integer 999", "116 integer 1000", "5901|647|V7     - Maximum field length [nnn] exceeded"},
      {5, "115 text C", "115 text ~", "5901|26|V9     - Invalid Text field"},
      {6, "115 text C", "115 text c",
       "5901|323|V35    - Full levy exemption - number of days action code must be one of [C] or space (M1 - Action "
       "Code)"},
      {7, "113 integer 5", "113 integer -5", "5901|332|V44    - Invalid integer field"},
      {8, "114 integer 5", "114 integer -5", "5901|332|V44    - Invalid integer field"},
      {9, "116 integer 5", "116 integer -5", "5901|332|V44    - Invalid integer field"},
      {10, "114 integer 200\n116 integer 165", "114 integer 200\n116 integer 166",
       "5901|424|V100   - Levy exemption days exceeds limit"},
      {11, "115 text C\n114 integer 1", "115 text C\n114 integer zero",
       "5901|583|V372   - Number of full days medicare levy exemption required"},
      {12, "117 integer 999", "117 integer 1000", "6001|647|V7     - Maximum field length [nnn] exceeded"},
      {13, "118 integer 99", "118 integer 100", "6001|647|V7     - Maximum field length [nnn] exceeded"},
      {14, "120 check", "120 uncheck", "6001|238|V17    - Mandatory field not present or complete"},
      {15, "117 integer 365", "117 integer 366",
       "6001|323|V35    - If medicare levy surcharge days exists it must be between 1 and 366 inclusive (M2 - Days)"},
      {15, "117 integer 0", "117 integer -1",
       "6001|323|V35    - If medicare levy surcharge days exists it must be between 1 and 366 inclusive (M2 - Days)"},
      {15, "117 dollars 365.4", "117 dollars 365.5",
       "6001|323|V35    - If medicare levy surcharge days exists it must be between 1 and 366 inclusive (M2 - Days)"},
      {16, "117 integer 5", "117 integer -5", "6001|332|V44    - Invalid integer field"},
      {17, "118 integer 5", "118 integer -5", "6001|332|V44    - Invalid integer field"},
      {18, "119 check\n117 integer 10", "119 check",
       "6001|22|V117E  - Enter number of days NOT liable for Medicare levy surcharge."},
      {19, "117 integer 365", "117 integer 200",
       "6001|24|V117G  - Incorrect value for number of days not liable for Medicare levy surcharge."},
      {19, "120 uncheck\n119 check\n117 integer 200", "117 integer 366",
       "6001|24|V117G  - Incorrect value for number of days not liable for Medicare levy surcharge."},
      {20, "121 dollars 99999999", "121 dollars 100000000", "5501|647|V7     - Maximum field length [nnn] exceeded"},
      {21, "122 text A", "122 text AA", "5501|647|V7     - Maximum field length [nnn] exceeded"},
      {22, "122 text A", "122 text {", "5501|26|V9     - Invalid Text field"},
      {23, "121 dollars 5", "121 dollars -5", "5501|305|V23    - Invalid $ value"},
      {24, "122 text N\n121 dollars 1", "122 text m",
       "5501|323|V35    - Excepted net income action code must be one of [A, M, N] (A1 - Action Code)"},
      {25, "121 dollars 1\n122 text A", "121 dollars 1", "5501|497|V148A  - Check excepted net income action code"},
      {26, "122 text A\n121 dollars 1", "122 text A", "5501|498|V148B  - Check excepted net income"},
      {27, "123 integer 99", "123 integer 100", "5601|647|V7     - Maximum field length [nnn] exceeded"},
      {28, "125 dollars 99999999", "125 dollars 100000000", "5601|647|V7     - Maximum field length [nnn] exceeded"},
      {29, "125 dollars 5", "125 dollars -5", "5601|305|V23    - Invalid $ value"},
      {30, "123 integer 12", "123 integer 13",
       "5601|323|V35    - If part year tax free threshold months eligible exists it must be between 1 and 12 inclusive "
       "(A2 - Action Code)"},
      {30, "123 integer 1", "123 integer zero",
       "5601|323|V35    - If part year tax free threshold months eligible exists it must be between 1 and 12 inclusive "
       "(A2 - Action Code)"},
      {31, "123 integer 5", "123 integer -5", "5601|332|V44    - Invalid integer field"},
      {32, "123 integer 6\n125 dollars 1", "123 integer 6",
       "5601|367|V56A   - Income during period as student or residency date absent"},
      {32, "123 integer 6\n124 text 01/01/2001", "123 dollars 0.6",
       "5601|367|V56A   - Income during period as student or residency date absent"},
      {33, "124 text 01/01/2001\n123 integer 1", "124 text 01/01/2001\n123 integer zero",
       "5601|368|V56B   - Number of months absent"},
      {33, "125 dollars zero\n123 integer -1", "125 dollars 1\n123 integer -1",
       "5601|368|V56B   - Number of months absent"},
      {34, "107 dollars 99999999", "107 dollars 100000000", "5701|647|V7     - Maximum field length [nnn] exceeded"},
      {35, "107 dollars 5", "107 dollars -5", "5701|305|V23    - Invalid $ value"},
      {36, "128 dollars 99999999", "128 dollars 100000000", "5801|647|V7     - Maximum field length [nnn] exceeded"},
      {37, "128 dollars 5", "128 dollars -5", "5801|305|V23    - Invalid $ value"},
      {38, "226 cents 99999999.99", "226 cents 100000000", "5401|647|V7     - Maximum field length [nnn] exceeded"},
      {39, "226 cents 0.5", "226 cents -0.01", "5401|325|V38    - Invalid $c value"},
      {40, "226 cents 0.50", "226 cents 0.49",
       "5401|387|V70    - Check claim for early payment interest credit - claim must not be less than 50 cents"},
      {40, "226 cents 1", "226 cents zero",
       "5401|387|V70    - Check claim for early payment interest credit - claim must not be less than 50 cents"},
      {41, "270 dollars 99999999", "270 dollars 100000000", "103|647|V7     - Maximum field length [nnn] exceeded"},
      {42, "809 dollars 99999999", "809 dollars 100000000", "103|647|V7     - Maximum field length [nnn] exceeded"},
      {43, "810 dollars 99999999", "810 dollars 100000000", "103|647|V7     - Maximum field length [nnn] exceeded"},
      {44, "808 dollars 99999999", "808 dollars 100000000", "103|647|V7     - Maximum field length [nnn] exceeded"},
      {45, "271 dollars 99999999", "271 dollars 100000000", "103|647|V7     - Maximum field length [nnn] exceeded"},
      {46, "272 dollars 99999999", "272 dollars 100000000", "103|647|V7     - Maximum field length [nnn] exceeded"},
      {47, "273 dollars 99999999", "273 dollars 100000000", "103|647|V7     - Maximum field length [nnn] exceeded"},
      {48, "270 dollars 5", "270 dollars -5", "103|305|V23    - Invalid $ value"},
      {49, "809 dollars 5", "809 dollars -5", "103|305|V23    - Invalid $ value"},
      {50, "810 dollars 5", "810 dollars -5", "103|305|V23    - Invalid $ value"},
      {51, "808 dollars 5", "808 dollars -5", "103|305|V23    - Invalid $ value"},
      {52, "271 dollars 5", "271 dollars -5", "103|305|V23    - Invalid $ value"},
      {53, "272 dollars 5", "272 dollars -5", "103|305|V23    - Invalid $ value"},
      {54, "273 dollars 5", "273 dollars -5", "103|305|V23    - Invalid $ value"},
      {55, "268 text 01/07/2000\n269 text 29/06/2001", "268 text 01/07/2000\n269 text 30/06/2001",
       "103|483|V193   - Check dates taxpayer had a spouse for part of the year"},
      {56, "268 text 01/07/2000\n269 text 30/06/2001", "268 text 01/07/2000",
       "103|569|V270   - Dates incomplete for a taxpayer who had a spouse for less than a full year"},
      {56, "268 text   /  /    \n269 text   /  /    ", "269 text 30/06/2001\n268 text   /  /    ",
       "103|569|V270   - Dates incomplete for a taxpayer who had a spouse for less than a full year"},
  });
}

TEST_F(MedicareRulesTest, SpouseBirthDateAgainstToday) {
  // The arguments are year, month and day. With today fixed at 1 July 2001, 02/07/2001 is exactly
  // one day too late; by the real clock that date is past and rule 57 would have nothing to
  // report. The clock must be set before Validate runs.
  win32clock::UseVirtualClock(2001, 7, 1);
  Validate("265 text 02/07/2001\n");
  EXPECT_EQ(Added(), Lines{"57|103|307|V312   - Date of birth must be less than or equal to today's date."});
  // Today itself is still accepted. 32/01/1960 is no calendar day, and the bare mask and the empty
  // text hold no date, so none of them counts as later than today. The empty results also rely on
  // Added holding just the latest run, since the message from the run before this loop must be
  // gone.
  for (const char* passing : {"01/07/2001", "32/01/1960", "  /  /    ", ""}) {
    Validate(std::string("265 text ") + passing + "\n");
    EXPECT_EQ(Added(), Lines{}) << passing;
  }
}

}  // namespace

}  // namespace medicare_test
