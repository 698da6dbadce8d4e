/*
 * Exercises RecalculateTotals on the global field store: a test puts amounts, checks, grid lists
 * or rental worksheets into numbered fields, recalculates, and reads the stored totals back. The
 * store keeps its contents between recalculations, so tests that loop over cases clear it for each
 * one, while others recalculate twice to see a check or a total change back. The last part builds
 * random returns from a fixed seed and demands that a second recalculation leave the store as the
 * first did.
 */
#include "program/engine/recalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/win32/winclock.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/engine/taxestimate.h"
#include "program/engine/tests/estimate_fixture.h"
#include "program/engine/worksheets.h"

namespace recalc_test {

namespace {

class RecalcTest : public EstimateFixture {
 protected:
  void TearDown() override {
    // Cleared before the base class tears down: a hook left set could hold references to the
    // locals of a test that has ended.
    SetFormViewRedrawHook(nullptr);
    EstimateFixture::TearDown();
  }

  // Replaces the list of a grid field. The cells lie flat, row after row with no row marks, so a
  // blank cell must still be passed as an empty string or the later cells shift. Nothing here
  // frees the list once SetFieldLst has it.
  static void Grid(int id, const std::vector<std::string>& cells) {
    ClearField(id);
    TStringList* list = NewStringList();
    for (const std::string& cell : cells) {
      StringListAdd(list, cell);
    }
    SetFieldLst(id, list);
  }
  // Adds a rental property (worksheet kind 4) with its amounts.
  static void AddProperty(std::initializer_list<std::pair<int, long double>> amounts) {
    TWorksheetSet* set = CreateWorksheetSet(4);
    // Instances count from 1, so the first property added gets 1, the number that the rental test
    // removes later.
    const int n = WorksheetInstanceCount(set) + 1;
    // The new records are taken from the current-record area, so amounts of an earlier property
    // must be gone before these are set. The second call, after the insert, keeps them from also
    // standing in the store outside their worksheet.
    ZeroCurrentRecordArea();
    for (const auto& [id, value] : amounts) {
      SetFieldVal(id, value, false);
    }
    InsertAreaRecords(*set, set->size(), n);
    ZeroCurrentRecordArea();
  }
};

TEST_F(RecalcTest, SalaryFromTheListOfPayers) {
  // Name, ABN, gross, allowances, lump sum, tax withheld.
  SetFieldVal(45, 999, false);  // a payer removed since: the labels are filled from the list only
  Grid(404, {"Acme Pty Ltd", "", "52000", "", "", "12000"});
  SetFieldVal(208, 1000, false);
  RecalculateTotals();
  EXPECT_EQ(Raw(42), 52000);
  EXPECT_EQ(Raw(41), 12000);
  EXPECT_TRUE(FieldEmpty(45));
  EXPECT_EQ(Raw(394), 52000);
  EXPECT_EQ(Raw(72), 12000);
  EXPECT_EQ(FieldKind(72), fkCents);
  EXPECT_EQ(Raw(80), 52000);
  EXPECT_EQ(Raw(127), 52000);
  EXPECT_TRUE(FieldEmpty(95));
  // A total that is cleared keeps its number kind, so emptiness and kind are checked separately.
  EXPECT_EQ(FieldKind(95), fkDollars);
  // 52000 gross less the 1000 in field 208.
  EXPECT_EQ(Raw(96), 51000);
  EXPECT_EQ(Raw(378), 1000);
  EXPECT_EQ(Raw(112), static_cast<double>(DerivedZero));
  EXPECT_TRUE(FieldChecked(132));  // salary is no item of the schedule totals
}

TEST_F(RecalcTest, ReturnWithNothingInIt) {
  // Seeded with another value to show that the recalculation writes the identifier over it.
  SetFieldStr(997, "12345678", false);
  RecalculateTotals();
  EXPECT_EQ(GetFieldStr(997), ReturnIdentifier);
  // An empty return does not leave these totals empty: 127 and 96 get the entered-zero marker, 112
  // the derived one. The marker reads as "0" in the field's text.
  EXPECT_EQ(Raw(127), static_cast<double>(EnteredZero));
  EXPECT_EQ(Raw(96), static_cast<double>(EnteredZero));
  EXPECT_EQ(Raw(112), static_cast<double>(DerivedZero));
  EXPECT_EQ(GetFieldText(127), "0");
  // Each id is the first of a pair, with its partner at id + 1. With no amounts the first is
  // checked and the second is not.
  for (int id : {132, 134, 136, 138, 140, 142, 178, 181, 184}) {
    EXPECT_TRUE(FieldChecked(id)) << id;
    EXPECT_FALSE(FieldChecked(id + 1)) << id + 1;
  }
}

TEST_F(RecalcTest, BusinessIncomeAndRuleM) {
  struct Case {
    std::initializer_list<std::pair<int, long double>> inputs;
    int field;
    double value;
  };
  // Small negative totals become the entered-zero marker: 100 - 100.40 = -0.40, 50 - 50.5 = -0.50
  // and 10 - 10.2 = -0.20 all do, while 100 - 101.40 = -1.40 is kept. In the last case 500 less
  // 200 gives 300, although 349 was entered as 0.
  const Case cases[] = {
      {{{285, 100}, {288, -100.40L}}, 299, static_cast<double>(EnteredZero)},  // a total of -0.40
      {{{285, 100}, {288, -101.40L}}, 299, -1.40},
      {{{286, 50}, {594, -50.5L}}, 300, static_cast<double>(EnteredZero)},
      {{{302, 10}, {308, 10.2L}}, 349, static_cast<double>(EnteredZero)},
      {{{285, 500}, {352, 500}}, 163, static_cast<double>(EnteredZero)},  // net nil of a positive 299
      {{{285, 500}, {349, 0}, {302, 200}}, 163, 300},
  };
  // The last case stays in the store for the checks after the loop, which expect its 300 in field
  // 79. A case added at the end would change what they see.
  for (const Case& c : cases) {
    ClearFieldStore();
    for (const auto& [id, value] : c.inputs) {
      SetFieldVal(id, value, false);
    }
    RecalculateTotals();
    EXPECT_NEAR(Raw(c.field), c.value, Cent) << c.field;
  }
  // Business income makes the business schedule required.
  EXPECT_TRUE(FieldChecked(139));
  EXPECT_TRUE(FieldChecked(143));
  EXPECT_NEAR(Raw(79), 300, Cent);
}

TEST_F(RecalcTest, RentalPropertiesSetTheirSchedule) {
  // Income of 10000 less 1000, 2000 and 500 leaves the 6500 expected in field 199 and again in
  // field 80.
  AddProperty({{717, 10000}, {720, 1000}, {728, 2000}, {734, 500}});
  RecalculateTotals();
  EXPECT_EQ(Raw(195), 10000);
  EXPECT_EQ(Raw(196), 2000);
  EXPECT_EQ(Raw(197), 500);
  EXPECT_EQ(Raw(198), 1000);
  EXPECT_EQ(Raw(199), 6500);
  EXPECT_EQ(Raw(80), 6500);
  EXPECT_TRUE(FieldChecked(137));
  EXPECT_FALSE(FieldChecked(136));

  // The last property removed.
  TWorksheetSet* set = WorksheetSet(4);
  // Removing the only instance must turn the pair 136/137 back and empty the totals, not leave the
  // figures of the run before.
  RemoveInstanceRecords(*set, 1, true);
  RecalculateTotals();
  EXPECT_TRUE(FieldChecked(136));
  EXPECT_FALSE(FieldChecked(137));
  EXPECT_TRUE(FieldEmpty(199));
}

TEST_F(RecalcTest, OtherIncomeNeedsAttachments) {
  Grid(447, {"Arrears", "300", "20", ""});
  Grid(448, {"Prize", "200", ""});
  RecalculateTotals();
  // 300 from the first grid plus 200 from the second; the 20 in the first grid's next cell is not
  // part of it.
  EXPECT_EQ(Raw(203), 500);
  EXPECT_EQ(GetFieldStr(202), "See Attachments");
  EXPECT_TRUE(FieldChecked(135));
  EXPECT_FALSE(FieldChecked(134));
}

TEST_F(RecalcTest, SpouseOffsetCodeAndAmounts) {
  struct Case {
    std::initializer_list<std::pair<int, long double>> inputs;
    const char* code;
    double amount97;
    double offsets;
  };
  // Field 819 alone gives 1365 and no code. Adding 818 with 100 in field 472 gives 270 more, 1635
  // in all, under code "C"; without 819 the same 270 stands alone under "H". The 700 of field 470
  // goes to field 97 and not into the offsets.
  const Case cases[] = {
      {{{819, 1}}, "", 0, 1365},  // spouse only
      {{{819, 1}, {818, 1}, {472, 100}, {470, 700}}, "C", 700, 1365 + 270},
      {{{818, 1}, {472, 100}, {470, 700}}, "H", 700, 270},  // child-housekeeper only
      {{{817, 1}, {476, 100}}, "H", 0, 374},                // housekeeper only
      {{}, "", 0, 0},
  };
  for (const Case& c : cases) {
    ClearFieldStore();
    for (const auto& [id, value] : c.inputs) {
      SetFieldVal(id, value, false);
    }
    RecalculateTotals();
    EXPECT_EQ(GetFieldStr(100), c.code);
    EXPECT_NEAR(Raw(97), c.amount97, Cent);
    EXPECT_NEAR(Raw(99), c.offsets, Cent);
    // With no offsets the total holds the derived-zero marker, so the expected value cannot simply
    // be 0.
    EXPECT_NEAR(Raw(112), c.offsets == 0 ? static_cast<double>(DerivedZero) : c.offsets, Cent);
  }
}

TEST_F(RecalcTest, OffsetCodesAndHealthInsurance) {
  SetFieldVal(42, 20000, false);
  SetFieldVal(460, 1000, false);  // superannuation contributions: offset 100
  SetFieldVal(502, 100, false);
  SetFieldVal(506, 150, false);
  SetFieldVal(531, 100, false);
  SetFieldVal(520, 65, false);
  RecalculateTotals();
  EXPECT_EQ(Raw(484), 100);
  EXPECT_EQ(Raw(109), 100);
  EXPECT_EQ(GetFieldStr(110), "S");
  EXPECT_EQ(Raw(223), 250);
  EXPECT_EQ(GetFieldStr(224), "I");
  // 100 + 65 from fields 531 and 520. This sum stays out of field 112, which is the 100 of field
  // 109 plus the 250 of field 111.
  EXPECT_EQ(Raw(114), 165);
  EXPECT_EQ(Raw(111), 250);
  EXPECT_EQ(Raw(112), 350);
}

TEST_F(RecalcTest, OffsetTotalsSetTheirCheckOnTheFirstRun) {
  // Item totals that only step 47 stores decide the pair 132/133 in the
  // same run, so a second run agrees with the first.
  SetFieldVal(216, 300, false);
  RecalculateTotals();
  EXPECT_TRUE(FieldChecked(133));
  EXPECT_EQ(Raw(94), 300);
  EXPECT_EQ(Raw(98), 300);
  // The store is not cleared here, so this shows the check moving back from 133 to 132 when the
  // amount goes.
  SetFieldVal(216, 0, false);
  RecalculateTotals();
  EXPECT_TRUE(FieldChecked(132));
}

TEST_F(RecalcTest, SurchargeDaysUseThisRunsTaxableIncome) {
  SetFieldChecked(2);
  SetFieldChecked(860);
  // The test never sets field 96 itself: a step that read the taxable income before this run
  // stored it would not find the 60000.
  Grid(404, {"Acme", "", "60000", "", "", "15000"});
  RecalculateTotals();
  EXPECT_EQ(Raw(96), 60000);
  // The whole year of 365 days counts, so the days not liable in field 117 come to the
  // entered-zero marker. The surcharge of 600 below is one hundredth of the 60000.
  EXPECT_EQ(Raw(812), 365);
  EXPECT_EQ(Raw(117), static_cast<double>(EnteredZero));
  // The estimate that ran agrees with the final totals: a surcharge of 600.
  EXPECT_NEAR(Raw(666), 600, Cent);
  EXPECT_NEAR(Raw(665), 15000, Cent);
}

TEST_F(RecalcTest, RedrawHookRunsLast) {
  int calls = 0;
  double seen = 0;
  // Reading field 112 inside the hook proves the order: the marker is there only if the totals
  // were stored before the call. The lambda refers to locals, so it is unset again below.
  SetFormViewRedrawHook([&] {
    ++calls;
    seen = Raw(112);
  });
  RecalculateTotals();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, static_cast<double>(DerivedZero));
  SetFormViewRedrawHook(nullptr);
  RecalculateTotals();
  EXPECT_EQ(calls, 1);
}

// --- Generated returns ---------------------------------------------------------------------------

void GenerateReturn(std::mt19937& rng) {
  // True for about the given percentage of calls. Every call takes one number from the generator,
  // so adding or moving a call changes all the returns generated after it.
  auto chance = [&rng](int percent) { return static_cast<int>(rng() % 100) < percent; };
  auto amount = [&rng](double low, double high) {
    std::uniform_real_distribution<double> d(low, high);
    // Rounds to whole cents: 12.346 becomes 1234.6, then 1235, then 12.35.
    return std::round(static_cast<long double>(d(rng)) * 100) / 100;
  };
  // Does the work of RecalcTest::Grid, which is protected and so out of reach of this free
  // function.
  auto grid = [](int id, const std::vector<std::string>& cells) {
    ClearField(id);
    TStringList* list = NewStringList();
    for (const std::string& cell : cells) {
      StringListAdd(list, cell);
    }
    SetFieldLst(id, list);
  };
  ClearFieldStore();
  if (chance(85)) {
    SetFieldChecked(2);
  }
  SetFieldChecked(chance(50) ? 4 : 5);
  static const char* const births[] = {"", "01/07/1983", "01/01/1960", "12/12/1930", "01/01/1936"};
  SetFieldStr(27, births[rng() % std::size(births)], false);

  std::vector<std::string> payers;
  // Zero to seven payers. With none, field 404 is left unset instead of getting an empty list.
  const int rows = static_cast<int>(rng() % 8);
  for (int r = 0; r < rows; ++r) {
    // A braced list is evaluated from left to right, so the random numbers always go to the same
    // cells.
    payers.insert(payers.end(),
                  {"Payer " + std::to_string(r), "", std::to_string(rng() % 60000), std::to_string(rng() % 500),
                   std::to_string(rng() % 3000), std::to_string(rng() % 15000)});
  }
  if (!payers.empty()) {
    grid(404, payers);
  }
  if (chance(20)) {
    grid(408, {"Allowance", std::to_string(rng() % 5000), std::to_string(rng() % 800), "0", "", "", "", "", "", "2"});
  }
  if (chance(15)) {
    grid(462, {"Subscriptions", std::to_string(rng() % 900)});
  }
  if (chance(15)) {
    grid(447, {"Arrears", std::to_string(rng() % 2000), std::to_string(rng() % 300), ""});
  }
  if (chance(10)) {
    grid(972, {"01/07/2000", chance(50) ? "31/12/2000" : "30/06/2001", "", "", "", ""});
  }

  // Some of these fields are also stored by the recalculation, such as 195 from the properties and
  // 203 from the grids. A return may therefore start with a stale total, which must not make the
  // second run differ from the first.
  static const int amounts[] = {146, 147, 151, 152, 820, 822, 419, 421, 896, 898, 131, 157, 261, 284, 285, 286, 288,
                                289, 593, 291, 293, 497, 952, 302, 303, 305, 306, 308, 315, 316, 339, 352, 355, 361,
                                374, 383, 391, 180, 183, 186, 187, 189, 190, 195, 590, 591, 203, 167, 174, 200, 210,
                                211, 214, 216, 217, 208, 209, 219, 221, 222, 887, 955, 502, 504, 506, 531, 532, 519,
                                520, 876, 879, 522, 460, 464, 470, 472, 476, 488, 489, 490, 424, 483, 106, 107, 270,
                                126, 191, 65,  67,  226, 74,  77,  78,  388, 206, 544, 118, 230, 338, 805};
  for (int id : amounts) {
    if (chance(12)) {
      // About one field in eight is set, and about one in 25 of those gets the entered-zero marker
      // instead of an amount.
      SetFieldVal(id, chance(4) ? EnteredZero : amount(-2000, 60000), false);
    }
  }
  for (int id : {819, 818, 817}) {
    if (chance(20)) {
      SetFieldVal(id, 1, false);
    }
  }
  for (int id : {888, 889, 890, 471, 475, 266, 276, 3, 463, 172, 585}) {
    if (chance(10)) {
      SetFieldChecked(id);
    }
  }
  if (chance(40)) {
    SetFieldChecked(860);
  }
  if (chance(15)) {
    SetFieldStr(268, "01/01/2001", false);
    SetFieldStr(269, "30/06/2001", false);
  }
  if (chance(20)) {
    SetFieldStr(262, "Citizen", false);
  }
  if (chance(10)) {
    SetFieldStr(103, "A", false);
  }
  if (chance(10)) {
    SetFieldStr(68, "P", false);
  }
  if (chance(10)) {
    SetFieldStr(201, "C", false);
  }
  if (chance(10)) {
    SetFieldStr(122, " ", false);
  }
}

TEST_F(RecalcTest, GeneratedReturnsRecalculateToTheSameStore) {
  // The fixed seed repeats the same sequence on every run, so the return number in a failure
  // message can be found again.
  std::mt19937 rng(20010701);
  for (int i = 0; i < 300; ++i) {
    GenerateReturn(rng);
    RecalculateTotals();
    const std::vector<std::string> first = StoreImage();
    RecalculateTotals();
    const std::vector<std::string> second = StoreImage();
    for (int id = 1; id <= FieldCount; ++id) {
      // Images are indexed from 0 and fields from 1. The assertion stops at the first field that
      // differs.
      ASSERT_EQ(first[id - 1], second[id - 1]) << "return " << i << " field " << id;
    }
    for (int id = 1; id <= FieldCount; ++id) {
      const TFieldKind kind = FieldKind(id);
      // Equal images do not rule out an infinity or a NaN that both runs produced, so the numbers
      // are checked as well. Fields of other kinds hold no number to test.
      if (kind == fkInteger || kind == fkDollars || kind == fkCents) {
        ASSERT_TRUE(std::isfinite(Raw(id))) << "return " << i << " field " << id;
      }
    }
  }
}

}  // namespace

}  // namespace recalc_test
