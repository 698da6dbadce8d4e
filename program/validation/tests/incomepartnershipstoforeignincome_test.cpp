// Income rules 114 to 310: partnerships and trusts, personal services income,
// business income, deferred losses, capital gains with the schedule, foreign
// entities and foreign source income.
#include <string>
#include <vector>

#include "program/engine/worksheets.h"
#include "program/validation/tests/incometest.h"

namespace incomepartnershipstoforeignincome_test {

namespace {

using enum TFieldCheck;

// Size and format rules run over the same fields, so each field appears in two tables under two
// rule numbers. The gap between the numbers differs from row to row: field 146 has rules 114 and
// 137, field 387 has 151 and 155. A rule number therefore can't be derived from its partner and
// has to be written out.
TEST_F(IncomeRulesTest, PartnershipToForeignSizeAndFormatRules) {
  // A row gives the rule, the field it guards and the number that leads the expected line. Some
  // rows add a label string. These eight fields have tables apart from the dollar fields below,
  // and several of them hold losses in later tests, such as 151 at -5 for rule 146 and 167 at -150
  // for rule 143.
  CheckEdges(FieldEdges(ProfitSize, {{114, 146, 1501},
                                     {115, 147, 1501},
                                     {119, 151, 1501},
                                     {120, 152, 1501},
                                     {151, 387, 1601, "FZL"},
                                     {162, 163, 1701, "14 - B"},
                                     {163, 164, 1701, "14 - C"},
                                     {199, 167, 1901}}));
  // The same eight fields as the size table, in the same order, so a field added to one table is
  // easy to miss in the other. The label strings given for 387, 163 and 164 above are not repeated
  // here.
  CheckEdges(FieldEdges(ProfitFormat, {{137, 146, 1501},
                                       {138, 147, 1501},
                                       {139, 151, 1501},
                                       {140, 152, 1501},
                                       {155, 387, 1601},
                                       {170, 163, 1701},
                                       {171, 164, 1701},
                                       {200, 167, 1901}}));
  // The rule numbers have gaps because neighbouring rules belong to other field types. 116 and
  // 293, for example, guard the text fields 985 and 188 and are tested at the end of this method.
  CheckEdges(FieldEdges(DollarSize, {{117, 148, 1501},
                                     {118, 149, 1501},
                                     {121, 153, 1501},
                                     {122, 154, 1501},
                                     {187, 383, 1801},
                                     {188, 391, 1801},
                                     {189, 392, 1801},
                                     {201, 174, 2001, "AWG"},
                                     {202, 169, 2001, "BQV"},
                                     {203, 175, 2001, "BRA"},
                                     {278, 180, 2201},
                                     {279, 183, 2201},
                                     {280, 186, 2201},
                                     {291, 970, 2301},
                                     {292, 187, 2301},
                                     {294, 189, 2301},
                                     {295, 190, 2301},
                                     {296, 191, 2301}}));
  CheckEdges(FieldEdges(CentsSize, {{123, 156, 1501},
                                    {124, 158, 1501},
                                    {125, 159, 1501},
                                    {126, 160, 1501},
                                    {148, 388, 1601, "FZI"},
                                    {149, 389, 1601, "FZJ"},
                                    {150, 390, 1601, "FZK"},
                                    {164, 166, 1701, "14 - D"},
                                    {165, 165, 1701, "14 - W"},
                                    {166, 168, 1701, "14 - F"},
                                    {297, 192, 2301}}));
  // The same eighteen fields as the dollar size table. Here the labels of 174, 169 and 175 appear
  // in both tables, unlike those of the cents and profit fields.
  CheckEdges(FieldEdges(DollarFormat, {{128, 148, 1501},
                                       {129, 149, 1501},
                                       {130, 153, 1501},
                                       {131, 154, 1501},
                                       {190, 383, 1801},
                                       {191, 391, 1801},
                                       {192, 392, 1801},
                                       {204, 174, 2001, "AWG"},
                                       {205, 169, 2001, "BQV"},
                                       {206, 175, 2001, "BRA"},
                                       {284, 180, 2201},
                                       {285, 183, 2201},
                                       {286, 186, 2201},
                                       {300, 970, 2301},
                                       {301, 187, 2301},
                                       {302, 189, 2301},
                                       {303, 190, 2301},
                                       {304, 191, 2301}}));
  // The same eleven fields as the cents size table. Rule 305 is left out between 304 and 306
  // because it checks the code in field 188 and has its own test below.
  CheckEdges(FieldEdges(CentsFormat, {{133, 156, 1501},
                                      {134, 158, 1501},
                                      {135, 159, 1501},
                                      {136, 160, 1501},
                                      {152, 388, 1601},
                                      {153, 389, 1601},
                                      {154, 390, 1601},
                                      {167, 166, 1701},
                                      {168, 165, 1701},
                                      {169, 168, 1701},
                                      {306, 192, 2301}}));
  // Rows written by hand hold the rule, a return that must leave it silent, a return that must
  // fire it, and the full expected line. The text fields need this form because their breaking
  // input is a second character or a forbidden one such as ^ or |, not a number.
  CheckEdges({
      {116, "985 text T", "985 text TS", "1501|647|V7     - Maximum field length [nnn] exceeded"},
      {127, "985 text T", "985 text ^", "1501|26|V9     - Invalid Text field"},
      {293, "188 text P", "188 text PP", "2301|647|V7     - Maximum field length [nnn] exceeded"},
      {298, "188 text P", "188 text |", "2301|26|V9     - Invalid Text field"},
  });
}

// A code rule has several values to accept and several to reject, which a single pass and fail
// pair can't show. The table therefore lists values one by one, and the full message is checked
// once afterwards.
TEST_F(IncomeRulesTest, CodesAreComparedCaseSensitively) {
  struct Case {
    const char* Return;
    int Rule;
    bool Fires;
  };
  // A blank passes both rules, although the message of rule 132 lists letters only. Lower case t
  // and p fire while T and P pass. A fires rule 132 because it is missing from the list, so the
  // rule tests membership and not just letter case.
  const Case cases[] = {
      {"985 text T", 132, false}, {"985 text t", 132, true},  {"985 text ", 132, false}, {"985 text Q", 132, false},
      {"985 text A", 132, true},  {"188 text P", 305, false}, {"188 text p", 305, true}, {"188 text  ", 305, false},
  };
  for (const Case& c : cases) {
    // Validate works on the current return and does not start a new one, so a fresh return is
    // needed per case. Without it a code from the previous case could still be present when the
    // next one is judged.
    NewReturn();
    Validate(c.Return);
    EXPECT_EQ(Fires(c.Rule), c.Fires) << c.Return;
  }
  NewReturn();
  // Both codes are wrong in one return, which also shows that the two rules report independently
  // and that Rule picks out the lines of the rule asked for.
  Validate("985 text t\n188 text p");
  EXPECT_EQ(Rule(132),
            Lines{"1501|323|V35    - Trust code must be one of [T, S, I, H, U, D, P, Q, M, F] (12L - Trust Code)"});
  EXPECT_EQ(Rule(305), Lines{"2301|323|V35    - Net foreign employment action code must be P or blank (Q19 - Code)"});
}

TEST_F(IncomeRulesTest, PartnershipAndTrustRules) {
  // Failing returns often use a different trigger field from the passing one, so one row covers
  // two fields: rule 145 pairs 148 with 149, and rule 146 pairs 151 with 152. In the second row
  // for rule 143, 100 + 30 + 20 = 150 just covers the withdrawal of 150, and 149 does not. For
  // rule 147, 100 of income in field 190 offsets the trust loss of -100, while 99 leaves -1 and
  // fires.
  CheckEdges({
      {141, "153 dollars 5\n151 dollars 1", "153 dollars 5",
       "1501|336|V47A   - Check Non-PP income distribution amount"},
      {142, "156 cents 5\n146 dollars 1", "156 cents 5",
       "1501|337|V47B   - Check PP and Non-PP income distribution amounts"},
      // The magnitude of the withdrawal against the signed sum.
      {143, "146 dollars 200\n167 dollars -150", "146 dollars -100\n167 dollars -150",
       "1501|296|V234A  - Net farm management deposits or withdrawals exceeds net primary production income"},
      {143, "146 dollars 100\n163 dollars 30\n147 dollars 20\n167 dollars -150",
       "146 dollars 100\n163 dollars 30\n147 dollars 19\n167 dollars -150",
       "1501|296|V234A  - Net farm management deposits or withdrawals exceeds net primary production income"},
      {144, "167 dollars 5\n163 dollars 1", "167 dollars 5", "1501|298|V234B  - PP income absent"},
      {145, "148 dollars 5\n147 dollars 1", "149 dollars 5",
       "1501|568|V266   - Check PP income distribution from partnerships and trusts"},
      {146, "151 dollars -5\n227 text Activity", "152 dollars -5",
       "1801|1120|V1541  - Business loss activity details required"},
      {147, "147 dollars -100\n190 dollars 100", "147 dollars -100\n190 dollars 99",
       "1501|481|V311   - An overall trust loss cannot be distributed to an individual"},
  });
}

TEST_F(IncomeRulesTest, PersonalServicesIncomeRules) {
  // The rules come in pairs for one income field and one withheld field. The first rule of a pair
  // caps the tax at half the income: with 100 of income, 50 passes and 50.01 fires. The second
  // fires when there is income but no tax, and a single cent is enough to satisfy it. The pairs
  // are 131 with 388, 157 with 389, and 261 with 390.
  CheckEdges({
      {156, "131 dollars 100\n388 cents 50", "131 dollars 100\n388 cents 50.01",
       "1601|1011|V1391A - PSI voluntary agreement amount incorrect"},
      {157, "131 dollars 100\n388 cents 0.01", "131 dollars 100",
       "1601|1041|V1391B - PSI voluntary agreement amount incorrect"},
      {158, "157 dollars 100\n389 cents 50", "157 dollars 100\n389 cents 50.01",
       "1601|816|V1383A - PSI Tax withheld where ABN not quoted is incorrect"},
      {159, "157 dollars 100\n389 cents 0.01", "157 dollars 100",
       "1601|843|V1383B - PSI Tax withheld where ABN not quoted is required"},
      {160, "261 dollars 100\n390 cents 50", "261 dollars 100\n390 cents 50.01",
       "1601|1046|V1397A - Tax withheld labour hire or other specified payments incorrect"},
      {161, "261 dollars 100\n390 cents 0.01", "261 dollars 100",
       "1601|1056|V1397B - Tax withheld labour hire or other specified payments incorrect"},
  });
}

TEST_F(IncomeRulesTest, BusinessIncomeRules) {
  // Rules 172 and 173 are mirror images: a net amount in 163 needs a component behind it, and a
  // component needs the net amount. Rules 178 and 179 do the same for 164. For rule 175 the net
  // must balance: 100 - 10 = 90 equals 50 + 40, but not 50 + 41. Rules 183 and 186 cap tax at half
  // of two gross fields added together, so 60 + 40 allows 50 and not 50.01. For rule 180, 450 is
  // half of 600 + 300.
  CheckEdges({
      {172, "163 dollars 5\n296 dollars 5", "163 dollars 5", "1701|373|V61A   - PP business income required"},
      {173, "291 dollars 5\n163 dollars 5", "593 dollars 5", "1701|374|V61B   - Net PP income absent"},
      {174, "371 dollars 5\n164 dollars 5", "365 dollars 5",
       "1701|431|V105   - Net business income PP or non-PP required"},
      {175, "285 dollars 100\n304 dollars 10\n163 dollars 50\n164 dollars 40",
       "285 dollars 100\n304 dollars 10\n163 dollars 50\n164 dollars 41", "1701|470|V128   - Check business items"},
      {176, "168 cents 5\n164 dollars 1", "168 cents 5", "1701|228|V1370  - Net income or loss from business missing"},
      {177, "164 dollars -5\n227 text Activity", "164 dollars -5",
       "1801|801|V1380  - Business loss activity details missing"},
      {178, "164 dollars 5\n297 dollars 5", "164 dollars 5", "1701|376|V63A   - Non-PP business income required"},
      {179, "293 dollars 5\n164 dollars 5", "594 dollars 5", "1701|377|V63B   - Net non-PP income absent"},
      {180, "165 cents 450\n285 dollars 600\n286 dollars 300", "165 cents 500\n285 dollars 600\n286 dollars 300",
       "1701|960|V1384A - Tax withheld where ABN not quoted is incorrect"},
      {181, "286 dollars 5\n165 cents 1", "286 dollars 5",
       "1701|982|V1384B - Tax withheld where ABN not quoted is required"},
      {182, "289 dollars 5\n166 cents 1", "288 dollars 5",
       "1701|1096|V1491A - Tax withheld voluntary agreement required"},
      {183, "166 cents 50\n288 dollars 60\n289 dollars 40", "166 cents 50.01\n288 dollars 60\n289 dollars 40",
       "1701|1105|V1491B - Tax withheld voluntary agreement incorrect"},
      {184, "594 dollars 5\n168 cents 1", "593 dollars 5", "1701|1107|V1493A - Tax withheld labour hire required"},
      {185, "168 cents 5\n594 dollars 10", "168 cents 5", "1701|1108|V1493B - Gross payments labour hire required"},
      {186, "168 cents 50\n593 dollars 60\n594 dollars 40", "168 cents 50.01\n593 dollars 60\n594 dollars 40",
       "1701|1109|V1494  - Tax withheld labour hire incorrect"},
  });
}

// An activity counts when its type is "P" or "S" and its code reads "8", as a
// text or a whole number.
TEST_F(IncomeRulesTest, DeferredLossRules) {
  // Type P needs an amount in 383 and type S one in 391, whichever of the activity slots 228/229,
  // 234/235 or 240/241 holds the activity. A lower case s does not count as a sole trader. Rule
  // 198 looks at the code alone: its failing return has no type at all, and a total entered as
  // zero does not satisfy it. Rule 193 requires 383 + 391 = 392, so 100 + 50 passes with 150 and
  // fires with 149.
  CheckEdges({
      {193, "383 dollars 100\n391 dollars 50\n392 dollars 150", "383 dollars 100\n391 dollars 50\n392 dollars 149",
       "1801|321|V1375  - Total deferred losses incorrect"},
      {194, "228 text P\n229 text 7", "228 text P\n229 text 8",
       "1801|412|V1376  - Deferred losses from partnership activities missing"},
      {194, "240 text P\n241 integer 8\n383 dollars 5", "240 text P\n241 integer 8",
       "1801|412|V1376  - Deferred losses from partnership activities missing"},
      {195, "228 text S\n229 text 8\n391 dollars 5", "234 text S\n235 text 8\n240 text S\n241 integer 8",
       "1801|611|V1377  - Deferred losses from sole trader activities missing"},
      {195, "234 text s\n235 text 8", "234 text S\n235 text 8",
       "1801|611|V1377  - Deferred losses from sole trader activities missing"},
      {196, "392 dollars 5\n233 text Activity", "392 dollars 5",
       "1801|622|V1378  - Business loss activity details missing"},
      {197, "392 dollars 5\n230 dollars 5", "392 dollars 5",
       "1801|802|V1381  - Total deferred losses amount incorrect"},
      {198, "229 text 8\n392 dollars 5", "235 integer 8\n392 dollars zero",
       "1801|803|V1382  - Total deferred losses required"},
  });
  // With no activity and no total, neither rule 196 nor rule 197 fires.
  NewReturn();
  // An empty return is the case where both sides of the comparison are absent. Rules 196 and 197
  // start from the total in 392, so they must stay silent without it.
  Validate();
  EXPECT_FALSE(Fires(196));
  EXPECT_FALSE(Fires(197));
}

TEST_F(IncomeRulesTest, CapitalGainsItemRules) {
  // Rule 207 needs the income to be strictly greater than the tax credit: against 100, income of
  // 101 passes and 100 fires. Its second row reaches 101 through 169 and 190, which shows that
  // these fields are added in along with 187. Rules 209 and 212 are the other way round at their
  // limit: exactly 10000 needs no schedule and 10001 does. Rule 213 lets the net gain equal the
  // total gain but not exceed it.
  CheckEdges({
      {207, "192 cents 100\n187 dollars 101", "192 cents 100\n187 dollars 100",
       "2001|493|V144   - Check foreign tax credit and foreign source income"},
      {207, "192 cents 100\n169 dollars 50\n190 dollars 51", "192 cents 100\n169 dollars 50\n190 dollars 50",
       "2001|493|V144   - Check foreign tax credit and foreign source income"},
      {208, "174 dollars 5\n169 dollars 5\n170 check", "174 dollars 5\n169 dollars zero\n170 check",
       "2001|389|V1122  - Check Total current year capital gains"},
      {209, "174 dollars 10000", "174 dollars 10001", "2001|71|V1182A - Capital Gains Tax schedule required"},
      {210, "169 dollars 5\n170 check", "169 dollars 5", "2001|44|V1182B - Check capital gains"},
      {211, "174 dollars 5\n170 check", "174 dollars 5", "2001|101|V1182C - Answer to CGT event question required"},
      {212, "169 dollars 10000", "169 dollars 10001", "2001|1065|V1403  - Capital Gains Tax schedule required"},
      {213, "174 dollars 5\n169 dollars 5", "174 dollars 6\n169 dollars 5",
       "2001|1071|V1434  - Net capital gain incorrect"},
  });
}

// A schedule that was opened and emptied again is still a schedule.
TEST_F(IncomeRulesTest, EmptiedScheduleCountsAsASchedule) {
  // Creating the set without adding an instance must come before Validate, which then fills in the
  // rest of the same return. Both amounts are above the 10000 limit, so rules 209 and 212 would
  // fire if they looked for instances and not for the set itself.
  CreateWorksheetSet(469);
  Validate("174 dollars 10001\n169 dollars 10001\n");
  EXPECT_FALSE(Fires(209));
  EXPECT_FALSE(Fires(212));
  EXPECT_FALSE(Fires(266));  // no instance to compare
}

// --- The capital gains schedule ------------------------------------------------------------

// A schedule instance that passes every rule, with the return's totals that
// match it, and changes to the instance after it.
std::string Schedule(const std::string& changes = "", int instance = 1) {
  // The amounts depend on one another. Gains of 1000, 2000 and 300 less the loss of 100 give 900,
  // 2000 and 300 in 1105 to 1107. Half of 2000 goes to 1114 and 1126 as discount, leaving 900,
  // 1000 and 300 in 1128 to 1130. The changes come last because a later value for a field replaces
  // the earlier one. Altering a base amount here shifts the limits used in the arithmetic edges.
  return "worksheet 469 " + std::to_string(instance) +
         "\n711 dollars 1000\n712 dollars 2000\n713 dollars 300\n735 dollars 100\n739 dollars 100\n"
         "1105 dollars 900\n1106 dollars 2000\n1107 dollars 300\n1114 dollars 1000\n1126 dollars 1000\n"
         "1128 dollars 900\n1129 dollars 1000\n1130 dollars 300\n" +
         changes + "\nend\n";
}
// "<field> dollars <value>" for each field.
std::string Amounts(std::initializer_list<int> fields, int value) {
  // Each entry ends with a newline, so the result can be joined directly to another list or to a
  // further field line.
  std::string text;
  for (const int field : fields) {
    text += std::to_string(field) + " dollars " + std::to_string(value) + "\n";
  }
  return text;
}
// Every gain of one method: indexation, discount, other.
constexpr std::initializer_list<int> IndexationGains = {711, 714, 717, 720, 723, 726, 729};
// The three lists share out fields 711 to 731 in steps of three, seven fields to a list and none
// in two. Setting a whole list to 1 therefore gives a gain of 7, which the arithmetic edges rely
// on.
constexpr std::initializer_list<int> DiscountGains = {712, 715, 718, 721, 724, 727, 730};
constexpr std::initializer_list<int> OtherGains = {713, 716, 719, 722, 725, 728, 731};

// These totals go with the unchanged schedule: 169 is 1000 + 2000 + 300 = 3300, and 174 is 900 +
// 1000 + 300 = 2200. They must be updated together with the base amounts in Schedule.
constexpr char ScheduleTotals[] = "169 dollars 3300\n170 check\n174 dollars 2200\n";

TEST_F(IncomeRulesTest, ScheduleThatAddsUpPasses) {
  Validate(Schedule() + ScheduleTotals);
  // The whole range is checked, not one rule, because the arithmetic edges below start from this
  // schedule. If it broke a rule by itself, a passing edge for that rule would fail for a reason
  // unrelated to its change.
  EXPECT_EQ(Fired(201, 277), std::vector<int>{});
}

// The net gain G = 2200 of the schedule with every one of its terms in use.
constexpr char GainWithEveryTerm[] =
    "1108 dollars 100\n1116 dollars 10\n1119 dollars 20\n1122 dollars 70\n"
    "1109 dollars 100\n1115 dollars 10\n1117 dollars 20\n1120 dollars 30\n1123 dollars 40\n"
    "1110 dollars 100\n1118 dollars 25\n1121 dollars 25\n";

TEST_F(IncomeRulesTest, ScheduleArithmeticRules) {
  // Rows hold only the changes to the base schedule, then the message number and text. Rules 242
  // and 243 round half down: 1001 allows 500, and 1003 allows 501. Rule 246 halves what is left
  // after the discount: (100 - 20) / 2 = 40. For rule 274, gains of 7 less losses of 3 leave 4, so
  // 2 + 2 passes and 2 + 3 fires. For rule 266 the extra terms cancel out and keep the net at
  // 2200, until 51 in 1124 makes it 2199.
  const std::vector<TChangeEdge> edges = {
      // With every term of a sum in use, a term left out fails one side of the edge.
      {239, Amounts(IndexationGains, 1) + "739 dollars 3\n743 dollars 2\n747 dollars 2",
       Amounts(IndexationGains, 1) + "739 dollars 3\n743 dollars 2\n747 dollars 3", 311,
       "V1310  - Capital losses applied exceeds capital gains for indexation method"},
      {240, Amounts(DiscountGains, 1) + "740 dollars 3\n744 dollars 2\n748 dollars 2",
       Amounts(DiscountGains, 1) + "740 dollars 3\n744 dollars 2\n748 dollars 3", 460,
       "V1311  - Capital losses applied exceeds capital gains for discount method"},
      {241, Amounts(OtherGains, 1) + "741 dollars 3\n745 dollars 2\n749 dollars 2",
       Amounts(OtherGains, 1) + "741 dollars 3\n745 dollars 2\n749 dollars 3", 462,
       "V1312  - Capital losses applied exceeds capital gains for other capital gains category"},
      {242, "1106 dollars 1001\n1114 dollars 500", "1106 dollars 1001\n1114 cents 500.5", 557,
       "V1317A - Discounted non-active asset capital gains incorrect"},
      {242, "1106 dollars 1003\n1114 dollars 501", "1106 dollars 1003\n1114 dollars 502", 557,
       "V1317A - Discounted non-active asset capital gains incorrect"},
      {243, "1109 dollars 1001\n1115 dollars 500", "1109 dollars 1001\n1115 dollars 501", 638,
       "V1317B - Discounted active asset capital gains incorrect"},
      {244, "1108 dollars 100\n1116 dollars 50", "1108 dollars 100\n1116 dollars 51", 643,
       "V1320A - Small business active asset reduction incorrect for indexation method"},
      {245, "1110 dollars 100\n1118 dollars 50", "1110 dollars 100\n1118 dollars 51", 672,
       "V1320B - Small business active asset reduction incorrect for other capital gains"},
      {246, "1109 dollars 100\n1115 dollars 20\n1117 dollars 40", "1109 dollars 100\n1115 dollars 20\n1117 dollars 41",
       150, "V1321  - Small business active asset reduction incorrect for discount method"},
      {247, "1108 dollars 10\n1116 dollars 5\n1119 dollars 5", "1108 dollars 10\n1116 dollars 5\n1122 dollars 6", 686,
       "V1324  - Small business concessions exceed capital gains for indexation method"},
      {248, "1109 dollars 10\n1115 dollars 10", "1109 dollars 10\n1115 dollars 10\n1123 dollars 1", 703,
       "V1325  - Small business concessions exceed capital gains for discount method"},
      {249, "1110 dollars 10\n1118 dollars 10", "1110 dollars 10\n1118 dollars 10\n1124 dollars 1", 704,
       "V1326  - Small business concessions exceed capital gains for other capital gains"},
      {250, "1122 dollars 1\n1125 dollars 1", "1122 dollars 1", 738,
       "V1327  - Total of general CGT discount and small business concessions incorrect for indexation method"},
      {251, "1120 dollars 1\n1126 dollars 1001", "1120 dollars 1", 798,
       "V1328  - Total of general CGT discount and small business concessions incorrect for discount method"},
      {252, "1125 dollars 900", "1125 dollars 901", 800,
       "V1329  - Total of general CGT discount and small business concessions incorrect for indexation method"},
      {253, "1126 dollars 2000", "1126 dollars 2001", 867,
       "V1330  - Total of general CGT discount and small business concessions incorrect for discount method"},
      {254, "1121 dollars 1\n1127 dollars 1", "1121 dollars 1", 868,
       "V1331  - Total of general CGT discount and small business concessions incorrect for other capital gains"},
      {255, "1127 dollars 300", "1127 dollars 301", 869,
       "V1332  - Total of general CGT discount and small business concessions incorrect for other capital gains"},
      {256, "1125 dollars 1\n1128 dollars 899", "1128 dollars 899", 870,
       "V1333  - Net capital gains from indexation method incorrect"},
      {257, "1109 dollars 1\n1129 dollars 1001", "1129 dollars 1001", 871,
       "V1334  - Net capital gains from discount method incorrect"},
      {258, "1110 dollars 1\n1130 dollars 301", "1130 dollars 301", 872,
       "V1335  - Net capital gains from other capital gains incorrect"},
      {259, "1132 dollars 5\n719 dollars 1", "1132 dollars 5\n722 dollars 1", 873,
       "V1337  - Unapplied net capital losses from collectables invalid"},
      {260, "1133 dollars 5\n1128 dollars 0\n1129 dollars 0\n1130 dollars 0.005",
       "1133 dollars 5\n1128 dollars 0\n1129 dollars 0\n1130 dollars 0.01", 874,
       "V1338A - Unapplied net capital losses from all other CGT events invalid"},
      {261, "1133 dollars 5\n1105 dollars 0\n1106 dollars 0\n1107 dollars 0", "1133 dollars 5", 875,
       "V1338B - Unapplied net capital losses from all other CGT events invalid"},
      {262, "1134 dollars 5\n1135 text S", "1134 dollars 5", 876, "V1339A - CGT asset or CGT event code missing"},
      {263, "1135 text S\n1134 dollars 1", "1135 text S\n1134 dollars zero", 877,
       "V1339B - CGT asset or CGT event code not required"},
      {264, "1136 check\n1137 dollars 1\n1138 dollars 1", "1136 check\n1138 dollars 1", 878,
       "V1341A - Enter amounts for original interests and replacement interests"},
      {265, "1136 check\n1139 dollars 1", "1139 dollars 1", 879,
       "V1341B - Original interests and replacement interests not required"},
      {266, std::string(GainWithEveryTerm) + "1124 dollars 50", std::string(GainWithEveryTerm) + "1124 dollars 51", 151,
       "V1369  - Net capital gains in return must equal total net capital gains in schedule."},
      {267, "1132 dollars 0", "1133 dollars 1", 1072, "V1435  - Net capital losses carried forward incorrect"},
      {268, "746 dollars 1", "749 dollars 1", 1090, "V1464  - Capital losses transferred not required"},
      {269, "739 dollars 100\n736 dollars 1\n740 dollars 1", "739 dollars 100\n740 dollars 1", 1074,
       "V1465  - Capital losses incorrect"},
      {270, "712 dollars 1999\n731 dollars 1", "712 dollars 1999\n732 dollars 1", 1091,
       "V1466  - Check CGT calculation"},
      {271, "1108 dollars 10\n729 dollars 10", "1108 dollars 11\n729 dollars 10", 1083,
       "V1467  - Check active assets - indexation method"},
      {272, "1109 dollars 10\n730 dollars 10", "1109 dollars 11\n730 dollars 10", 1110,
       "V1468  - Check active assets - discount method"},
      {273, "1110 dollars 10\n731 dollars 10", "1110 dollars 11\n731 dollars 10", 1111,
       "V1469  - Check active assests - other capital gains"},
      {274, Amounts(IndexationGains, 1) + Amounts({739, 743, 747}, 1) + "1105 dollars 2\n1108 dollars 2",
       Amounts(IndexationGains, 1) + Amounts({739, 743, 747}, 1) + "1105 dollars 2\n1108 dollars 3", 1112,
       "V1470  - Check CYCG calculation - indexation method"},
      {275, Amounts(DiscountGains, 1) + Amounts({740, 744, 748}, 1) + "1106 dollars 2\n1109 dollars 2",
       Amounts(DiscountGains, 1) + Amounts({740, 744, 748}, 1) + "1106 dollars 2\n1109 dollars 3", 1130,
       "V1471  - Check CYCG calculation - discount method"},
      {276, Amounts(OtherGains, 1) + Amounts({741, 745, 749}, 1) + "1107 dollars 2\n1110 dollars 2",
       Amounts(OtherGains, 1) + Amounts({741, 745, 749}, 1) + "1107 dollars 2\n1110 dollars 3", 1131,
       "V1472  - Check CYCG calculation - other capital gains"},
      {277, "1130 dollars 300", "1130 dollars 299", 1116, "V1534  - Net capital gains incorrect"},
  };
  // The lambda is needed because a plain reference to Schedule would lose its default instance
  // number and expect two arguments. The totals are passed separately since they belong to the
  // return and must stay outside the worksheet block. 2001 is the leading number shared by all the
  // expected lines.
  CheckChanges(
      edges, 2001, [](const std::string& changes) { return Schedule(changes); }, ScheduleTotals);
}

// Size rules take one rule number for each field group, format rules label
// their line with the field's id. Each group is tested at its first and its
// last field; 1104 belongs to no group.
TEST_F(IncomeRulesTest, ScheduleFieldGroups) {
  // The three arrays are parallel: position g gives a group's first field, last field and size
  // rule. The loop takes its bound from this one alone, so a new group must be added to all three
  // at the same position or the others are read past their end.
  const std::vector<int> firsts = {711, 735, 739, 1100, 1105, 1114, 1116, 1125, 1132, 1134, 1137};
  const std::vector<int> lasts = {734, 738, 749, 1103, 1113, 1115, 1124, 1131, 1133, 1134, 1139};
  // 224 is skipped because it is the size rule of the text field 1135, which is tested after the
  // loop. The list is written out for that reason, whereas the format rules run without a gap from
  // 227 to 237.
  const int sizeRules[] = {214, 215, 216, 217, 218, 219, 220, 221, 222, 223, 225};
  std::vector<TRuleEdge> edges;
  for (std::size_t g = 0; g < firsts.size(); ++g) {
    // The group of 1134 has a single field, so first and last are the same and its edges are
    // simply run twice.
    for (const int field : {firsts[g], lasts[g]}) {
      const std::string f = std::to_string(field);
      // The limit is twelve digits: twelve nines pass and the next whole number, with thirteen
      // digits, fires. Such an amount upsets the schedule's arithmetic too, so other rules may
      // fire beside the one being tested.
      edges.push_back({sizeRules[g], Schedule(f + " dollars 999999999999"), Schedule(f + " dollars 1000000000000"),
                       "2001|647|V7     - Maximum field length [nnn] exceeded"});
      // The format rule follows from the position, so group 0 is rule 227 and group 10 is rule
      // 237. Reordering the groups would break this. The cast is there because a braced
      // initializer does not accept a silent narrowing from std::size_t to int.
      edges.push_back({227 + static_cast<int>(g), Schedule(f + " dollars 5"), Schedule(f + " dollars -5"),
                       "2001|305|V23    - Invalid $ value (" + f + ")"});
    }
  }
  edges.push_back({224, Schedule("1135 text S"), Schedule("1135 text SU"),
                   "2001|647|V7     - Maximum field length [nnn] exceeded"});
  edges.push_back({226, Schedule("1135 text S"), Schedule("1135 text <"), "2001|26|V9     - Invalid Text field"});
  // Lower case g is rejected here as well, so the schedule's code field compares case just as the
  // codes in 985 and 188 do.
  edges.push_back(
      {238, Schedule("1135 text G"), Schedule("1135 text g"),
       "2001|323|V35    - Type of capital gain code must be one of [S, U, R, G, O] (CGT - Part J - Label K)"});
  CheckEdges(edges);

  NewReturn();
  // Two bad fields of one group must give two lines, one for each field, and not a single line for
  // the group. The negative value in 1104 is there to show that rule 227 does not report it.
  Validate(Schedule("1104 dollars -5\n711 dollars -5\n712 dollars -5"));
  EXPECT_EQ(Rule(227), (Lines{"2001|305|V23    - Invalid $ value (711)", "2001|305|V23    - Invalid $ value (712)"}));
}

// Each instance is held against the return's totals on its own.
TEST_F(IncomeRulesTest, ScheduleTotalsAreComparedInstanceByInstance) {
  // Each base amount is replaced by its half, so an instance is consistent in itself, and two of
  // them add up exactly to the return's totals: gains of 1650 + 1650 = 3300 and net gains of 1100
  // + 1100 = 2200. The 5 in 1133 likewise makes up the 10 in 175 when taken twice.
  const std::string half =
      "711 dollars 500\n712 dollars 1000\n713 dollars 150\n735 dollars 50\n739 dollars 50\n1105 dollars 450\n"
      "1106 dollars 1000\n1107 dollars 150\n1114 dollars 500\n1126 dollars 500\n1128 dollars 450\n"
      "1129 dollars 500\n1130 dollars 150\n1133 dollars 5";
  Validate(Schedule(half) + Schedule(half, 2) + ScheduleTotals + "175 dollars 10\n");
  const std::string line266 =
      "2001|151|V1369  - Net capital gains in return must equal total net capital gains in schedule.";
  // Rules that added the instances together would stay silent here. Each instance instead compares
  // 1100 with 2200 and fires. The two lines are identical because the text does not name the
  // instance.
  EXPECT_EQ(Rule(266), (Lines{line266, line266}));
  // The same holds for the other three rules: 5 against 10 for rule 267, 1650 against 3300 for
  // rule 270, and 1100 against 2200 for rule 277.
  EXPECT_EQ(Rule(267).size(), 2u);
  EXPECT_EQ(Rule(270).size(), 2u);
  EXPECT_EQ(Rule(277).size(), 2u);
}

TEST_F(IncomeRulesTest, ForeignIncomeRules) {
  // Two boxes make up one question, and ticking the second is enough to answer it, while an
  // unticked first box alone is not. Rules 289 and 290 check both directions: income needs an
  // answer, and a ticked 185 needs income. Rule 308 accepts 211 equal to 189, and even 0.01 fires
  // when 189 is zero. Rule 309 fires when 970 is entered as zero but not when it is left out. For
  // rule 310, 970 at 300 covers 100 + 100 + 100, and 299 falls short.
  CheckEdges({
      {281, "178 uncheck\n179 check", "178 uncheck", "2201|238|V17    - Mandatory field not present or complete"},
      {282, "181 uncheck\n182 check", "181 uncheck", "2201|238|V17    - Mandatory field not present or complete"},
      {283, "184 uncheck\n185 check", "184 uncheck", "2201|238|V17    - Mandatory field not present or complete"},
      {287, "178 uncheck\n179 check\n180 dollars 5", "180 dollars 5",
       "2201|474|V132   - Check CFC/foreign trust question or income"},
      {288, "181 uncheck\n182 check\n183 dollars 5", "183 dollars 5",
       "2201|476|V134   - Check transferor trust question or income"},
      {289, "184 uncheck\n185 check\n186 dollars 5", "186 dollars 5",
       "2201|579|V309A  - Check FIF/FLP question or income"},
      {290, "184 uncheck\n185 check\n186 dollars 5", "184 uncheck\n185 check",
       "2201|580|V309B  - Check FIF/FLP question or income"},
      {299, "193 uncheck\n194 check", "193 uncheck", "2301|238|V17    - Mandatory field not present or complete"},
      {307, "188 text P\n187 dollars 5", "188 text P\n187 dollars -5",
       "2301|477|V135   - Foreign pension income must be greater than zero"},
      {308, "211 dollars 100\n189 dollars 100", "211 dollars 100\n189 dollars 99",
       "3901|912|V181   - Check net foreign pension or annuity income with an undeducted purchase price"},
      {308, "211 dollars 100\n189 dollars 100", "211 dollars 0.01\n189 dollars zero",
       "3901|912|V181   - Check net foreign pension or annuity income with an undeducted purchase price"},
      {309, "187 dollars 5", "187 dollars 5\n970 dollars zero", "2301|446|V1005A - Assessable foreign income missing"},
      {310, "970 dollars 300\n187 dollars 100\n189 dollars 100\n190 dollars 100",
       "970 dollars 299\n187 dollars 100\n189 dollars 100\n190 dollars 100",
       "2301|447|V1005B - Check Assessable foreign income amount"},
  });
}

}  // namespace

}  // namespace incomepartnershipstoforeignincome_test
