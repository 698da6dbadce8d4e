// The family tax benefit claim and spouse rules: the claim schedule (kind 20)
// and the spouse schedules (kind 19), with the payer slots and day sets that
// the lists of maintenance and periods overseas fill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/classes.h"
#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/validation/rules/familybenefit.h"
#include "program/validation/tests/sectionrules.h"

namespace familybenefitclaimandspouserules_test {

namespace {

// A dependant schedule, so that the claim has one (rule 3).
constexpr char Dependant[] = "worksheet 22 1\n741 text Smith\nend\n";

// A claim schedule that passes every rule, with `extra` lines after the
// standard ones (a later line of a field wins).
std::string Claim(const std::string& extra = "", int instance = 1) {
  // "zero" and "0" are different entries in this notation: "717 dollars zero" records a zero that
  // was entered, while "717 dollars 0" counts as absent and raises rule 13. `extra` must end in a
  // newline, because "end" follows it directly.
  return "worksheet 20 " + std::to_string(instance) +
         "\n"
         "710 text 1 Main St\n712 text Perth\n713 text WA\n714 text 6000\n"
         "716 dollars 100\n717 dollars zero\n718 dollars 300\n" +
         extra + "end\n";
}

// A complete spouse schedule numbered `number`, the current spouse.
std::string Spouse(int number, const std::string& extra = "", int instance = 0) {
  // `number` goes into field 1110 and `instance` into the worksheet heading; an instance of 0
  // means the two are equal. Passing them separately lets a test give several schedules the same
  // spouse number, or a number out of range. The check of 1109 marks the current spouse, so a
  // second schedule needs "1109 uncheck" to stay quiet.
  return "worksheet 19 " + std::to_string(instance == 0 ? number : instance) + "\n1110 integer " +
         std::to_string(number) +
         "\n723 text 123456782\n712 text Smith\n713 text Jane\n725 check\n715 text 01/01/1970\n1109 check\n"
         "717 dollars zero\n718 dollars zero\n719 dollars zero\n720 dollars 1000\n721 dollars zero\n"
         "722 dollars zero\n" +
         extra + "end\n";
}

std::string Line(int rule, int screen, int help, const std::string& text) {
  // Builds a line in the form Added returns. Line(3, 6101, 1214, text) gives "3|6101|1214|" and
  // then the text; RuleLine alone gives the form that Rule returns.
  return std::to_string(rule) + "|" + RuleLine(screen, help, text);
}

constexpr char TooLong[] = "V7     - Maximum field length [nnn] exceeded";
constexpr char BadDollars[] = "V23    - Invalid $ value";
constexpr char BadDate[] = "V11    - Invalid Date8 format";

// Tests build a return from Claim and Spouse text and run the "ftb" section on it. The dependant
// schedule handed to the base class is put into each new return first, so a test must clear it to
// see rule 3.
class ClaimAndSpouseRulesTest : public SectionRulesTest {
 protected:
  ClaimAndSpouseRulesTest() : SectionRulesTest("ftb", Dependant) {}
};

TEST_F(ClaimAndSpouseRulesTest, CompleteSchedulesAddNothing) {
  // The second spouse is not current, since two current spouses would raise rule 130.
  Validate(Claim() + Spouse(1) + Spouse(2, "1109 uncheck\n"));
  EXPECT_EQ(Added(), Lines{});
}

TEST_F(ClaimAndSpouseRulesTest, TheClaimScheduleMustBeThereOnce) {
  // The spouse schedule does not stand in for the claim: without worksheet 20, rule 1 is the
  // single line reported.
  Validate(Spouse(1));
  EXPECT_EQ(Added(), Lines{Line(1, 6101, 1219, "V1492  - Family Tax Benefit schedule absent")});
  Validate(Claim() + Claim("", 2));
  EXPECT_EQ(Added(), Lines{Line(2, 6101, 1210, "V1483  - Only one Family Tax Benefit shedule allowed")});

  // Without a dependant or a profile schedule.
  NewReturn();
  // NewReturn has already put the dependant schedule in, so it is cleared before the claim is
  // applied. Validate is not used here because the clearing has to fall between those two steps.
  ClearField(WorksheetField(22));
  ApplyReturnText(Claim());
  ValidateSection("ftb");
  EXPECT_EQ(Added(), Lines{Line(3, 6101, 1214, "V1485  - Dependant schedule or Family Profile Schedule absent")});
  // This text is added to the same return, so the claim is still there. A profile schedule,
  // worksheet 26, satisfies rule 3 in place of the dependant.
  ApplyReturnText("worksheet 26 1\n711 text 01/07/2000\nend\n");
  ValidateSection("ftb");
  EXPECT_EQ(Added(), Lines{});
}

TEST_F(ClaimAndSpouseRulesTest, ClaimFieldRules) {
  const std::string stateLine = "6101|323|V35    - State must be one of ACT, NSW, VIC, TAS, QLD, SA, NT or WA";
  // Rules on the address as a whole report on screen 102, the others on 6101. The edges include 38
  // characters for 710, 20 for 715 and a lowest postcode of 0200. Text matches ignore case but
  // need the full phrase: "australia" and "As above" fail, while "Above" passes. A care-of
  // reference has its own rule for each address line, 30 for 710 and 31 for 711.
  CheckEdges({
      {4, Claim("710 text " + std::string(38, 'A') + "\n"), Claim("710 text " + std::string(39, 'A') + "\n"),
       RuleLine(6101, 647, TooLong + std::string(" (Worksheet No 20, Tag No. 710)"))},
      {8, Claim(), Claim("714 text 60000\n"),
       RuleLine(6101, 647, TooLong + std::string(" (Worksheet No 20, Tag No. 714)"))},
      {9, Claim("715 text " + std::string(20, 'N') + "\n"), Claim("715 text " + std::string(21, 'N') + "\n"),
       RuleLine(6101, 647, TooLong + std::string(" (Worksheet No 20, Tag No. 715)"))},
      {12, Claim("718 dollars 99999999\n"), Claim("718 dollars 99999999.5\n"),
       RuleLine(6101, 647, TooLong + std::string(" (Worksheet No 20, Tag No. 718)"))},
      {13, Claim(), Claim("717 dollars 0\n"),
       "6101|238|V17    - Tax free pensions and benefits and Target foreign income must be present"},
      {15, Claim(), Claim("717 dollars -1\n"), RuleLine(6101, 305, BadDollars)},
      {17, Claim(), Claim("713 text XX\n"), stateLine + " (FTB - FE - Address State)"},
      {18, Claim("714 text 0200\n"), Claim("714 text 0199\n"),
       "6101|323|V35    - Postcode must be between 0200 and 9999 (FTB - FE - Address Postcode)"},
      {19, Claim(), Claim("714 text 60O0\n"), "6101|332|V44    - Invalid integer field"},
      {20, Claim("711 text Unit (2) & Co\n"), Claim("711 text Unit #2\n"),
       "6101|18|V71    - Invalid address text character/s"},
      {21, Claim(), Claim("712 text Perth 6\n"), "102|457|V210A  - Suburb/town contains numerics"},
      {23, Claim(), Claim("714 text\n"), "102|342|V210C  - Australian address details incomplete"},
      {27, Claim(), Claim("715 text australia\n"), "102|526|V210K  - Country cannot be Australia"},
      {29, Claim("711 text Above\n"), Claim("711 text As above\n"), "102|108|V1212  - 'AS ABOVE' is invalid"},
      {30, Claim("710 text Coast Rd\n"), Claim("710 text C/- 1 Main St\n"),
       "102|433|V1213  - Address field contains incorrect care of reference"},
      {31, Claim("711 text Coast Rd\n"), Claim("711 text Care of Joan\n"),
       "102|459|V1214  - Address line 2 field contains care of reference"},
  });
  // One line however many address fields hold a bad character.
  Validate(Claim("710 text 1; Main\n711 text #2\n"));
  EXPECT_EQ(Rule(20).size(), 1u);
}

// Rows of maintenance received: payer number, amount.
TEST_F(ClaimAndSpouseRulesTest, MaintenanceReceivedRows) {
  // Gives payer 3 a period over the whole year, so that rule 48 stays quiet and each case shows
  // the fault in its receipt alone.
  const std::string period3 = "720 list 3|01/07/2000|30/06/2001\n";
  struct Case {
    std::string Rows;
    Lines Added;
  };
  // Payer "003" is too long but still reads as 3: it matches the period and raises no range rule.
  // "3a" breaks both the range and the integer rule, and like 11 it is not recorded, so rule 48
  // does not follow. In the last case receipts name payers 3 and 4 and periods name 4 and 5: payer
  // 3 lacks a period, giving 48, and payer 5 lacks a receipt, giving 49.
  const Case cases[] = {
      {"719 list 3|500\n" + period3, {}},
      {"719 list 003|500\n" + period3,
       {Line(33, 6101, 647, std::string(TooLong) + " (Maintenance income - Maintenance received payer number 003)")}},
      {"719 list 3|1234567\n" + period3,
       {Line(34, 6101, 647, std::string(TooLong) + " (Maintenance income - Maintenance received amount 1234567)")}},
      {"719 list 3|5.50\n" + period3,
       {Line(35, 6101, 305, std::string(BadDollars) + " (Maintenance income - Maintenance received amount 5.50)")}},
      {"719 list 3|\n" + period3,
       {Line(38, 6101, 1198, "V1481C - Payer number or Maintenance received amount absent")}},
      {"719 list 3|500|3|20\n" + period3, {Line(39, 6101, 1202, "V1481G - Each Payer number can appear only once")}},
      // Payer 11 gives rule 36 and is recorded nowhere: no rule 48 for it.
      {"719 list 11|500\n", {Line(36, 6101, 323, "V35    - FTB payer number must be one of [1..10] (FTB - FE)")}},
      {"719 list 3a|500\n",
       {Line(36, 6101, 323, "V35    - FTB payer number must be one of [1..10] (FTB - FE)"),
        Line(37, 6101, 332, "V44    - Invalid integer field")}},
      {"719 list 3|500\n",
       {Line(48, 6101, 1196,
             "V1481A - Check Payer number for Maintenance income and Payer number for the Relevant Periods")}},
      {"719 list 3|500|4|20\n720 list 4|01/07/2000|30/06/2001|5|01/07/2000|30/06/2001\n",
       {Line(48, 6101, 1196,
             "V1481A - Check Payer number for Maintenance income and Payer number for the Relevant Periods"),
        Line(49, 6101, 1197,
             "V1481B - Check Payer number for Maintenance income and Payer number for the Relevant Periods")}},
  };
  for (const Case& c : cases) {
    Validate(Claim(c.Rows));
    EXPECT_EQ(Added(), c.Added) << c.Rows;
  }
  // Lists of empty items but the first (the first keeps the list in its instance).
  Validate(Claim("719 list x" + std::string(11 * 2 - 1, '|') + "\n"));
  // A row has two items and bars stand between items, so 11 rows need 22 items and 21 bars. That
  // many is still accepted.
  EXPECT_EQ(Rule(32), Lines{});
  Validate(Claim("719 list x" + std::string(12 * 2 - 1, '|') + "\n"));
  // One more row makes 24 items with 23 bars, which is over the limit.
  EXPECT_EQ(Rule(32), Lines{RuleLine(6101, 1304, "V55    - Number of occurrences for this field exceeded")});
}

// Rows of maintenance periods: payer number, from date, to date.
TEST_F(ClaimAndSpouseRulesTest, MaintenancePeriodRows) {
  // Gives payer 2 a receipt so that rule 49 does not fire for its periods. A case that uses payer
  // 1 as well supplies its own 719 line, which replaces this one.
  const std::string received2 = "719 list 2|500\n";
  const std::string overlap = "V1551A - The same payer number has a date range overlap";
  struct Case {
    std::string Rows;
    Lines Added;
  };
  // Both end dates belong to a period. A period ending 30/12/2000 and one starting 31/12/2000 fit
  // together, but ending on 31/12/2000 shares that day and raises rule 50. A missing from date
  // raises both the absence rule 44 and the date rule 47. The range rule 46 already applies at
  // 01/07/2001, one day past the year.
  const Case cases[] = {
      {"720 list 2|01/07/2000|30/12/2000|2|31/12/2000|30/06/2001\n", {}},
      {"720 list 2|01/07/2000|31/12/2000|2|31/12/2000|30/06/2001\n", {Line(50, 6101, 1231, overlap)}},
      // Other payers' days are their own.
      {"719 list 2|500|1|5\n720 list 2|01/07/2000|31/12/2000|1|31/12/2000|30/06/2001\n", {}},
      {"720 list 002|01/07/2000|30/06/2001\n",
       {Line(41, 6101, 647,
             std::string(TooLong) + " (Claimant  income - Maintenance income period payer number 002)")}},
      {"720 list 2||30/06/2001\n",
       {Line(44, 6101, 1199, "V1481D - Payer number, Relevant period from date or Relevant period to date absent"),
        Line(47, 6101, 28, BadDate)}},
      {"720 list 2|01/01/2001|31/12/2000\n",
       {Line(45, 6101, 1200, "V1481E - Maintenance income - from date must be earlier than to date.")}},
      {"720 list 2|01/07/2000|01/07/2001\n",
       {Line(46, 6101, 1201, "V1481F - Maintenance income Relevant period dates outside the valid date range")}},
      // Days before the year count from its first day: 15/06/2000 overlaps 01/07/2000.
      {"720 list 2|15/06/2000|01/07/2000|2|01/07/2000|02/07/2000\n",
       {Line(46, 6101, 1201, "V1481F - Maintenance income Relevant period dates outside the valid date range"),
        Line(50, 6101, 1231, overlap)}},
      {"720 list 2|01/06/2000|30/06/2000|2|01/07/2000|02/07/2000\n",
       {Line(46, 6101, 1201, "V1481F - Maintenance income Relevant period dates outside the valid date range")}},
      // A date that does not parse: no range rule and no marking.
      {"720 list 2|31/13/2000|30/06/2001|2|01/07/2000|30/06/2001\n", {Line(47, 6101, 28, BadDate)}},
  };
  for (const Case& c : cases) {
    Validate(Claim(received2 + c.Rows));
    EXPECT_EQ(Added(), c.Added) << c.Rows;
  }
  // This row and the twenty from the loop make 21 periods for payer 2, one more than rule 51
  // allows.
  std::string rows = "720 list 2|01/07/2000|01/07/2000";
  for (int i = 2; i <= 21; ++i) {
    // i % 9 + 1 stays between 1 and 9, so the leading 0 gives a two-digit day: i = 8 gives 09 and
    // i = 9 gives 01. The days repeat after nine rows and therefore overlap, which is why the
    // check below reads rule 51 alone.
    rows += "|2|0" + std::to_string(i % 9 + 1) + "/08/2000|0" + std::to_string(i % 9 + 1) + "/08/2000";
  }
  Validate(Claim(received2 + rows + "\n"));
  EXPECT_EQ(Rule(51), Lines{RuleLine(6101, 1244, "V1568  - There are greater than 20 occurrences of a Payer number")});
  // 202 rows of three items are 606 items, separated by 605 bars. The line for too many periods is
  // expected on screen 7501, not on 6101 as for receipts.
  Validate(Claim("720 list x" + std::string(202 * 3 - 1, '|') + "\n"));
  EXPECT_EQ(Rule(40), Lines{RuleLine(7501, 1304, "V55    - Number of occurrences for this field exceeded")});
}

// The claimant's periods overseas: departure, return.
TEST_F(ClaimAndSpouseRulesTest, PeriodsOverseas) {
  const std::string overlap = "V1555  - Claimant's Dates of periods overseas overlap";
  struct Case {
    std::string Rows;
    Lines Added;
  };
  // The departure date must fall from 01/07/1997 to 30/06/2001; the neighbouring days on both
  // sides raise rule 55. As with maintenance, both ends of a period count, so returning and
  // leaving on 30/06/1998 is an overlap. A missing departure raises rules 53 and 56, but a missing
  // return date is no fault in itself: the period then runs to 30/06/2001 and collides with the
  // row for that day.
  const Case cases[] = {
      {"721 list 01/07/1997|30/06/1998|01/07/1998|30/06/2001\n", {}},
      {"721 list 01/07/1997|30/06/1998|30/06/1998|30/06/2001\n", {Line(57, 6101, 1236, overlap)}},
      // Not the first row: a list whose first item is empty is not saved
      // with its instance.
      {"721 list 01/07/1998|01/08/1998||30/06/1999\n",
       {Line(53, 6101, 1217, "V1487B - Claimant's Dates of periods overseas - Period From date absent"),
        Line(56, 6101, 28, BadDate)}},
      {"721 list 01/07/1998|30/06/1998\n",
       {Line(54, 6101, 1216, "V1487A - Dates of periods overseas - From date must be earlier than To date")}},
      {"721 list 30/06/1997|01/07/1997\n",
       {Line(55, 6101, 1218, "V1487C - Claimant's Period overseas From date outside the valid date range")}},
      {"721 list 01/07/2001|02/07/2001\n",
       {Line(55, 6101, 1218, "V1487C - Claimant's Period overseas From date outside the valid date range")}},
      // No return date: marked to 30/06/2001.
      {"721 list 01/01/2001||30/06/2001|30/06/2001\n", {Line(57, 6101, 1236, overlap)}},
      // A row that does not parse marks nothing.
      {"721 list 31/13/2000|30/06/2001|01/07/2000|30/06/2001\n", {Line(56, 6101, 28, BadDate)}},
  };
  for (const Case& c : cases) {
    Validate(Claim(c.Rows));
    EXPECT_EQ(Added(), c.Added) << c.Rows;
  }
}

TEST_F(ClaimAndSpouseRulesTest, ABlankReturnDateIsStoredBackAsTheLastDayOfTheYear) {
  NewReturn();
  ApplyReturnText(Claim("721 list 01/01/2001| |01/02/2001|02/02/2001\n"));
  // Cleared after the text is applied, so that the check below sees what validation does to the
  // flag: filling in the date must not mark the return as changed.
  ReturnModified = false;
  ValidateSection("ftb");
  EXPECT_FALSE(ReturnModified);
  // Loads the first claim schedule from the store again, so that the test reads what was saved and
  // not what validation left in the current cells.
  LoadWorksheetCells(WorksheetSet(20), 1);
  const TStringList* stored = GetFieldLst(721);
  ASSERT_NE(stored, nullptr);
  // Items count from 0 with two to a row: 1 is the blank return date of the first row, now filled
  // in, and 3 is that of the second, which must keep its own date.
  EXPECT_EQ(stored->Strings(1), "30/06/2001");
  EXPECT_EQ(stored->Strings(3), "02/02/2001");
  // Empties the cells loaded above so that they do not stay behind as the current record.
  ZeroCurrentRecordArea();
}

TEST_F(ClaimAndSpouseRulesTest, SpouseNumbers) {
  // Number 21 sits in schedule 1, so the range rule must be reading field 1110 and not the
  // schedule's own number. 20 is the highest number accepted.
  Validate(Claim() + Spouse(21, "1109 uncheck\n", 1));
  EXPECT_EQ(Rule(87), Lines{"6101|323|V35    - FTB payer number must be one of [1..20] (FTB - FB)"});
  Validate(Claim() + Spouse(20, "1109 uncheck\n", 1));
  EXPECT_EQ(Added(), Lines{});
  // Three schedules share number 2. The first is accepted and the two that follow give one line
  // each.
  Validate(Claim() + Spouse(2, "", 1) + Spouse(2, "1109 uncheck\n", 2) + Spouse(2, "1109 uncheck\n", 3));
  EXPECT_EQ(Added(), (Lines{Line(88, 6101, 1221, "V1500  - There is more than one schedule for a Spouse"),
                            Line(88, 6101, 1221, "V1500  - There is more than one schedule for a Spouse")}));
  // Two current spouses give one line, and the first one found, 3, is kept as the current spouse.
  Validate(Claim() + Spouse(3, "", 1) + Spouse(4, "", 2));
  EXPECT_EQ(Added(), Lines{Line(130, 6101, 1191, "V1477  - Check spouse is the current spouse")});
  EXPECT_TRUE(familybenefit::State.CurrentSpouseSeen);
  EXPECT_EQ(familybenefit::State.CurrentSpouse, 3);
  // SpouseSeen counts from 0, so spouse 3 is at index 2 and spouse 4 at index 3.
  EXPECT_EQ(familybenefit::State.SpouseSeen[2], true);
  EXPECT_EQ(familybenefit::State.SpouseSeen[3], true);
}

TEST_F(ClaimAndSpouseRulesTest, SpouseDetailsAbsent) {
  const std::string absent =
      Line(129, 6101, 1189,
           "V1475  - Spouse is current spouse and Spouse Tax File Number or Exemption Code, Spouse number, Sex "
           "code, Surname,  Date of Birth or Spouse income details absent");
  // A spouse schedule with no entries is not held to be incomplete; a surname alone, as in the
  // next return, is enough to bring rule 129.
  Validate(Claim() + "worksheet 19 1\nend\n");
  EXPECT_EQ(Rule(129), Lines{});
  Validate(Claim() + "worksheet 19 1\n712 text Smith\nend\n");
  // Rule leaves out the rule number, so the first four characters, "129|", are cut from the
  // expected line.
  EXPECT_EQ(Rule(129), Lines{absent.substr(4)});
  // Neither current, nor a tax file number, nor the check of 730.
  Validate(Claim() + Spouse(1, "1109 uncheck\n723 text\n"));
  EXPECT_EQ(Added(), Lines{absent});
  Validate(Claim() + Spouse(1, "1109 uncheck\n723 text\n730 check\n"));
  EXPECT_EQ(Added(), Lines{});
  // Here the schedule has its tax file number and is current, but no sex code; one missing detail
  // is enough for rule 129.
  Validate(Claim() + Spouse(1, "725 uncheck\n"));
  EXPECT_EQ(Added(), Lines{absent});
  // "0" counts as no entry, unlike the "zero" in the standard schedule, so the income details are
  // incomplete.
  Validate(Claim() + Spouse(1, "720 dollars 0\n"));
  EXPECT_EQ(Added(), Lines{absent});
}

TEST_F(ClaimAndSpouseRulesTest, SpouseTaxFileNumbers) {
  // Field 870 marks a test return. Without it a test number such as 999 999 507 raises rule 123;
  // with it an ordinary number raises rule 124, and a test number passes.
  Validate(Claim() + Spouse(1, "723 text 999 999 507\n"));
  EXPECT_EQ(Added(), Lines{Line(123, 6101, 1275,
                                "V1203  - Production returns cannot have test tax file numbers "
                                "(GDH - FTB - FB)")});
  Validate("870 check\n" + Claim() + Spouse(1));
  EXPECT_EQ(Added(), Lines{Line(124, 6101, 1275,
                                "V1203  - Production returns cannot have test tax file numbers (GDH - Test returns "
                                "should have test tax file numbers)")});
  Validate("870 check\n" + Claim() + Spouse(1, "723 text 999999507\n"));
  EXPECT_EQ(Added(), Lines{});
  // One digit differs from the valid number in Spouse, 3 for 2 at the end, and that alone makes
  // rule 78 reject it.
  Validate(Claim() + Spouse(1, "723 text 123456783\n"));
  EXPECT_EQ(Added(), Lines{Line(78, 6101, 905, "V20    - Invalid TFN (GDH - TFN - FTB - FB)")});
  Validate(Claim() + Spouse(1, "723 text 123-456-782\n"));
  EXPECT_EQ(Rule(90), Lines{"6101|332|V44    - Invalid integer field"});
  // Blanks between the groups of digits are no fault.
  Validate(Claim() + Spouse(1, "723 text 123 456 782\n"));
  // The text is 11 characters long with its blanks and passes, while the ten digits below are too
  // long: blanks do not count towards the length.
  EXPECT_EQ(Added(), Lines{});
  Validate(Claim() + Spouse(1, "723 text 1234567820\n"));
  EXPECT_EQ(Rule(59), Lines{RuleLine(6101, 647, std::string(TooLong) + " (Worksheet No 19, Tag No. 723)")});
}

TEST_F(ClaimAndSpouseRulesTest, SpouseNamesSexAndDates) {
  // Rules 131 and 132 split one check: 5 with 726 raises 131, and 4 with 725 raises 132. The quiet
  // return for 131 does break 132, but the named rule alone is judged. For rule 134 a death on the
  // day of birth, 01/01/1970, passes and one a day earlier fails; a date that cannot be read is
  // not compared.
  CheckEdges({
      {61, Claim() + Spouse(1, "713 text " + std::string(15, 'J') + "\n"),
       Claim() + Spouse(1, "713 text " + std::string(16, 'J') + "\n"),
       RuleLine(6101, 647, std::string(TooLong) + " (Worksheet No 19, Tag No. 713)")},
      {72, Claim() + Spouse(1, "720 dollars 99999999\n"), Claim() + Spouse(1, "720 dollars 100000000\n"),
       RuleLine(6101, 647, std::string(TooLong) + " (Worksheet No 19, Tag No. 720)")},
      {75, Claim() + Spouse(1, "712 text O'Brien-Smith\n"), Claim() + Spouse(1, "712 text Smith.\n"),
       "6101|130|V15    - Invalid restricted name text character/s"},
      {82, Claim() + Spouse(1), Claim() + Spouse(1, "720 dollars -5\n"), RuleLine(6101, 305, BadDollars)},
      {98, Claim() + Spouse(1), Claim() + Spouse(1, "713 text Rep for Jane\n"),
       "6101|480|V137A  - Individual name field contains 'Exec for', 'Rep for', or 'Trustee for'"},
      {110, Claim() + Spouse(1, "713 text Msjane\n"), Claim() + Spouse(1, "713 text Ms Jane\n"),
       "6101|488|V140   - Individual name field cannot contain title MR, MRS, MISS, MS"},
      {115, Claim() + Spouse(1), Claim() + Spouse(1, "713 text 'Jane\n"), "6101|146|V1217  - Check individual name"},
      {118, Claim() + Spouse(1), Claim() + Spouse(1, "1103 text WA\n"),
       "6101|342|V210C  - Australian address details incomplete"},
      {131, "4 check\n" + Claim() + Spouse(1), "5 check\n" + Claim() + Spouse(1, "725 uncheck\n726 check\n"),
       "6101|1192|V1478  - Spouse's sex code is the same as client's sex code"},
      {132, "5 check\n" + Claim() + Spouse(1), "4 check\n" + Claim() + Spouse(1),
       "6101|1192|V1478  - Spouse's sex code is the same as client's sex code"},
      {133, Claim() + Spouse(1, "714 text Ann\n"), Claim() + Spouse(1, "714 text Ann\n713 text\n"),
       "6101|1194|V1479B - First name must be present"},
      {134, Claim() + Spouse(1, "716 text 01/01/1970\n"), Claim() + Spouse(1, "716 text 31/12/1969\n"),
       "6101|1195|V1480  - Check Date of Birth and Date of Death"},
      {134, Claim() + Spouse(1, "716 text 31/12/69x\n"), Claim() + Spouse(1, "716 text 31/12/1969\n"),
       "6101|1195|V1480  - Check Date of Birth and Date of Death"},
  });
}

// The spouse's lists follow the claimant's with their own numbers, and each
// spouse starts with empty payer slots.
TEST_F(ClaimAndSpouseRulesTest, SpouseMaintenance) {
  // The repeated payer 2 raises rule 142, and 31/12/2000 lying in both periods raises rule 153.
  Validate(Claim() + Spouse(1, "1107 list 2|500|2|5\n1108 list 2|01/07/2000|31/12/2000|2|31/12/2000|30/06/2001\n"));
  EXPECT_EQ(Added(), (Lines{Line(142, 6101, 1209, "V1482G - Each Payer number can appear only once"),
                            Line(153, 6101, 1232, "V1551B - The same payer number has a date range overlap")}));
  // Payer 2 has a receipt and a period for the claimant and for the first spouse, but just a
  // receipt for the second. The single line of rule 151 appears because the earlier periods are
  // not carried over to hide the gap.
  Validate(Claim("719 list 2|500\n720 list 2|01/07/2000|30/06/2001\n") +
           Spouse(1, "1107 list 2|500\n1108 list 2|01/07/2000|30/06/2001\n") +
           Spouse(2, "1109 uncheck\n1107 list 2|500\n"));
  EXPECT_EQ(Added(), Lines{Line(151, 6101, 1203,
                                "V1482A - Check Payer number for Maintenance income and Payer number for the "
                                "Relevant Periods")});
  // The list holds two rows. Payer "1 2" and the seven-digit amount are too long, both "1 2" and
  // "x" fail the range rule, and the empty amount after x raises rule 141.
  Validate(Claim() + Spouse(1, "1107 list 1 2|1234567|x|\n"));
  EXPECT_EQ(Added(),
            (Lines{Line(136, 6101, 647, std::string(TooLong) + " (Spouse maintenance income - payer number 1 2)"),
                   Line(137, 6101, 647, std::string(TooLong) + " (Spouse maintenance income - amount  1234567)"),
                   Line(139, 6101, 323, "V35    - FTB payer number must be one of [1..10] (FTB - FB)"),
                   Line(139, 6101, 323, "V35    - FTB payer number must be one of [1..10] (FTB - FB)"),
                   Line(140, 6101, 332, "V44    - Invalid integer field"),
                   Line(141, 6101, 1205, "V1482C - Payer number or Maintenance received amount absent")}));
  // An unreadable amount still counts as a receipt, so payer 3 is not reported as unmatched. The
  // second period runs backwards, from 2/2/2001 to 1/2/2001, and marks no days; otherwise it would
  // overlap the first, which covers the whole year. Days and months of one digit are read as
  // dates.
  Validate(Claim() + Spouse(1, "1107 list 3|5x\n1108 list 3|01/07/2000|30/06/2001|3|2/2/2001|1/2/2001\n"));
  EXPECT_EQ(Added(),
            (Lines{Line(138, 6101, 305, std::string(BadDollars) + " (Spouse maintenance income - payer amount 5x)"),
                   Line(148, 6101, 1207,
                        "V1482E - Spouse Maintenance income Relevant period from date must be earlier than "
                        "to date.")}));
}

}  // namespace

}  // namespace familybenefitclaimandspouserules_test
