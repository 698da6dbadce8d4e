// The family tax benefit dependant and family profile rules: the dependant
// schedules (kind 22) and the family profiles (kind 26), which read the
// spouse numbers and the current spouse of the claim and spouse part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/classes.h"
#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/validation/rules/familybenefit.h"
#include "program/validation/tests/sectionrules.h"

namespace familybenefitdependantandprofilerules_test {

namespace {

// A complete dependant schedule numbered `number` as instance `instance`.
std::string Dependant(int number, const std::string& extra = "", int instance = 0) {
  // Instance 0 stands for "same as the number", so Dependant(2) is instance 2 with number 2, while
  // Dependant(1, "", 2) is a second schedule that repeats number 1. The extra lines come after the
  // complete set and before "end", so a line for a tag already given overrides it: "713 text"
  // blanks the birth date, and "735 uncheck" undoes the check.
  return "worksheet 22 " + std::to_string(instance == 0 ? number : instance) + "\n1107 integer " +
         std::to_string(number) + "\n741 text Smith\n711 text Tom\n735 check\n713 text 01/01/1995\n" + extra + "end\n";
}

// A family profile over the income year for dependant 1, with no spouse.
std::string Profile(int instance, const std::string& extra = "", int number = 0) {
  // The instance comes first here and the number last, the reverse of Dependant, and number 0
  // means "same as the instance". A "715 list" among the extra lines replaces the whole default
  // row instead of adding one, so a test that wants two rows must spell out both.
  return "worksheet 26 " + std::to_string(instance) + "\n710 integer " +
         std::to_string(number == 0 ? instance : number) +
         "\n711 text 01/07/2000\n712 text 30/06/2001\n715 list 1|01/07/2000|30/06/2001||100\n" + extra + "end\n";
}

// A spouse schedule with its number, current or not.
std::string Spouse(int number, bool current, int instance) {
  // The number and the instance are separate on purpose: Spouse(2, true, 1) puts spouse number 2
  // in the first schedule, so a profile that names spouse 2 is matched by number and not by
  // position.
  return "worksheet 19 " + std::to_string(instance) + "\n1110 integer " + std::to_string(number) + "\n" +
         (current ? "1109 check\n" : "") + "712 text Smith\nend\n";
}

// Added() gives lines that start with the rule number and Rule(n) gives them without it, so this
// form suits the first. Line(44, 1237, text) starts with "44|6101|1237|"; tests that compare with
// Rule() or CheckEdges leave the leading rule number off.
std::string Line(int rule, int help, const std::string& text) {
  return std::to_string(rule) + "|" + RuleLine(6101, help, text);
}

// Rule 68 expects this text bare, while rules 48 and 76 add the dates of the row in brackets. It
// is a character array, so it has to be wrapped in std::string before a suffix can be added with
// +.
constexpr char BadDate[] = "V11    - Invalid Date8 format";
// The "[nnn]" is part of the expected text: the message shows it literally and does not put the
// limit in its place.
constexpr char TooLong[] = "V7     - Maximum field length [nnn] exceeded";

// Tests that need no spouse call the inherited Validate; those about the current spouse use
// ValidateWithSpouses, because the spouse data comes from the other part of the section and
// reaches the profile rules through shared state.
class DependantAndProfileRulesTest : public SectionRulesTest {
 protected:
  DependantAndProfileRulesTest() : SectionRulesTest("ftb-dependants") {}
  void SetUp() override {
    SectionRulesTest::SetUp();
    // This state belongs to the namespace and not to the fixture, so it outlives a test. Without
    // the reset, results could depend on which test ran before in the same process.
    familybenefit::State = {};  // what an earlier run of the first part left
  }

