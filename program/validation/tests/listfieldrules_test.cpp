/*
 * Runs the "lists" section of the validation on returns written as text and compares the lines it
 * adds with exact expectations. The tests start from a depreciation schedule or a payment summary
 * that passes, then append field changes that set off the rule under test. Both worksheets also
 * depend on a field of the return itself, so the schedule goes with its purchase total and the
 * summary with a matching salary grid row. Some checks compare the whole list, which also proves
 * that no other rule fired, while others read one rule's lines and leave the rest of the list
 * open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/validation/tests/sectionrules.h"
#include "program/validation/tests/worksheettext.h"
#include "program/validation/validationlist.h"

namespace listfieldrules_test {

namespace {

// The expected texts are compared in full, so the rule code and the blanks that pad it are part of
// the match.
constexpr char TooLong[] = "V7     - Maximum field length [nnn] exceeded";
constexpr char BadDollars[] = "V23    - Invalid $ value";
constexpr char Mandatory[] = "V17    - Mandatory field not present or complete";
constexpr char AdditionalText[] = "V9     - Invalid text characters in Additional Information";

// A depreciation schedule that passes every rule: assets of 500 costing less
// than $1000 (the return's total 370 agrees), no self-assessed effective
// life, a small business using accelerated rates.
std::string Schedule(const std::string& extra = "", int instance = 1) {
  // The extra lines change the base values: "724 uncheck" takes back the check given here, and a
  // second 711 line replaces the 500. Fields 723 and 724 are alternatives, as are 714 and 715, so
  // a test that moves to the other answer has to uncheck the one set here.
  return WorksheetText(13, instance, {"711 dollars 500", "714 check", "724 check", "726 check"}, extra);
}
// Rule 36 compares field 370 of the return with the sum of 711 and 713 in the schedule. With 713
// blank the sum is 500 + 0, which agrees. A test that expects no other lines and changes either
// amount must change this total too.
constexpr char AssetsPurchased[] = "370 dollars 500\n";

// A missing payment summary that passes every rule, and the salary and wage
// grid that holds it.
std::string Summary(const std::string& extra = "", int instance = 1) {
  // Fields 712, 732 and 739 repeat the first, third and sixth cells of the salary grid row, which
  // rule 119 looks up. The business number has to satisfy the public ABN check: its weighted sum
  // is 445, which is 5 times 89. Ending it in 7 instead of 6 gives 464, no multiple of 89, and
  // that is the failing case of rule 129.
  return WorksheetText(
      9, instance,
      {"711 text Acme Pty Ltd", "712 text 53004085616", "713 text 1 Main Street", "715 text Sydney", "716 text NSW",
       "717 text 2000", "729 text 01/07/2000", "730 text 30/06/2001", "732 dollars 50000", "739 cents 10000.25"},
      extra);
}
// One row is six cells, so the two empty cells before the tax amount must stay. Without them the
// amount would move out of the sixth cell and the summary would no longer be found.
constexpr char SalaryGrid[] = "404 list 53004085616|Acme Pty Ltd|50000|||10000.25\n";

// Work expense rules can add their lines to the same list, and their numbers overlap with this
// section's: both have a rule 36. Traces therefore keeps the section name beside the number, where
// Fired gives numbers alone.
class ListFieldRulesTest : public SectionRulesTest {
 protected:
  ListFieldRulesTest() : SectionRulesTest("lists") {}

  // The trace of every line, in list order.
  Lines Traces() const {
    Lines traces;
    for (int i = 0; i < list_.Count(); ++i) {
      traces.push_back(ValidationLineTrace(i));
    }
    return traces;
  }
};

TEST_F(ListFieldRulesTest, AnEmptyReturnAndCompleteSchedulesPass) {
  Validate("");
  EXPECT_EQ(Added(), Lines{});
  // The second summary has no row in the grid. It passes because its allowance of 300 in field 734
  // exempts it from rule 119, and because blanks inside the business number are accepted.
  Validate(AssetsPurchased + Schedule() + SalaryGrid + Summary() +
           Summary("712 text 53 004 085 616\n732 dollars 1000\n734 dollars 300\n", 2));
  EXPECT_EQ(Added(), Lines{});
  // The walk leaves the last payment summary in the current-record area.
  EXPECT_EQ(GetFieldText(734), "300");
}

// One line per item that holds a refused character, list by list in a fixed
// order, each with its list's page.
TEST_F(ListFieldRulesTest, TheTextsOfTheListsSentWithTheReturn) {
  Validate("926 list First line|Second ~ line|Third # line\n");
  // Lines from Added begin with the rule number, then ScreenID, help context and text; the edge
  // tables further down leave the rule number out. The parentheses around the braced list are
  // needed because the macro would otherwise split its arguments at the comma.
  EXPECT_EQ(Added(), (Lines{"1|101|26|" + std::string(AdditionalText), "1|101|26|" + std::string(AdditionalText)}));

  // Eleven lists give twelve lines, since 541 holds two refused items. List 926 is ninth in this
  // text but its page, 101, is reported fourth, so the order comes from the section and not from
  // the order of entry.
  Validate(
      "260 list ok|b^d\n259 list b^d\n574 list 01/07/2000|Fund <1>|P1|100|100\n974 list b^d\n540 list b^d\n"
      "841 list b^d\n840 list b^d\n410 list b^d\n926 list b^d\n553 list b^d\n541 list b^d|ok|b^d\n");
  std::vector<int> screens;
  // ScreenID runs parallel to the validation list, so one index reads the page and the line it
  // belongs to.
  for (int i = 0; i < list_.Count(); ++i) {
    screens.push_back(ScreenID[i]);
  }
  EXPECT_EQ(screens, (std::vector<int>{3501, 3501, 4301, 101, 1501, 2201, 2201, 2501, 4601, 4001, 2601, 2601}));
  // The parentheses make this twelve copies of 1; braces would make it the two numbers 12 and 1.
  EXPECT_EQ(Fired(), std::vector<int>(12, 1));
  // Other lists are not this section's.
  Validate("449 list b^d\n1011 list b^d\n");
  // The lists filled by the call before would still add their twelve lines if they were present,
  // so this also relies on Validate starting from a new return.
  EXPECT_EQ(Added(), Lines{});
}

// The work-related expense rules run first, and only with the schedule attached.
TEST_F(ListFieldRulesTest, TheWorkExpenseScheduleRunsFirstWhenAttached) {
  // List 926 is there for this section's rule 1. List 1011 is one that rule 1 ignores, so it can
  // only matter to the work expense rules, which run when field 225 is checked.
  const std::string lists = "926 list b^d\n1011 list b^d\n83 dollars 5\n";
  Validate(lists);
  EXPECT_EQ(Traces(), Lines{"lists:1"});
  Validate("225 check\n" + lists);
  EXPECT_EQ(Traces(), (Lines{"workexpenses:36", "workexpenses:56", "lists:1"}));
  Validate("225 uncheck\n" + lists);
  EXPECT_EQ(Traces(), Lines{"lists:1"});
}

TEST_F(ListFieldRulesTest, OnlyOneDepreciationSchedule) {
  // The second schedule's 13-digit amount breaks three rules at once: the size limit (3), the
  // dollar format (19) and the agreement with the return's total of 500 (36). Rule 2 comes first
  // because the number of schedules is checked before their contents.
  Validate(AssetsPurchased + Schedule() + Schedule("711 dollars 1000000000000\n", 2));
  EXPECT_EQ(Fired(), (std::vector<int>{2, 3, 19, 36}));
  EXPECT_EQ(Added()[0], "2|101|282|V1570  - Only one Depreciation schedule may be attached");
  // A single line shows that the first schedule, with its 500, adds nothing for this rule.
  EXPECT_EQ(Rule(3), Lines{RuleLine(1701, 647, TooLong)});

  // Each instance is checked: the first one's fault is found after rule 2.
  Validate(AssetsPurchased + Schedule("724 uncheck\n726 uncheck\n") + Schedule("", 2));
  // Rule 39, on the accelerated rates answer, stays silent although 726 is unchecked too: it
  // applies only once 724 is answered.
  EXPECT_EQ(Fired(), (std::vector<int>{2, 18}));
}

// The amounts of the schedule: the size limit and the dollar format, all on
// the business item's page.
TEST_F(ListFieldRulesTest, DepreciationAmounts) {
  // The order of the fields carries the rule numbers, so it must not be changed. The field at
  // position i, counted from 0, has size rule 3 + i and format rule 19 + i: 713, at position 2,
  // has rules 5 and 21. The fifteen fields take rules 3 to 17 and 19 to 33, and rule 18 between
  // them is tested elsewhere.
  const int amounts[] = {711, 712, 713, 716, 717, 718, 719, 720, 721, 722, 727, 728, 729, 732, 733};
  int sizeRule = 3;
  for (const int field : amounts) {
    const std::string f = std::to_string(field);
    SCOPED_TRACE("field " + f);
    // Twelve digits are the limit: 999999999999 passes and the next whole dollar fails. The result
    // is read by rule because the return has no purchase total here, so rule 36 may add lines of
    // its own.
    Validate(Schedule(f + " dollars 999999999999\n"));
    EXPECT_EQ(Rule(sizeRule), Lines{});
    Validate(Schedule(f + " dollars 1000000000000\n"));
    EXPECT_EQ(Rule(sizeRule), Lines{RuleLine(1701, 647, TooLong)});
    Validate(Schedule(f + " dollars -1\n"));
    EXPECT_EQ(Rule(sizeRule + 16), Lines{RuleLine(1701, 305, BadDollars)});
    ++sizeRule;
  }
}

// The comparing rules are tested on both sides of equality: against assets of 500, rules 45 and 47
// accept 500 and refuse 501. Rule 46 already fires for half a dollar, so its amounts are not cut
// to whole dollars first. Rule 41 has two rows because field 730 or field 729 is enough to set it
// off.
TEST_F(ListFieldRulesTest, DepreciationAnswersAndAmounts) {
  // Rows that need another purchase total, or none, write their own 370 line or leave this prefix
  // out, as rules 36, 43 and 44 do.
  const std::string base = AssetsPurchased;
  // In these texts "zero" enters a zero that counts as a value, while "0" leaves the amount
  // absent. Rule 35 fires on a 716 that holds "zero", and rule 44 fires when 711 is "0" but not
  // when it is "zero". For rule 34 an entered zero is still not enough as a required cost.
  CheckEdges({
      {18, base + Schedule("723 check\n724 uncheck\n727 dollars 100\n"), base + Schedule("724 uncheck\n"),
       "1701|238|" + std::string(Mandatory)},
      {34, base + Schedule("714 uncheck\n715 check\n717 dollars 1\n"),
       base + Schedule("714 uncheck\n715 check\n717 dollars zero\n"),
       "1701|346|V1158A - Self-assesed cost of plant and equipment or motor vehicles required."},
      {35, base + Schedule(), base + Schedule("716 dollars zero\n"),
       "1701|347|V1158B - Self-assessed cost of plant and equipment or motor vehicles not required."},
      {36, "370 dollars 600\n" + Schedule("713 dollars 100\n"), "370 dollars 600\n" + Schedule("713 dollars zero\n"),
       "1701|348|V1159  - Total depreciable assets purchased in return must equal sum of depreciable assets and motor "
       "vehicles purchased in schedule."},
      {37, base + Schedule("731 check\n732 dollars 1\n724 uncheck\n723 check\n"),
       base + Schedule("731 check\n724 uncheck\n723 check\n"),
       "1701|349|V1163A - Total opening undeducted cost of new effective life assets (Depreciable assets and/or Motor "
       "Vehicles) required."},
      {38, base + Schedule("730 check\n724 uncheck\n723 check\n"),
       base + Schedule("730 check\n733 dollars 1\n724 uncheck\n723 check\n"),
       "1701|350|V1163B - Total opening undeducted cost of new effective life assets not required."},
      {39, base + Schedule("726 uncheck\n725 check\n"), base + Schedule("726 uncheck\n"),
       "1701|365|V1180A - Answer to have you used accelerated depreciation rates for assets question required."},
      {40, base + Schedule("723 check\n724 uncheck\n727 dollars 100\n726 uncheck\n"),
       base + Schedule("723 check\n724 uncheck\n727 dollars 100\n"),
       "1701|364|V1180B - Answer to have you used accelerated depreciation rates for assets question not required."},
      {41, base + Schedule(), base + Schedule("730 check\n"),
       "1701|426|V1180C - Low value pool assets cost, effective life and total undeducted cost of depreciable assets "
       "or motor vehicles not required."},
      {41, base + Schedule(), base + Schedule("729 dollars zero\n"),
       "1701|426|V1180C - Low value pool assets cost, effective life and total undeducted cost of depreciable assets "
       "or motor vehicles not required."},
      {42, base + Schedule("723 check\n724 uncheck\n726 uncheck\n730 check\n"),
       base + Schedule("723 check\n724 uncheck\n726 uncheck\n"),
       "1701|432|V1180D - Answer to low value pool assets worth less than $1000 and new effective life question "
       "required."},
      {43, "370 dollars zero\n" + Schedule("711 dollars zero\n714 uncheck\n"),
       "370 dollars 1\n" + Schedule("711 dollars 1\n714 uncheck\n"),
       "1701|880|V1354A - Where depreciable assets purchased are listed, self-assessed 'effective life' question must "
       "have a value."},
      {44, "370 dollars zero\n" + Schedule("711 dollars zero\n"), Schedule("711 dollars 0\n"),
       "1701|891|V1354B - Answer to self assessed effective life question not required"},
      {45, base + Schedule("714 uncheck\n715 check\n716 dollars 500\n"),
       base + Schedule("714 uncheck\n715 check\n716 dollars 501\n"),
       "1701|885|V1356  - Self-assessed cost of depreciable assets (excluding motor vehicles) must be less than or "
       "equal to purchase cost of depreciable assets."},
      {46, base + Schedule("714 uncheck\n715 check\n713 dollars 0.5\n717 dollars 0.5\n"),
       base + Schedule("714 uncheck\n715 check\n717 dollars 0.5\n"),
       "1701|900|V1357  - Total cost of self-assessed motor vehicles must be less than or equal to purchase cost of "
       "motor vehicles."},
      {47, base + Schedule("723 check\n724 uncheck\n726 uncheck\n727 dollars 500\n"),
       base + Schedule("723 check\n724 uncheck\n726 uncheck\n727 dollars 501\n"),
       "1701|943|V1366  - Low value pool assets added less than $1,000 must be less than or equal to sum of cost of "
       "depreciable assets less than $1,000 and motor vehicles."},
      {48, base + Schedule("729 dollars 10\n722 dollars 10\n"), base + Schedule("729 dollars 10\n"),
       "1701|1133|V1521  - Low value pool assets closing balance of pool amount incorrect"},
  });
}

TEST_F(ListFieldRulesTest, TheEffectiveLifeQuestion) {
  // A small business answering No leaves the pool and the new effective life blank.
  Validate(AssetsPurchased + Schedule("723 check\n724 uncheck\n726 uncheck\n"));
  // Answering with 723 calls for one of 730 and 731, and neither is given.
  EXPECT_EQ(Fired(), std::vector<int>{42});
  // Self-assessed assets of 500 with their cost given.
  Validate(AssetsPurchased + Schedule("714 uncheck\n715 check\n716 dollars 500\n"));
  // The 500 in 716 meets two rules: it supplies the cost that rule 34 requires, and it equals the
  // purchase cost in 711, the most that rule 45 allows.
  EXPECT_EQ(Added(), Lines{});
}

TEST_F(ListFieldRulesTest, PaymentSummaryFields) {
  constexpr int S = 501;
  const std::string grid = SalaryGrid;
  // Blanks are not treated alike: rule 51 accepts the eleven digits of a business number written
  // in 13 characters, while rule 55 refuses "NSW" with one blank after it. Rule 105 writes its bad
  // value as text, since an integer line could not hold "12A". For rule 128 a postcode alone in
  // the second address is enough to require the rest of that address.
  CheckEdges({
      {49, grid + Summary("710 text " + std::string(250, 'n') + "\n"),
       grid + Summary("710 text " + std::string(251, 'n') + "\n"), RuleLine(S, 647, TooLong)},
      // The business number is counted without its blanks.
      {51, grid + Summary("712 text 5300 4085 616\n"), grid + Summary("712 text 530040856160\n"),
       RuleLine(S, 647, TooLong)},
      {55, grid + Summary("716 text WA\n"), grid + Summary("716 text NSW \n"), RuleLine(S, 647, TooLong)},
      {78, grid + Summary("739 cents 99999999\n"), grid + Summary("739 cents 100000000.5\n"),
       RuleLine(S, 647, TooLong)},
      {80, grid + Summary("720 text Contractor (casual)\n"), grid + Summary("720 text Contractor <casual>\n"),
       "501|26|V9     - Invalid Text field"},
      {85, grid + Summary(), grid + Summary("711 text \n"), "501|238|" + std::string(Mandatory)},
      {86, grid + Summary(), grid + Summary("712 text  \n"), "501|238|" + std::string(Mandatory)},
      {90, grid + Summary("734 dollars 10\n"), grid + Summary("734 dollars -10\n"),
       "501|305|" + std::string(BadDollars)},
      {94, grid + Summary("716 text ACT\n"), grid + Summary("716 text NZ\n"),
       "501|323|V35    - State must be one of ACT, NSW, VIC, TAS, QLD, SA, NT or WA"},
      {97, grid + Summary("725 text 0800\n"), grid + Summary("725 text 0799\n"),
       "501|323|V35    - Postcode must be between 0200 and 9999"},
      {100, grid + Summary(), grid + Summary("739 cents -1\n"), "501|325|V38    - Invalid $c value"},
      {101, grid + Summary("711 text Smith & Sons (Builders)\n"), grid + Summary("711 text Smith + Sons\n"),
       "501|330|V42    - Invalid name text character/s"},
      {105, grid + Summary("719 integer 12\n"), grid + Summary("719 text 12A\n"),
       "501|332|V44    - Invalid integer field"},
      {107, grid + Summary("713 text Unit 1/20 Main St\n"), grid + Summary("713 text Unit 1, Main St\n"),
       "501|18|V71    - Invalid address text character/s"},
      {115, grid + Summary("715 text 3 Springs\n"), grid + Summary("715 text 3 3\n"),
       "501|485|V138B  - Field cannot contain all numeric characters including any spaces"},
      {118, grid + Summary("728 text Smith-Jones\n"), grid + Summary("728 text Smith - Jones\n"),
       "501|487|V139   - Name field must not have space hyphen space combinations"},
      {120, grid + Summary("731 dollars 900\n"), grid + Summary("731 dollars 900\n732 dollars 0\n"),
       "501|1311|V189A  - Total gross earnings must be present when gross weekly earnings is present"},
      {121, grid + Summary("733 dollars 10\n734 dollars 300\n"), grid + Summary("733 dollars 10\n"),
       "501|1312|V189B  - Total value of allowances must be present when weekly value of any allowance is present"},
      {122, grid + Summary("738 cents 5\n"), grid + Summary("738 cents 5\n739 cents 0\n"),
       "501|1313|V189C  - Total amount of tax instalments deducted must be present when weekly amount of tax "
       "instalments deducted or amount of tax instalments deducted from ETP is present"},
      {123, grid + Summary(), grid + Summary("715 text Sydney 2000\n"),
       "501|457|V210A  - Suburb/town contains numerics"},
      {126, grid + Summary("721 text 2 Side St\n723 text Newcastle\n724 text NSW\n725 text 2300\n"),
       grid + Summary("721 text 2 Side St\n723 text Newcastle NSW\n724 text NSW\n725 text 2300\n"),
       "501|458|V210B  - Suburb/town has State code present"},
      {127, grid + Summary(), grid + Summary("716 text \n"), "501|512|V210J  - Address details must be present"},
      {128, grid + Summary(), grid + Summary("725 text 2300\n"), "501|512|V210J  - Address details must be present"},
      {129, grid + Summary(), grid + Summary("712 text 53004085617\n"), "501|50|V1200  - Invalid ABN"},
  });
}

// Both ends of the period of employment must read as dates; an empty one does not.
TEST_F(ListFieldRulesTest, ThePeriodOfEmployment) {
  constexpr char Invalid[] = "84|501|28|V11    - Invalid Date8 format";
  constexpr char NoStart[] = "93|501|1302|V34A   - Start of period of employment must be present";
  struct Case {
    std::string Extra;
    Lines Added;
  };
  // Rule 84 adds one line however many of the two dates are bad: with both blank there is a single
  // line. Rule 93 asks for the start only when the end is present, so that case does not have it.
  // A short date such as 1/7/00 is read, but dashes are not, nor is a day the calendar lacks.
  const Case cases[] = {
      {"729 text 1/7/00\n", {}},
      {"729 text \n", {Invalid, NoStart}},
      {"729 text \n730 text \n", {Invalid}},
      {"730 text 31/02/2001\n", {Invalid}},
      {"729 text 01-07-2000\n", {Invalid}},
  };
  for (const Case& c : cases) {
    Validate(SalaryGrid + Summary(c.Extra));
    EXPECT_EQ(Added(), c.Added) << c.Extra;
  }
}

// Rule 119: a summary without allowances, lump sums or termination tax is
// looked for in the salary and wage grid, the amounts compared exactly.
TEST_F(ListFieldRulesTest, TheSummaryMustStandInTheSalaryGrid) {
  constexpr char NotInGrid[] =
      "119|501|1310|V179   - Payer ABN, salary and wages tax withheld, or gross salary in a missing PAYG payment "
      "summary schedule must be recorded as an occurrence in the equivalent PAYG payment summary fields in the return "
      "form";
  struct Case {
    std::string Return;
    Lines Added;
  };
  // The bar at the end closes the sixth cell, so whatever is appended begins a second row. The
  // matching row then stands second, which shows that the search goes past the first.
  const std::string other = "98765432109|Other|100|||10|";
  // One cent or one dollar of difference is enough to lose the match, and so is a grid number
  // written with blanks. The partial row has five cells, the tax amount missing. The last two
  // cases have no grid at all and pass, because an amount in 735 or 738 takes the summary out of
  // this rule.
  const Case cases[] = {
      {SalaryGrid + Summary(), {}},
      {"404 list " + other + "53004085616|Acme Pty Ltd|50000|||10000.25\n" + Summary(), {}},
      {SalaryGrid + Summary("739 cents 10000.24\n"), {NotInGrid}},
      {SalaryGrid + Summary("732 dollars 50001\n"), {NotInGrid}},
      {"404 list 53 004 085 616|Acme Pty Ltd|50000|||10000.25\n" + Summary(), {NotInGrid}},
      {Summary(), {NotInGrid}},
      // A partial row is not read.
      {"404 list " + other + "53004085616|Acme Pty Ltd|50000||\n" + Summary(), {NotInGrid}},
      {Summary("735 dollars 10\n"), {}},
      {Summary("738 cents 10\n"), {}},
  };
  for (const Case& c : cases) {
    Validate(c.Return);
    // The whole list is compared, so each changed summary also has to satisfy the other rules of
    // the section. The case with 738 does so because the base summary already holds the tax total
    // in 739 that rule 122 then asks for.
    EXPECT_EQ(Added(), c.Added) << c.Return;
  }
}

TEST_F(ListFieldRulesTest, ATestBusinessNumberOnlyOnATestReturn) {
  // The number satisfies the ABN check, with a weighted sum of 267 or 3 times 89, and the grid row
  // repeats it with the same amounts. The two returns below then differ only in field 870, which
  // marks a test return.
  const std::string summary = "404 list 84111122223|Test|50000|||10000.25\n" + Summary("712 text 84111122223\n");
  CheckEdges({{130, "870 check\n" + summary, summary, "501|1324|V1204  - Production returns cannot have a test ABN."}});
}

}  // namespace

}  // namespace listfieldrules_test
