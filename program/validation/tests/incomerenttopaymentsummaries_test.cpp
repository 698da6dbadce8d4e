// Income rules 311 to 424: rent with the rental property schedule, bonuses
// from life insurance, other income, the taxable income and the payment
// summary schedule.
#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/validation/tests/incometest.h"

namespace incomerenttopaymentsummaries_test {

namespace {

using enum TFieldCheck;

// Feeds small returns, written as lines of field number, kind and value, to the validation engine
// and checks which rules report and with what line. Most cases are pairs of texts: the first must
// leave the rule quiet and the second must draw the expected line, so a shifted limit shows up on
// one side or the other. Helpers such as Property and BusinessRow build the longer records, and
// the cases vary them. Where a test validates several returns by hand, NewReturn comes between
// them so that entries from one do not reach the next.
TEST_F(IncomeRulesTest, RentToTaxableIncomeSizeAndFormatRules) {
  // Each triple holds the rule, the field it watches and the number that opens the expected line.
  // The first argument picks the kind of limit, so a field appears once for size and once for
  // format, under different rules.
  CheckEdges(FieldEdges(
      DollarSize,
      {{311, 195, 2401}, {312, 196, 2401}, {313, 197, 2401}, {314, 198, 2401}, {349, 200, 2501}, {358, 207, 2601}}));
  CheckEdges(FieldEdges(
      DollarFormat,
      {{315, 195, 2401}, {316, 196, 2401}, {317, 197, 2401}, {318, 198, 2401}, {352, 200, 2501}, {359, 207, 2601}}));
  CheckEdges(FieldEdges(CentsSize, {{357, 206, 2601}}));
  CheckEdges(FieldEdges(CentsFormat, {{360, 206, 2601}}));
  CheckEdges(FieldEdges(ProfitSize, {{381, 96, 401}}));
  CheckEdges(FieldEdges(ProfitFormat, {{383, 96, 401}}));
  // Rule 382 tells an entered zero from nothing entered: "zero" satisfies the mandatory field,
  // while a text of blanks counts as missing.
  CheckEdges({
      {350, "201 text A", "201 text AC", "2501|647|V7     - Maximum field length [nnn] exceeded"},
      {351, "201 text A", "201 text _", "2501|26|V9     - Invalid Text field"},
      {382, "96 dollars zero", "96 text  ", "401|238|V17    - Mandatory field not present or complete"},
  });
}

TEST_F(IncomeRulesTest, RentRules) {
  // Rule 321 appears twice because it has two triggers. An amount in 197 sets it off at 0.01 but
  // not at 0.005, and a gross rent in 195 sets it off even as an entered zero. The empty return
  // must stay quiet.
  CheckEdges({
      {319, "196 dollars 5\n195 dollars 1", "196 dollars 5", "2401|410|V91A   - Gross rent absent"},
      {320, "195 dollars 5\n198 dollars 1", "195 dollars 5",
       "2401|411|V91B   - Check interest deductions, capital works deductions or other rental deductions"},
      {321, "197 dollars 0.005", "197 dollars 0.01", "2401|890|V91C   - Rental shedule must be completed"},
      {321, "", "195 dollars zero", "2401|890|V91C   - Rental shedule must be completed"},
  });
}

// A schedule that was opened and emptied again is still a schedule; rule 322
// needs a property.
TEST_F(IncomeRulesTest, RentalScheduleOpenedAndEmptied) {
  // All three deductions are entered and none is positive, which is the state rule 322 looks for
  // once a property exists.
  const char* deductionsNotPositive = "196 dollars zero\n197 dollars -1\n198 dollars zero\n";
  // Creates the set for worksheet 4 without any property in it. That is enough to keep rule 321
  // quiet, although 195 holds rent.
  CreateWorksheetSet(4);
  Validate("195 dollars 5\n");
  EXPECT_FALSE(Fires(321));

  NewReturn();
  CreateWorksheetSet(4);
  Validate(deductionsNotPositive);
  EXPECT_FALSE(Fires(322));

  NewReturn();
  // The same deductions as in the case before, but now with one property in the schedule, so the
  // property alone makes rule 322 report.
  Validate(std::string("worksheet 4 1\n717 dollars 5\nend\n") + deductionsNotPositive);
  EXPECT_EQ(Rule(322), Lines{"2401|19|V91D   - Rental income and deduction amounts are required"});

  NewReturn();
  // An empty 198 is not the same as an entered zero: with only 196 and 197 filled in, rule 322
  // stays quiet even though the property is there.
  Validate("worksheet 4 1\n717 dollars 5\nend\n196 dollars zero\n197 dollars -1\n");  // 198 empty
  EXPECT_FALSE(Fires(322));
}

// A property that passes every rule, with changes after it.
std::string Property(const std::string& changes = "", int instance = 1) {
  // The changes come after the standard lines and before "end", so a changed field replaces its
  // earlier value and the others keep theirs. The standard amounts balance: rent 1000 less 300 and
  // 200 gives the 500 in field 740. A change to one of these amounts therefore also needs a new
  // 740 if rule 346 is to stay quiet.
  return "worksheet 4 " + std::to_string(instance) +
         "\n710 text 1 Main St\n712 text Springfield\n713 text NSW\n714 text 2000\n715 text 01/07/2000\n"
         "716 integer 52\n717 dollars 1000\n720 dollars 300\n738 dollars 200\n740 dollars 500\n" +
         changes + "\nend\n";
}

TEST_F(IncomeRulesTest, RentalPropertyRules) {
  const char* tooLong = "V7     - Maximum field length [nnn] exceeded";
  const char* badDollars = "V23    - Invalid $ value";
  const char* badAddress = "V71    - Invalid restricted address text field in Rental Property Address";
  // The longest address line that passes; the failing cases add one more letter to make 39.
  const std::string line38(38, 'a');
  // Each entry holds the rule, a change that passes, a change that fails, and the last two parts
  // of the expected line. Some passing values mark what the rules tolerate: a blank second address
  // line, a state in lower case, a negative net rent. "Waverley" begins with the letters of WA, so
  // rule 348 must not report a state code that is merely part of a longer word. A date of blanks
  // and slashes counts as missing, and so does a plain 0, unlike an entered zero.
  const std::vector<TChangeEdge> edges = {
      {323, "710 text " + line38, "710 text " + line38 + "a", 647, tooLong},
      {324, "711 text " + line38, "711 text " + line38 + "a", 647, tooLong},
      {325, "712 text " + std::string(27, 'a'), "712 text " + std::string(28, 'a'), 647, tooLong},
      {326, "713 text QLD", "713 text QLDX", 647, tooLong},
      {327, "714 text 4000", "714 text 40000", 647, tooLong},
      {328, "716 integer 99", "716 integer 100", 647, tooLong},
      {329, "717 dollars 99999999", "717 dollars 100000000", 647, tooLong},
      {329, "738 dollars 99999999", "738 dollars 100000000", 647, tooLong},
      {330, "740 dollars 9999999999", "740 dollars 10000000000", 647, tooLong},
      {331, "711 text ", "713 text \n714 text ", 238,
       "V17    - Mandatory field(s) missing - Address of rental property"},
      {332, "715 text 1/7/00", "715 text   /  /    ", 238,
       "V17    - Mandatory field missing - Date property first became available for rent"},
      {333, "716 integer zero", "716 integer 0", 238,
       "V17    - Mandatory field missing - Number of weeks property was rented"},
      {334, "717 dollars zero", "717 dollars 0", 238, "V17    - Mandatory field missing - Rental Income"},
      {335, "740 dollars -5", "740 dollars 0", 238, "V17    - Mandatory field not present or complete"},
      {336, "717 dollars 5", "717 dollars -5", 305, badDollars},
      {336, "738 dollars 5", "738 dollars -5", 305, badDollars},
      {337, "713 text act", "713 text XYZ", 323,
       "V35    - State must be one of ACT, NSW, VIC, TAS, QLD, SA, NT or WA (Rental Address State)"},
      {338, "714 text 0200", "714 text 0199", 323,
       "V35    - Postcode must be between 0200 and 9999 (Rental Address Postcode)"},
      {339, "740 dollars -5", "740 cents 5.5", 327, "V40    - Invalid $/L value"},
      {340, "714 text 2000", "714 text 2O00", 332, "V44    - Invalid integer field"},
      {341, "716 integer 5", "716 integer -5", 332, "V44    - Invalid integer field"},
      {342, "710 text 1/3 Main St (rear)", "710 text 1 Main St.", 18, badAddress},
      {343, "711 text Unit 2 & 3", "711 text Unit #2", 18, badAddress},
      {344, "712 text Spring-field", "712 text Springfield!", 18, badAddress},
      {345, "713 text NSW", "713 text NS,", 18, badAddress},
      {347, "712 text Springfield", "712 text Springfield 2", 457, "V210A  - Suburb/town contains numerics"},
      {348, "712 text Waverley", "712 text Waverley NSW", 458, "V210B  - Suburb/town has State code present"},
  };
  // 2401 opens the expected line of every entry, so it is given once here. The lambda is needed
  // because a default argument is not part of a function's type: Property itself still takes two
  // parameters when passed as a callable.
  CheckChanges(edges, 2401, [](const std::string& changes) { return Property(changes); });
  NewReturn();
  // The unchanged property, with matching totals on the return, must fire nothing from 311 to 348.
  // Without this check, a rule that also fires on the standard record could go unnoticed.
  Validate(Property() + "195 dollars 1000\n196 dollars 300\n");
  EXPECT_EQ(Fired(311, 348), std::vector<int>{});
}

// Net rent: 717, 718 and 742 are income, every field from 720 to 738 a
// deduction, 719 and 739 count nowhere.
TEST_F(IncomeRulesTest, NetRent) {
  std::string everyDeduction;
  for (int field = 720; field <= 738; ++field) {
    // Gives 19 deductions of 10, 190 in all. These lines also replace the standard 300 in 720 and
    // 200 in 738, so nothing of the old deductions remains in the sum.
    everyDeduction += std::to_string(field) + " dollars 10\n";
  }
  // Income adds up to 1190; less the 190 of deductions this leaves 1000, the value of 740 that
  // must pass below. Leaving out any one field, or counting it on the wrong side, would move the
  // result away from 1000.
  const std::string everyIncome = "717 dollars 1000\n718 dollars 100\n742 dollars 90\n";
  const char* line = "2401|906|V170   - Check net rent";
  // In the first pair 719 and 739 leave the net at 500, while 100 in 742 raises it to 600 against
  // the 500 in field 740. In the last pair a single cent of difference is enough to report.
  CheckEdges({
      {346, Property("719 dollars 50\n739 dollars 50"), Property("742 dollars 100"), line},
      {346, Property(everyIncome + everyDeduction + "740 dollars 1000"),
       Property(everyIncome + everyDeduction + "740 dollars 999"), line},
      // Amounts: an entered zero counts as 0.
      {346, Property("718 dollars zero\n721 dollars zero"), Property("718 dollars 0.01"), line},
  });
}

// Each property is tested on its own; the last stays in the current-record area.
TEST_F(IncomeRulesTest, RentalRulesRunForEveryProperty) {
  LoadReturnText(std::string(VALIDATION_TEST_DATA_DIR) + "/rental.txt");
  Validate();
  const std::string line = "2401|238|V17    - Mandatory field(s) missing - Address of rental property";
  // One line per property that breaks the rule, with repeats kept: three identical lines show that
  // the rule ran again for each record and did not stop at the first.
  EXPECT_EQ(Rule(331), (Lines{line, line, line}));
  EXPECT_EQ(GetFieldStr(710), "Flat 3");
}

TEST_F(IncomeRulesTest, LifeInsuranceBonusRules) {
  // The action code is compared exactly: a lower case "c" is refused by rule 353, and "CC" does
  // not ask for the attachments schedule as "C" does. For rule 356 field 540 must hold a list,
  // even an empty one; a text there does not count. Rule 355 treats an entered zero as an amount
  // that is not greater than zero.
  CheckEdges({
      {353, "201 text F", "201 text c",
       "2501|323|V35    - Bonuses from life insurance companies and friendly societies action code must be one of [A, "
       "F, "
       "C] (Q21 - Code)"},
      {354, "200 dollars 5\n201 text A", "200 dollars 5",
       "2501|384|V68A   - Life assurance rebate indicator must be present"},
      {355, "201 text A\n200 dollars 1", "201 text A\n200 dollars zero",
       "2501|385|V68B   - Amount of life assurance bonuses must be greater than zero"},
      {356, "201 text C\n540 list", "201 text C", "2501|390|V73    - Other attachments schedule absent"},
      {356, "201 text CC", "201 text C\n540 text x", "2501|390|V73    - Other attachments schedule absent"},
  });
}

// The four category lists: width, code item, first rule, message.
TEST_F(IncomeRulesTest, OtherIncomeCategoryRows) {
  struct List {
    int Field;
    int Width;
    int FirstRule;
    int Help;
    const char* Incomplete;
  };
  const List lists[] = {
      {447, 4, 361, 1272, "V272   - Other income - category one details are incomplete"},
      {448, 3, 366, 1272, "V272   - Other income - category one details are incomplete"},
      {846, 4, 371, 1273, "V273   - Other income - category two details are incomplete"},
      {847, 3, 376, 1273, "V273   - Other income - category two details are incomplete"},
  };
  for (const List& l : lists) {
    SCOPED_TRACE("list " + std::to_string(l.Field));
    // A row of description, amount and code.
    const auto row = [&l](const std::string& d, const std::string& a, const std::string& code) {
      // A list of width 4 has an extra cell between amount and code, left empty here. Dropping it
      // would put the code in the wrong column and shift the rows that follow.
      return std::to_string(l.Field) + " list " + d + "|" + a + (l.Width == 4 ? "||" : "|") + code;
    };
    // Each list has five rules in the same order, so the offsets 0 to 4 below serve all four
    // lists. List 846, for example, starts at 371 and its rule for incomplete details is 375.
    const int no = l.FirstRule;
    // The code may be left out when description and amount are both there, and a wholly empty row
    // passes. A row with a code alone, or without its description or its amount, is incomplete.
    CheckEdges({
        {no, row(std::string(36, 'd'), "5", "A"), row(std::string(37, 'd'), "5", "A"),
         "2601|647|V7     - Maximum field length [nnn] exceeded"},
        {no + 1, row("Prize", "99999999", ""), row("Prize", "100000000", ""),
         "2601|647|V7     - Maximum field length [nnn] exceeded"},
        {no + 2, row("Prize (lotto)", "5", ""), row("Prize <lotto>", "5", ""), "2601|26|V9     - Invalid Text field"},
        {no + 3, row("Prize", "5", ""), row("Prize", "5.5", ""), "2601|305|V23    - Invalid $ value"},
        {no + 4, row("Prize", "5", ""), row("Prize", "", ""), RuleLine(2601, l.Help, l.Incomplete)},
        {no + 4, row("", "", ""), row("", "", "A"), RuleLine(2601, l.Help, l.Incomplete)},
        {no + 4, row("Prize", "5", "A"), row("", "5", "A"), RuleLine(2601, l.Help, l.Incomplete)},
    });
  }
}

// --- The payment summary schedule ----------------------------------------------------------

// A row of the business payment summary grid (list 592, seven cells): payer's
// business number, name, payment type, two unread cells, gross, tax withheld.
std::string BusinessRow(const std::string& abn, const std::string& name, const std::string& type,
                        const std::string& gross, const std::string& tax) {
  // Cells are joined without a closing separator, so a caller that wants several rows must put a
  // "|" between them; the grid is one flat list cut into groups of seven.
  return abn + "|" + name + "|" + type + "|||" + gross + "|" + tax;
}
std::string BusinessGrid(const std::string& rows) { return "592 list " + rows + "\n"; }
// Passes the ABN check: with 1 taken from the first digit, the weighted sum is 534, which is 6
// times 89. Ending in 7 instead of 6 gives 553, which 89 does not divide, and rule 392 relies on
// that.
constexpr char Abn[] = "51824753556";

TEST_F(IncomeRulesTest, PaymentSummaryRowRules) {
  const auto grid = [](const std::string& abn, const std::string& name, const std::string& type,
                       const std::string& gross,
                       const std::string& tax) { return BusinessGrid(BusinessRow(abn, name, type, gross, tax)); };
  // Length is not a plain count of characters: the spaces in "518 247 535 56" are ignored, and
  // "1E9" is too long by its value though it has three characters. The withholding limits depend
  // on the payment type, hence one rule for each of N, V, S and A. Rule 399 accepts a missing ABN
  // for type N but not for V.
  CheckEdges({
      {385, grid("518 247 535 56", "Payer", "N", "100", "10"), grid("518247535560", "Payer", "N", "100", "10"),
       "1701|647|V7     - Maximum field length [nnn] exceeded (PS - ABN)"},
      {386, grid(Abn, "Payer", "N", "100", "999999999"), grid(Abn, "Payer", "N", "100", "1E9"),
       "1701|647|V7     - Maximum field length [nnn] exceeded (PS - Tax Withheld)"},
      {388, grid(Abn, "Payer", "N", "100", "10.5"), grid(Abn, "Payer", "N", "100", "-10.5"),
       "1701|305|V23    - Invalid $ value (-10.5)"},
      {390, grid(Abn, "Payer", "A", "100", "10"), grid(Abn, "Payer", " x", "100", "10"),
       "1701|323|V35    - PSI payment type must be one of [V, S, N, A] (PSI - Payment Type)"},
      {391, grid(Abn, "Payer", "N", "100", "10"), grid("5182475355O", "Payer", "N", "100", "10"),
       "1701|332|V44    - Invalid integer field"},
      {392, grid(Abn, "Payer", "N", "100", "10"), grid("51824753557", "Payer", "N", "100", "10"),
       "1701|50|V1200  - Invalid ABN (PS - 51824753557)"},
      {393, grid(Abn, "Payer", "N", "0", "0"), grid(Abn, "", "N", "0", "0.01"),
       "1701|1018|V1408  - Payer name missing"},
      {394, grid(Abn, "Payer", "N", "100", "50"), grid(Abn, "Payer", "N", "100", "60"),
       "1701|1029|V1410A - Amount withheld where no ABN quoted is incorrect"},
      {395, grid(Abn, "Payer", "V", "100", "50"), grid(Abn, "Payer", "V", "100", "50.01"),
       "1701|1025|V1410B - Amount withheld for voluntary agreements is incorrect"},
      {396, grid(Abn, "Payer", "S", "100", "50"), grid(Abn, "Payer", "S", "-1", "0.01"),
       "1701|1030|V1410C - Amount withheld for labour hire or other specified payments is incorrect"},
      {397, grid(Abn, "Payer", "A", "100", "50"), grid(Abn, "Payer", "A", "100", "51"),
       "1701|1031|V1410D - Amount withheld for attributed Personal Services Income is incorrect"},
      {399, grid("", "Payer", "N", "", "10"), grid("", "Payer", "V", "", "10"), "1701|1032|V1413  - ABN missing"},
      {399, grid("", "Payer", "S", "5", "1"), grid("", "Payer", "A", "", "1"), "1701|1032|V1413  - ABN missing"},
  });
}

// The schedule is rebuilt from the grids each time; a list in field 600 is
// replaced. A field 600 that holds no list stays without one: no row is seen.
TEST_F(IncomeRulesTest, PaymentScheduleIsRebuilt) {
  // The row carries the type X, which rule 390 would refuse. Its silence shows that the entered
  // row was thrown away before the rules ran.
  Validate("600 list B|" + std::string(Abn) + "|10|100|X|Payer\n");
  EXPECT_FALSE(Fires(390));
  // Must be an ASSERT, since the next line uses the pointer. The list remains but is empty,
  // because no grid supplied a row.
  ASSERT_NE(GetFieldLst(600), nullptr);
  EXPECT_EQ(GetFieldLst(600)->Count(), 0);

  // An empty list is enough to satisfy rule 400. Only the text in field 600, which leaves the
  // field without a list, makes it report.
  CheckEdges(
      {{400, "264 dollars 5", "600 text x\n264 dollars 5", "1601|1287|V1583  - Payment Sumary schedule required"}});
}

TEST_F(IncomeRulesTest, PaymentTypesSeen) {
  // The amounts are zero on purpose: these rules ask only whether a row of the type exists, not
  // what it adds up to.
  const std::string n = BusinessGrid(BusinessRow(Abn, "Payer", "N", "0", "0"));
  const std::string v = BusinessGrid(BusinessRow(Abn, "Payer", "V", "0", "0"));
  const std::string s = BusinessGrid(BusinessRow(Abn, "Payer", "S", "0", "0"));
  // A personal services row counts as seen too.
  const std::string psiS = "387 dollars 5\n466 list " + std::string(Abn) + "|Payer|S|0|0\n";
  const std::string a = "386 dollars 5\n102 list " + std::string(Abn) + "|Payer|0|0\n";
  // Lower case and padded with blanks, this type does not count as "V", so it stands in the
  // failing texts of rules 402 and 408.
  const std::string lowerV = BusinessGrid(BusinessRow(Abn, "Payer", " v ", "0", "0"));
  // Several pairs use different fields on their two sides, such as 285 and 286 for rule 401 or
  // 131, 388 and 166 for rule 414, because more than one amount can call for the same schedule.
  // When changing a field here, check which side covers it.
  CheckEdges({
      {401, n + "285 dollars 1", "286 dollars 1",
       "1701|233|V1372A - Payment summary schedule for business income - 2001 is missing"},
      {402, v + "288 dollars 1", lowerV + "288 dollars 1",
       "1701|281|V1372B - Payment summary schedule for business income - 2001 is missing"},
      {403, psiS + "594 dollars 1", "594 dollars 1",
       "1701|291|V1372C - Payment summary schedule for business income - 2001 is missing"},
      {407, n + "165 cents 1", "165 cents 1", "1701|1124|V1561A - Payment summary schedule with indicator 'N' missing"},
      {408, v + "166 cents 1", lowerV + "166 cents 1",
       "1701|1125|V1561B - Payment summary schedule with indicator 'V' missing"},
      {409, s + "168 cents 1", "168 cents 1", "1701|1126|V1561C - Payment summary schedule with indicator 'S' missing"},
      {413, a, "386 dollars 5", "1601|1283|V1581  - Payment Summary schedule required"},
      {414, v + "131 dollars 1", "131 dollars 1", "1601|1284|V1582A - Payment Summary Schedule required"},
      {414, v + "388 cents 1", "166 cents 1", "1601|1284|V1582A - Payment Summary Schedule required"},
      {415, n + "157 dollars 1", "389 cents 1", "1601|1285|V1582B - Payment Summary Schedule required"},
      {416, s + "261 dollars 1", "390 cents 1", "1601|1286|V1582C - Payment Summary Schedule required"},
  });
}

// Business gross tallies compare exactly; tax tallies in cents.
TEST_F(IncomeRulesTest, BusinessTallies) {
  // Gross is 60 and 40, tax 40 and 60, so both tallies reach 100 only if both rows are added. A
  // rule that read just one row, or the wrong column, would miss the total.
  const std::string twoN =
      BusinessGrid(BusinessRow(Abn, "Payer", "N", "60", "40") + "|" + BusinessRow(Abn, "Payer 2", "N", "40", "60"));
  const std::string vRow = BusinessGrid(BusinessRow(Abn, "Payer", "V", "100", "30"));
  const std::string sRow = BusinessGrid(BusinessRow(Abn, "Payer", "S", "100", "30"));
  // For gross, 70.001 and 30 already differ from 100 and report. For tax, 100.004 becomes 100.00
  // in cents and passes, while 100.01 does not. The failing texts of rules 406 and 412 have no
  // grid at all: the tally is then 0 and is still compared with the form.
  CheckEdges({
      {404, twoN + "285 dollars 70\n286 dollars 30", twoN + "285 dollars 70.001\n286 dollars 30",
       "1701|1121|V1560A - Gross payment where ABN not quoted is incorrect"},
      {405, vRow + "289 dollars 100", vRow + "289 dollars 99",
       "1701|1122|V1560B - Gross payments - voluntary agreement is incorrect"},
      {406, sRow + "593 dollars 100", "593 dollars 100",
       "1701|1123|V1560C - Gross payments - labour hire or other payments is incorrect"},
      {410, twoN + "165 cents 100.004", twoN + "165 cents 100.01",
       "1701|1127|V1563A - Tax withheld where ABN not quoted amount is incorrect (Schedule: 100   Form:100.01)"},
      {411, vRow + "166 cents 30", vRow + "166 cents 29.99",
       "1701|1128|V1563B - Tax withheld - voluntary agreement amount is incorrect (Schedule: 30   Form:29.99)"},
      {412, sRow + "168 cents 30", "168 cents 0.01",
       "1701|1129|V1563C - Tax withheld - labour hire or other payments amount is incorrect (Schedule: 0   Form:0.01)"},
  });
  // Halves of a cent round to even.
  NewReturn();
  // 0.125 has an exact binary form, so this is a true half cent. Rounding to even gives 0.12 and
  // matches the form; rounding up would give 0.13 and make rule 410 report.
  Validate(BusinessGrid(BusinessRow(Abn, "Payer", "N", "0", "0.125")) + "165 cents 0.12");
  EXPECT_FALSE(Fires(410));
}

// Personal services tallies count the "P" rows only, by payment type.
TEST_F(IncomeRulesTest, PersonalServicesTallies) {
  // Gross and tax differ for every type, so a tally taken from the wrong type or column cannot
  // match by chance.
  const std::string psi = "387 dollars 5\n466 list " + std::string(Abn) + "|Payer|N|200|50|" + Abn +
                          "|Payer 2|V|300|60|" + Abn + "|Payer 3|S|400|70\n";
  const std::string attributed = "386 dollars 1000\n102 list " + std::string(Abn) + "|Payer|1000|100\n";
  // A business row of each type, which the personal services tallies leave out.
  const std::string business =
      BusinessGrid(BusinessRow(Abn, "B1", "N", "1", "1") + "|" + BusinessRow(Abn, "B2", "V", "1", "1") + "|" +
                   BusinessRow(Abn, "B3", "S", "1", "1"));
  // The business rows add 1 to each type's gross and tax. If they were counted, the tax for V
  // would be 61 instead of 60 and the passing text of rule 417 would fail.
  const std::string base = psi + business;
  // Tax is again compared in cents, so 50.004 passes against 50 for rule 418. The attributed rows
  // come from list 102 instead: their tax is held against field 385 and their gross against 386,
  // where a row of 999 against 1000 reports.
  CheckEdges({
      {417, base + "388 cents 60", base + "388 cents 60.01",
       "1601|1293|V1609A - PSI tax withheld - voluntary agreement incorrect"},
      {418, base + "389 cents 50.004", base + "389 cents 50.01",
       "1601|1294|V1609B - PSI tax withheld where ABN not quoted is incorrect (Form = 50.01  Grid = 50)"},
      {419, base + "390 cents 70", base + "390 cents 71",
       "1601|1295|V1609C - PSI tax withheld - labour hire and other specified payments is incorrect"},
      {420, base + "131 dollars 300", base + "131 dollars 301",
       "1601|1296|V1611A - PSI - voluntary agreement is incorrect"},
      {421, base + "157 dollars 200", base + "157 dollars 199",
       "1601|1297|V1611B - PSI where ABN not quoted is incorrect"},
      {422, base + "261 dollars 400", base + "261 dollars 400.01",
       "1601|1298|V1611C - PSI - labour hire and other specified payments is incorrect"},
      {423, attributed + "385 cents 100", attributed + "385 cents 100.01",
       "1601|1299|V1612A - Tax withheld from attributed personal services income is incorrect"},
      {424, attributed, "386 dollars 1000\n102 list " + std::string(Abn) + "|Payer|999|100\n",
       "1601|1300|V1612B - Attributed personal services income is incorrect"},
  });
}

}  // namespace

}  // namespace incomerenttopaymentsummaries_test