  // Both parts of the section, so that the profiles see the spouses; only
  // the lines of this part are read back.
  void ValidateWithSpouses(const std::string& returnText) {
    NewReturn();
    ApplyReturnText(returnText);
    // The order matters: this part must run first to record the spouses that the profile rules
    // then look up. The other way round, a profile with a valid spouse number would be judged as
    // if no spouse existed.
    ValidateSection("ftb");
    ValidateSection("ftb-dependants");
  }
};

TEST_F(DependantAndProfileRulesTest, CompleteSchedulesAddNothing) {
  // Dependant 2 has both sex boxes checked and still passes, since rule 11 asks that one be
  // present and does not object to two. The profile has a row for each dependant, so the check
  // covers two codes and two share values as well.
  Validate(Dependant(1) + Dependant(2, "736 check\n") +
           Profile(1, "715 list 1|01/07/2000|30/06/2001|S|100|2|01/07/2000|31/12/2000|A|50\n"));
  EXPECT_EQ(Added(), Lines{});
}

TEST_F(DependantAndProfileRulesTest, DependantFields) {
  // Each row holds a rule, a return that just passes it, one that just breaks it, and the expected
  // line without the rule number. For example, 15 letters pass rule 3 and 16 fail; number 40
  // passes rule 13 and 41 fails. A failing return may break further rules: unchecking 735 breaks
  // rule 11 here and also rule 35, as the next test shows, so a row speaks for its own rule and
  // not for the whole list.
  CheckEdges({
      {1, Dependant(1), Dependant(1, "1107 integer 100\n"),
       RuleLine(6101, 647, std::string(TooLong) + " (Worksheet No 22, Tag No. 1107)")},
      {3, Dependant(1, "711 text " + std::string(15, 'T') + "\n"),
       Dependant(1, "711 text " + std::string(16, 'T') + "\n"),
       RuleLine(6101, 647, std::string(TooLong) + " (Worksheet No 22, Tag No. 711)")},
      {5, Dependant(1, "741 text O'Neil-Smith\n"), Dependant(1, "741 text Smith!\n"),
       "6101|130|V15    - Invalid restricted name text character/s"},
      {8, Dependant(1), Dependant(1, "1107 integer 0\n"), "6101|238|V17    - Dependant number must be present"},
      {9, Dependant(1), Dependant(1, "741 text\n"), "6101|238|V17    - Dependant family name must be present"},
      {10, Dependant(1), Dependant(1, "711 text\n"), "6101|238|V17    - Dependant first name must be present"},
      {11, Dependant(1, "735 uncheck\n736 check\n"), Dependant(1, "735 uncheck\n"),
       "6101|238|V17    - Dependant sex code must be present"},
      {12, Dependant(1), Dependant(1, "713 text   /  /    \n"),
       "6101|238|V17    - Dependant date of birth must be present"},
      {13, Dependant(40, "", 1), Dependant(41, "", 1),
       "6101|323|V35    - FTB payer number must be one of [1..40] (FTB - FC)"},
      {14, Dependant(1) + Dependant(2), Dependant(1) + Dependant(1, "", 2),
       "6101|1224|V1546  - There is more than one schedule for a Dependant"},
      {15, Dependant(1), Dependant(1, "1107 integer -1\n"), "6101|332|V44    - Invalid integer field"},
      {20, Dependant(1), Dependant(1, "711 text 12 3\n"),
       "6101|485|V138B  - Field cannot contain all numeric characters including any spaces"},
      {33, Dependant(1, "712 text Ann Jones\n"), Dependant(1, "712 text Ann Jnr\n"),
       "6101|489|V141   - Individual name field contains suffix abbreviation"},
      {34, Dependant(1), Dependant(1, "711 text -Tom\n"), "6101|146|V1217  - Check individual name"},
      {36, Dependant(1, "712 text Ann\n"), Dependant(1, "712 text Ann\n711 text\n"),
       "6101|1193|V1479A - First name must be present"},
  });
}

TEST_F(DependantAndProfileRulesTest, DependantDetailsAbsent) {
  // Built with the leading "35|" and cut by substr(3) below, because Rule(35) returns its lines
  // without those three characters. A rule number with another count of digits would need a
  // different offset.
  const std::string absent =
      Line(35, 1188, "V1473  - Dependant number, Surname, First name, Sex code or Date of birth absent");
  // An empty schedule is not reported by rule 35: missing details count only once something has
  // been entered.
  Validate("worksheet 22 1\nend\n");
  EXPECT_EQ(Rule(35), Lines{});
  // Field 733 alone is enough to make the schedule count as started, so the missing details are
  // now reported, in one line for the five of them.
  Validate("worksheet 22 1\n733 integer 3\nend\n");
  EXPECT_EQ(Rule(35), Lines{absent.substr(3)});
  // The reverse case: one missing detail out of five gives the same line as all five missing.
  Validate(Dependant(1, "713 text\n"));
  EXPECT_EQ(Rule(35), Lines{absent.substr(3)});
  Validate(Dependant(1, "735 uncheck\n"));
  EXPECT_EQ(Rule(35), Lines{absent.substr(3)});
}

TEST_F(DependantAndProfileRulesTest, MultipleBirthsAndBirthDates) {
  const std::string lessThanThree =
      Line(49, 1190,
           "V1476  - There are less than 3 Dependant schedules where 'M' has been coded at the Date of Birth field");
  Validate(Dependant(1, "733 integer 3\n"));
  EXPECT_EQ(Added(), Lines{lessThanThree});
  // Two schedules still give one line, so the rule reports once for the return and not once per
  // schedule.
  Validate(Dependant(1, "733 integer 3\n") + Dependant(2, "733 integer 3\n"));
  EXPECT_EQ(Added(), Lines{lessThanThree});
  // The third schedule meets the minimum, which makes three the exact boundary of rule 49.
  Validate(Dependant(1, "733 integer 3\n") + Dependant(2, "733 integer 3\n") + Dependant(3, "733 integer 3\n"));
  EXPECT_EQ(Added(), Lines{});
  // With 733 at 2 a single schedule is enough, so the minimum of three depends on the value 3.
  Validate(Dependant(1, "733 integer 2\n"));
  EXPECT_EQ(Added(), Lines{});

  const std::string overSix = Line(37, 1222, "V1544  - Dependant is over 6 - multiple birth code not valid");
  const std::string unborn = Line(38, 1223, "V1545  - Family Tax Benefit cannot be claimed for this Dependant");
  struct Case {
    std::string Extra;
    Lines Added;
  };
  // The dates sit on both sides of the limits. Born on 30/06/1994, a child turns 7 on the last day
  // of the year and breaks rule 37; born on 01/07/1994, it is still 6. A birth on 01/07/2001 falls
  // one day after the year and breaks rule 38. The day 31/06/1994 does not exist, and then rule 37
  // stays silent. The single schedule with 733 at 3 also draws rule 49 wherever it appears.
  const Case cases[] = {
      {"733 integer 3\n713 text 30/06/1994\n", {overSix, lessThanThree}},
      {"733 integer 3\n713 text 01/07/1994\n", {lessThanThree}},
      {"733 integer 2\n713 text 30/06/1994\n", {}},
      {"713 text 01/07/2001\n", {unborn}},
      {"713 text 30/06/2001\n", {}},
      {"733 integer 3\n713 text 31/06/1994\n", {lessThanThree}},
  };
  for (const Case& c : cases) {
    Validate(Dependant(1, c.Extra));
    EXPECT_EQ(Added(), c.Added) << c.Extra;
  }
}

TEST_F(DependantAndProfileRulesTest, DependantPeriodsOverseas) {
  const std::string overlap = Line(44, 1237, "V1556  - Dependant's Dates of periods overseas overlap");
  struct Case {
    std::string List;
    Lines Added;
  };
  // The cells are read in pairs, from and to. A period from 01/07/2000 may follow one that ends on
  // 30/06/2000, but one that starts on 30/06/2000 overlaps, so both end days count as part of a
  // period. An empty last to date is accepted. An empty from date gives rule 40 and also the bad
  // date of rule 43, while an impossible date such as 31/06/1999 gives rule 43 alone.
  const Case cases[] = {
      {"747 list 01/07/1999|30/06/2000|01/07/2000|\n", {}},
      {"747 list 01/07/1999|30/06/2000|30/06/2000|\n", {overlap}},
      {"747 list 01/07/1998|01/08/1998||30/06/2000\n",
       {Line(40, 1212, "V1484B - Dependant dates of periods overseas - Period From date absent"),
        Line(43, 28, BadDate)}},
      {"747 list 02/07/1999|01/07/1999\n",
       {Line(41, 1211, "V1484A - Dependant dates of periods overseas - From date must be earlier than To date")}},
      {"747 list 30/06/1997|01/07/1997\n",
       {Line(42, 1213, "V1484C - Dependant's Period overseas From date is outside the valid date range")}},
      {"747 list 31/06/1999|30/06/2000\n", {Line(43, 28, BadDate)}},
  };
  for (const Case& c : cases) {
    Validate(Dependant(1, c.List));
    EXPECT_EQ(Added(), c.Added) << c.List;
  }
  // Each dependant has days of its own.
  Validate(Dependant(1, "747 list 01/07/1999|30/06/2000\n") + Dependant(2, "747 list 01/07/1999|30/06/2000\n"));
  EXPECT_EQ(Added(), Lines{});

  // The steps of a validation are written out here because the flag has to be cleared between
  // applying the text and running the rules.
  NewReturn();
  ApplyReturnText(Dependant(1, "747 list 01/07/1999|\n"));
  // Cleared after the text is applied, so that the check below reflects the validation alone.
  ReturnModified = false;
  ValidateSection("ftb-dependants");
  // Validation fills in the empty to date, as checked below, yet this must not mark the return as
  // modified.
  EXPECT_FALSE(ReturnModified);
  // GetFieldLst reads the cells of the worksheet loaded last, so instance 1 of the dependant
  // schedules has to be loaded before its list can be inspected.
  LoadWorksheetCells(WorksheetSet(22), 1);
  // Stops the test here if the list is missing, since the next line dereferences the pointer.
  ASSERT_NE(GetFieldLst(747), nullptr);
  // Cells count from 0, so cell 1 is the to date of the first period. It was empty in the input
  // and now holds the last day of the income year.
  EXPECT_EQ(GetFieldLst(747)->Strings(1), "30/06/2001");
  ZeroCurrentRecordArea();
}

// Child maintenance rows: dependant or claimant, date entitled to apply,
// date of first action, exemption conditions.
TEST_F(DependantAndProfileRulesTest, ChildMaintenanceRows) {
  const std::string absent = Line(46, 1225, "V1547  - Date entitled to apply or claim for child maintenance absent");
  const std::string late =
      Line(47, 1241, "V1562  - Date entitled to apply or claim for child maintenance is later than 30062001");
  struct Case {
    std::string Row;
    Lines Added;
  };
  // A missing action date is allowed, but a missing entitled date gives rule 46 and also rule 48,
  // whose text then shows two blank dates. 01/07/2001 is one day past the limit of rule 47. In the
  // last row that same late date is not reported by rule 47, because the impossible 01/13/2001
  // makes rule 48 report the row instead.
  const Case cases[] = {
      {"D|01/07/2000|01/08/2000|", {}},
      {"D|01/07/2000||", {}},
      {"D|||Exempt",
       {absent, Line(48, 28, std::string(BadDate) + " (Dependant entitled to apply  Dependant action taken )")}},
      {"D|01/07/2001||", {late}},
      {"D|01/07/2001|01/13/2001|",
       {Line(48, 28,
             std::string(BadDate) + " (Dependant entitled to apply 01/07/2001 Dependant action taken 01/13/2001)")}},
  };
  for (const Case& c : cases) {
    Validate(Dependant(1, "745 list " + c.Row + "\n"));
    EXPECT_EQ(Added(), c.Added) << c.Row;
  }
  // The first row is set here and the loop adds rows 2 to 22, each with a leading separator, so
  // the list holds 22 rows of four cells. The rows are valid in themselves, and the excess gives
  // one line in total.
  std::string rows = "745 list D|01/07/2000||";
  for (int i = 2; i <= 22; ++i) {
    rows += "|D|01/07/2000||";
  }
  Validate(Dependant(1, rows + "\n"));
  EXPECT_EQ(Added(), Lines{Line(45, 1304, "V55    - Number of occurrences for this field exceeded")});
}

TEST_F(DependantAndProfileRulesTest, ProfileFields) {
  // The default row of a profile names dependant 1, so this schedule must be present or rule 84
  // would report it as missing.
  const std::string base = Dependant(1);
  // Some rules here depend on a second field: 713 at 21 passes rule 58 until 714 is filled as
  // well, and 714 without 713 breaks rule 69. Rule 64 is met by moving the from date one day past
  // the to date, and rule 65 by starting on 30/06/2000, one day before the year.
  CheckEdges({
      {51, base + Profile(1, "710 integer 20\n"), base + Profile(1, "710 integer 100\n"),
       RuleLine(6101, 647, std::string(TooLong) + " (Worksheet No 26, Tag No. 710)")},
      {54, base + Profile(1), base + Profile(1, "710 integer 0\n"),
       "6101|238|V17    - Family profile number must be present"},
      {55, base + Profile(1), base + Profile(1, "711 text\n"),
       "6101|238|V17    - Family profile from date must be present"},
      {56, base + Profile(1), base + Profile(1, "712 text   /  /    \n"),
       "6101|238|V17    - Family profile to date must be present"},
      {57, base + Profile(1, "714 integer 99\n"), base + Profile(1, "714 integer 100\n"),
       "6101|323|V35    - FTB payer number must be one of [1..99] (FTB - FD)"},
      {58, base + Profile(1, "713 integer 21\n"), base + Profile(1, "713 integer 21\n714 integer 50\n"),
       "6101|323|V35    - FTB payer number must be one of [1..20] (FTB - FD)"},
      {59, base + Profile(1, "", 20), base + Profile(1, "", 21),
       "6101|323|V35    - FTB payer number must be one of [1..20] (FTB - FD)"},
      {62, base + Profile(1), base + Profile(1, "713 text 2x\n"), "6101|332|V44    - Invalid integer field"},
      {64, base + Profile(1), base + Profile(1, "711 text 01/07/2001\n"),
       "6101|1185|V1450A - Family Profile - to date cannot be earlier than from date"},
      {65, base + Profile(1), base + Profile(1, "711 text 30/06/2000\n"),
       "6101|1186|V1450B - Family Profile dates outside the valid range"},
      {68, base + Profile(1), base + Profile(1, "712 text 31/06/2001\n"), RuleLine(6101, 28, BadDate)},
      {69, base + Profile(1, "713 integer 1\n714 integer 50\n"), base + Profile(1, "714 integer 50\n"),
       "6101|1187|V1451  - Spouse number absent"},
      {70, base + Profile(1), base + Profile(1, "712 text\n"),
       "6101|1226|V1548A - Family Profile From date or Family Profile To date absent."},
  });
  // The second profile is instance 2 with number 1. The repeated number is reported once, not once
  // for each of the two profiles.
  Validate(base + Profile(1) + Profile(2, "", 1));
  EXPECT_EQ(Rule(60), Lines{"6101|1242|V1566  - Family Profile number occurs more than once"});
  std::string many;
  for (int i = 1; i <= 21; ++i) {
    // The numbers stay within 1 to 20, so rule 59 has no cause to report: profile 19 gets 20,
    // profile 20 gets 1 and profile 21 gets 2. Number 2 therefore occurs twice and the profiles
    // share a day, which is why the check below reads rule 50 alone.
    many += Profile(i, "711 text 01/07/2000\n712 text 01/07/2000\n715 list 1|01/07/2000|01/07/2000||\n", i % 20 + 1);
  }
  Validate(base + many);
  EXPECT_EQ(Rule(50), Lines{"6101|1235|V1553  - Maximum number of schedules exceeded"});
}

TEST_F(DependantAndProfileRulesTest, TheSpouseOfTheLastDay) {
  const std::string checkSpouse = Line(66, 1332, "V1615A - Check spouse details for 30/06/2001");
  const std::string noSpouse = Line(67, 1333, "V1615B - Family Profile spouse number not present for 30/06/2001");
  struct Case {
    std::string Return;
    Lines Added;
  };
  // A current spouse must be named by a profile that includes 30/06/2001; one that ends on
  // 29/06/2001 is left alone, and its row is shortened too so that rule 86 stays quiet. A spouse
  // who is not current may still be named, as number 2 shows, but number 3 has no schedule and
  // breaks rule 88.
  const Case cases[] = {
      {Spouse(2, true, 1) + Profile(1, "713 integer 2\n"), {}},
      {Spouse(2, true, 1) + Profile(1), {noSpouse}},
      {Spouse(2, true, 1) + Profile(1, "712 text 29/06/2001\n715 list 1|01/07/2000|29/06/2001||\n"), {}},
      {Spouse(2, false, 1) + Profile(1, "713 integer zero\n"), {checkSpouse}},
      {Spouse(2, false, 1) + Profile(1, "713 integer 2\n"), {}},
      {Spouse(2, false, 1) + Profile(1, "713 integer 3\n"), {Line(88, 1229, "V1549  - Spouse schedule missing")}},
  };
  for (const Case& c : cases) {
    ValidateWithSpouses(Dependant(1) + c.Return);
    EXPECT_EQ(Added(), c.Added) << c.Return;
  }
  // Run alone, the part sees no spouse.
  Validate(Dependant(1) + Spouse(2, true, 1) + Profile(1, "713 integer 2\n"));
  // This run follows several with spouses in the same test, so it also shows that the spouses
  // found by those runs do not carry over.
  EXPECT_EQ(Added(), Lines{Line(88, 1229, "V1549  - Spouse schedule missing")});
}

// Rows of dependant periods: dependant number, from, to, status codes, shared care.
TEST_F(DependantAndProfileRulesTest, DependantPeriodRows) {
  // Left without its closing bracket because the message puts the faulty code straight after
  // "grid" with no space: code SAB ends the text with "gridSAB)".
  const std::string grid = "V35    - Value (s) must be [x, x, ..] (Worksheet No 26, profile grid";
  const std::string outsideFrom =
      Line(85, 1230, "V1552A - The Dependant From Date is outside the Family Profile dates");
  const std::string outsideTo = Line(86, 1234, "V1552B - The Dependant To Date is outside the Family Profile dates");
  struct Case {
    std::string Rows;
    Lines Added;
  };
  // A date that does not parse draws rules 85 and 86 together, even when the other date lies
  // within the profile. Number 41 breaks the range and has no schedule, while 5 only lacks a
  // schedule. Share 10 passes but 9 does not. A row that starts on 31/03/2001, the last day of the
  // row before, overlaps it (rule 89); after a row with code B, one that starts the next day is
  // reported by rule 90 instead.
  const Case cases[] = {
      {"1|01/07/2000|30/06/2001|SB|10", {}},
      // Code A needs no to date for rule 83, but an empty to date does not parse.
      {"1|01/07/2000||A|",
       {Line(76, 28, std::string(BadDate) + " (Dependant to   Dependant from  01/07/2000)"), outsideFrom, outsideTo}},
      // A number followed by a blank is no number, though its digits are whole.
      {"01 |01/07/2000|30/06/2001||",
       {Line(72, 647, std::string(TooLong) + " (Dependant number 01 )"),
        Line(77, 323, "V35    - FTB payer number must be one of [1..40] (Worksheet No 26, profile grid)"),
        Line(87, 1228, "V1548C - Family Profile Dependant details required for at least 1 dependant")}},
      {"1|01/07/2000|30/06/2001|SB|1 0", {Line(79, 323, "V35    - Value (s) must be [x, x, ..]")}},
      {"1|01/07/2000|30/06/2001|SAB|",
       {Line(73, 647, std::string(TooLong) + " (Dependant code SAB)"), Line(78, 323, grid + "SAB)")}},
      {"1|01/07/2000|30/06/2001||1000",
       {Line(74, 647, std::string(TooLong) + " (Dependant shared care percentage 1000)"),
        Line(79, 323, "V35    - Value (s) must be [x, x, ..]")}},
      {"1|01/07/2000|30/06/2001|S~|", {Line(75, 26, "V9     - Invalid Text field"), Line(78, 323, grid + "S~)")}},
      {"1|01/07/2000|30/06/2001|C|9",
       {Line(78, 323, grid + "C)"), Line(79, 323, "V35    - Value (s) must be [x, x, ..]")}},
      {"41|01/07/2000|30/06/2001||",
       {Line(77, 323, "V35    - FTB payer number must be one of [1..40] (Worksheet No 26, profile grid)"),
        Line(84, 1230, "V1550  - Dependant schedule missing")}},
      {"5|01/07/2000|30/06/2001||", {Line(84, 1230, "V1550  - Dependant schedule missing")}},
      {"1|01/07/2000|30/06/2001||5x",
       {Line(79, 323, "V35    - Value (s) must be [x, x, ..]"), Line(81, 332, "V44    - Invalid integer field")}},
      {"1|01/01/2001|31/12/2000||",
       {Line(82, 1220, "V1498  - Dependant Period - To date cannot be earlier than from date")}},
      {"1|01/07/2000|||",
       {Line(76, 28, std::string(BadDate) + " (Dependant to   Dependant from  01/07/2000)"),
        Line(83, 1227, "V1548B - Dependant number, Dependant From Date or Dependant To date absent."), outsideFrom,
        outsideTo}},
      {"1|01/05/2000|30/06/2001||", {outsideFrom}},
      {"1|01/07/2000|01/07/2001||", {outsideTo}},
      {"1|31/13/2000|30/06/2001||",
       {Line(76, 28, std::string(BadDate) + " (Dependant to  30/06/2001 Dependant from  31/13/2000)"), outsideFrom,
        outsideTo}},
      {"1|01/07/2000|31/12/2000|||1|01/12/2000|30/06/2001||",
       {Line(89, 1238, "V1557  - Family Profile dates overlap")}},
      {"1|01/07/2000|31/03/2001|B||1|01/04/2001|30/06/2001||",
       {Line(90, 1240,
             "V1559  - There is a dependant period which occurs later than the period in which the dependant died")}},
      {"1|01/07/2000|31/03/2001|SB||1|31/03/2001|31/03/2001|S|",
       {Line(89, 1238, "V1557  - Family Profile dates overlap")}},
  };
  for (const Case& c : cases) {
    Validate(Dependant(1) + Profile(1, "715 list " + c.Rows + "\n"));
    EXPECT_EQ(Added(), c.Added) << c.Rows;
  }
  // An empty list replaces the default row, leaving the profile with no dependant at all.
  Validate(Dependant(1) + Profile(1, "715 list\n"));
  EXPECT_EQ(Added(),
            Lines{Line(87, 1228, "V1548C - Family Profile Dependant details required for at least 1 dependant")});
}

// The overlap flag of the profiles is never cleared: once two profiles
// share a day, every later profile reports it too.
TEST_F(DependantAndProfileRulesTest, OverlappingProfiles) {
  const std::string overlap = Line(89, 1238, "V1557  - Family Profile dates overlap");
  // One profile ends on 31/12/2000 and the next starts on 01/01/2001, so they touch without
  // sharing a day. The repeated number is reported all the same, which shows that rules 60 and 89
  // work apart.
  Validate(Dependant(1) + Profile(1, "712 text 31/12/2000\n715 list 1|01/07/2000|31/12/2000||\n") +
           Profile(2, "711 text 01/01/2001\n715 list 1|01/01/2001|30/06/2001||\n", 1));
  EXPECT_EQ(Added(), Lines{Line(60, 1242, "V1566  - Family Profile number occurs more than once")});
  // Four profiles cover the same year and give three overlap lines: the first has nothing before
  // it to clash with, and each later one reports.
  Validate(Dependant(1) + Profile(1) + Profile(2, "", 1) + Profile(3) + Profile(4));
  // The brackets around the list are needed because the macro would otherwise split its arguments
  // at the commas between the braces.
  EXPECT_EQ(Added(),
            (Lines{Line(60, 1242, "V1566  - Family Profile number occurs more than once"), overlap, overlap, overlap}));
}

// With every section written, a complete return with a claim validates to
// an empty list; a fault of a profile shows that the last part ran.
TEST_F(DependantAndProfileRulesTest, ACompleteReturnWithAClaimValidates) {
  const std::string fixture = std::string(VALIDATION_TEST_DATA_DIR) + "/familybenefit.txt";
  NewReturn();
  LoadReturnText(fixture);
  EXPECT_TRUE(ValidateReturn(false));
  EXPECT_EQ(list_.Count(), 0);

  // The return is emptied and loaded again so that the extra profile is the sole difference from
  // the run that passed.
  NewReturn();
  LoadReturnText(fixture);
  // The text adds to the loaded return and does not replace it. As instance 2 with number 1 over
  // the full year, this profile clashes with the one from the fixture in both number and dates.
  ApplyReturnText(
      "worksheet 26 2\n710 integer 1\n711 text 01/07/2000\n712 text 30/06/2001\n713 integer 1\n"
      "715 list 1|01/07/2000|30/06/2001|S|100\nend\n");
  EXPECT_FALSE(ValidateReturn(false));
  // The whole list is compared, so the added profile must cause these two lines and nothing from
  // any other section.
  EXPECT_EQ(Added(), (Lines{Line(60, 1242, "V1566  - Family Profile number occurs more than once"),
                            Line(89, 1238, "V1557  - Family Profile dates overlap")}));
}

}  // namespace

}  // namespace familybenefitdependantandprofilerules_test
