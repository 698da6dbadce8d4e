// The depreciation worksheet's calculations without a page: the input
// rules, the depreciation and balancing adjustments of one asset, and the
// indexation of the cost elements.
#include "program/items/depreciation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"

namespace depreciation::depreciation_test {

namespace {

// An entered zero, which stays apart from a blank 0 but vanishes in whole dollars. An asset
// written down to nothing must close at exactly this amount, while a disposal must close at plain
// 0.
constexpr long double kMarker = 0.0011L;

// An asset held from before the year with both opening values.
TAssetValues Held(long double cost, long double opening) {
  TAssetValues v;
  // The date lies before the year, so ApplyInputRules leaves both openings as given. They start
  // equal; a test that needs them apart sets OpeningCost afterwards.
  v.Acquired = "01/07/1998";
  v.Cost = cost;
  v.OpeningValue = opening;
  v.OpeningCost = opening;
  v.PrimeCost = true;
  return v;
}

struct TRecalcCase {
  const char* name;
  TAssetValues values;
  int days;
  long double primeCost, diminishing, deductible, closingValue, closingCost;
};

// The year runs from 01/07/2000 to 30/06/2001 with both end days counted, so 01/01/2001 gives 181
// days and 5000 x 10% x 181 / 365 = 247.9, rounded to 248. Private use lowers the deduction and
// with it the closing value, 4000 - 300 = 3700, but the closing cost loses the full charge, 4000 -
// 400 = 3600.
TEST(DepreciationRecalculate, DaysHeldAndDeduction) {
  TAssetValues inYear;
  inYear.Acquired = "01/07/2000";
  inYear.Cost = 5000;
  inYear.Rate = 10;
  inYear.PrimeCost = true;
  TAssetValues january = inYear;
  january.Acquired = "01/01/2001";
  TAssetValues later = inYear;
  later.Acquired = "01/08/2001";
  later.OpeningValue = later.OpeningCost = 5000;
  TAssetValues sameDay = inYear;
  sameDay.Acquired = "15/03/2001";
  sameDay.Disposed = "15/03/2001";
  TAssetValues privateUse = Held(4000, 4000);
  privateUse.Rate = 10;
  privateUse.PrivateUse = 25;
  TAssetValues diminishing = Held(8000, 6000);
  // Held ticks prime cost, so the method has to be swapped here. The charge is 20% of the opening
  // 6000, which is 1200, and not 20% of the cost of 8000.
  diminishing.PrimeCost = false;
  diminishing.DiminishingValue = true;
  diminishing.Rate = 20;
  TAssetValues noMethod = Held(4000, 4000);
  noMethod.PrimeCost = false;
  noMethod.Rate = 10;
  TAssetValues wholeRate = Held(2000, 1500);
  // The charge on a cost of 2000 would exceed the 1500 still left, so it stops at 1500 and the
  // closing values become the marker.
  wholeRate.Rate = 99.5L;

  const TRecalcCase rows[] = {
      {"acquired on the first day", inYear, 365, 500, 0, 500, 4500, 4500},
      {"acquired on 01/01/2001", january, 181, 248, 0, 248, 4752, 4752},
      {"acquired after the year", later, 0, 0, 0, 0, 5000, 5000},
      {"disposed of on the day acquired", sameDay, 1, 1, 0, 1, 0, 0},
      {"private use 25 on 400", privateUse, 365, 400, 0, 300, 3700, 3600},
      {"diminishing value on the undeducted cost", diminishing, 365, 0, 1200, 1200, 4800, 4800},
      {"no method", noMethod, 365, 0, 0, 0, kMarker, kMarker},
      {"a rate of 99.5 takes the whole cost, capped", wholeRate, 365, 1500, 0, 1500, kMarker, kMarker},
  };
  for (const TRecalcCase& row : rows) {
    TAssetValues v = row.values;
    // Changes v in place and has to come first: the assets bought in the year have no openings in
    // the table and get them here. Without both openings Recalculate charges nothing.
    ApplyInputRules(v);
    const TAssetResult r = Recalculate(v);
    EXPECT_EQ(r.DaysHeld, row.days) << row.name;
    EXPECT_EQ(r.PrimeCostAmount, row.primeCost) << row.name;
    EXPECT_EQ(r.DiminishingAmount, row.diminishing) << row.name;
    EXPECT_EQ(r.Deductible, row.deductible) << row.name;
    EXPECT_EQ(r.ClosingValue, row.closingValue) << row.name;
    EXPECT_EQ(r.ClosingCost, row.closingCost) << row.name;
  }
}

// The opening becomes 5000 - 200 = 4800, and the 1 entered as opening value is overwritten.
TEST(DepreciationRecalculate, AnAssetBoughtInTheYearOpensAtItsCost) {
  TAssetValues v;
  v.Acquired = "01/07/2000";
  v.Cost = 5000;
  v.Adjustment = 200;
  v.OpeningValue = 1;
  const TInputState state = ApplyInputRules(v);
  EXPECT_TRUE(state.OpeningReadOnly);
  EXPECT_EQ(v.OpeningValue, 4800);
  EXPECT_EQ(v.OpeningCost, 4800);
  EXPECT_EQ(Recalculate(v).Amount, 4800);
  // Held from before the year, or with no date: the user's openings stay.
  for (const char* date : {"30/06/2000", ""}) {
    TAssetValues held = v;
    // 30/06/2000 is the last day before the year. The copy already holds 4800 from the first call,
    // so 7 is put in to show that the rules leave it.
    held.Acquired = date;
    held.OpeningValue = 7;
    EXPECT_FALSE(ApplyInputRules(held).OpeningReadOnly) << date;
    EXPECT_EQ(held.OpeningValue, 7) << date;
  }
}

// A rate of 10 on 5000 would charge 500, but one opening of 0 is enough to stop it. Amount does
// not depend on the openings and still shows the cost.
TEST(DepreciationRecalculate, NothingWithoutBothOpeningValues) {
  TAssetValues v = Held(5000, 5000);
  v.Rate = 10;
  v.OpeningCost = 0;
  const TAssetResult r = Recalculate(v);
  EXPECT_EQ(r.Amount, 5000);
  EXPECT_EQ(r.PrimeCostAmount, 0);
  EXPECT_EQ(r.Deductible, 0);
  EXPECT_EQ(r.ClosingValue, 0);
}

// A life sets the rate and locks it: 100 / life under prime cost (100 / 3 = 33.33, to two
// decimals) and 150 / life under diminishing value (150 / 2 = 75). 150 / 1.4 = 107.1 is held at
// 100. With no life the rate is left to the user. The cost of 300 fills in a life of 1 and so a
// rate of 100.
TEST(DepreciationInputRules, WriteOffLifeAndRate) {
  struct {
    const char* name;
    long double cost, life;
    bool diminishing;
    std::string acquired;
    long double wantLife, wantRate;
    bool rateEnabled, lifeEnabled, newLifeEnabled;
  } const rows[] = {
      {"cost 300, no life or rate: written off", 300, 0, false, "01/01/2001", 1, 100, false, true, true},
      {"cost 301 is not", 301, 0, false, "01/01/2001", 0, 0, true, true, false},
      {"life 2 under diminishing value", 5000, 2, true, "01/01/2001", 2, 75, false, true, true},
      {"life 1.4 under diminishing value is capped", 5000, 1.4L, true, "01/01/2001", 1.4L, 100, false, true, true},
      {"life 3 under prime cost", 5000, 3, false, "01/01/2001", 3, 33.33L, false, true, true},
      {"a typed zero life counts as 1", 5000, kMarker, false, "01/01/2001", kMarker, 100, false, true, true},
      {"acquired on 20/09/1999: no life", 5000, 4, false, "20/09/1999", 0, 0, true, false, false},
      {"acquired on 21/09/1999: the life counts", 5000, 4, false, "21/09/1999", 4, 25, false, true, true},
  };
  for (const auto& row : rows) {
    TAssetValues v;
    v.Acquired = row.acquired;
    v.Cost = row.cost;
    v.EffectiveLife = row.life;
    v.DiminishingValue = row.diminishing;
    v.PrimeCost = !row.diminishing;
    const TInputState state = ApplyInputRules(v);
    EXPECT_EQ(v.EffectiveLife, row.wantLife) << row.name;
    EXPECT_NEAR(static_cast<double>(v.Rate), static_cast<double>(row.wantRate), 1e-9) << row.name;
    EXPECT_EQ(state.RateEnabled, row.rateEnabled) << row.name;
    EXPECT_EQ(state.LifeEnabled, row.lifeEnabled) << row.name;
    EXPECT_EQ(state.NewLifeEnabled, row.newLifeEnabled) << row.name;
  }
}

// By days the charge would be 300 x 30 / 365, about 25. The write-off must ignore the 30 days and
// take the full 300.
TEST(DepreciationInputRules, WrittenOffWholeWhateverTheDays) {
  TAssetValues v;
  v.Acquired = "01/06/2001";
  v.Cost = 300;
  v.PrimeCost = true;
  ApplyInputRules(v);
  const TAssetResult r = Recalculate(v);
  EXPECT_EQ(r.DaysHeld, 30);
  EXPECT_EQ(r.Rate, 100);
  EXPECT_EQ(r.PrimeCostAmount, 300);
  EXPECT_EQ(r.Deductible, 300);
}

TEST(DepreciationInputRules, PrivateUseBlanksTheAdjustment) {
  TAssetValues v = Held(5000, 5000);
  v.AdjustmentDetails = "Trade-in";
  v.AdjustmentDate = "01/09/2000";
  v.Adjustment = 400;
  v.PrivateUse = 10;
  // This call also does the blanking, so the checks below depend on it.
  EXPECT_FALSE(ApplyInputRules(v).AdjustmentEnabled);
  EXPECT_EQ(v.AdjustmentDetails, "");
  EXPECT_EQ(v.AdjustmentDate, "");
  EXPECT_EQ(v.Adjustment, 0);
}

// Balancing adjustments of an asset disposed of in the year. The openings
// with a rate of 0 leave the closing values at the openings.
TEST(DepreciationRecalculate, BalancingAdjustments) {
  // A termination above the value is assessable up to the cost: 12000 is cut to 10000, less 4000
  // gives 6000. The 2000 above the cost is the further amount, counted only when not excluded.
  // Below both values, 5000 - 3000 = 2000 is scaled by (10000 - 6000) / (10000 - 5000) = 0.8 to
  // 1600. When cost and undeducted cost are equal that divisor would be 0, and the deduction
  // expected is 0.
  struct {
    const char* name;
    long double cost, openingValue, openingCost, termination;
    bool notExcluded;
    long double assessable, deductible, further, counted;
    bool offset, furtherDeductible, exclusion;
  } const rows[] = {
      {"above the cost", 10000, 4000, 4000, 12000, false, 6000, 0, 2000, 0, true, false, true},
      {"above the cost, not excluded", 10000, 4000, 4000, 12000, true, 6000, 0, 2000, 2000, true, false, true},
      {"between value and cost", 10000, 4000, 4000, 7000, true, 3000, 0, 0, 0, true, false, false},
      {"below both closing values", 10000, 6000, 5000, 3000, false, 0, 1600, 0, 0, false, true, false},
      {"cost equal to the undeducted cost", 5000, 5000, 5000, 1000, false, 0, 0, 0, 0, false, true, false},
  };
  for (const auto& row : rows) {
    TAssetValues v = Held(row.cost, row.openingValue);
    v.OpeningCost = row.openingCost;
    v.Disposed = "01/03/2001";
    v.Termination = row.termination;
    v.NotExcluded = row.notExcluded;
    v.Excluded = !row.notExcluded;
    const TAssetResult r = Recalculate(v);
    EXPECT_TRUE(r.Disposed) << row.name;
    EXPECT_EQ(r.ClosingValue, 0) << row.name;
    EXPECT_EQ(r.ClosingCost, 0) << row.name;
    EXPECT_EQ(r.Assessable, row.assessable) << row.name;
    EXPECT_EQ(r.DeductibleAdjustment, row.deductible) << row.name;
    EXPECT_EQ(r.FurtherAssessable, row.further) << row.name;
    EXPECT_EQ(r.FurtherCounted, row.counted) << row.name;
    EXPECT_EQ(r.OffsetEnabled, row.offset) << row.name;
    EXPECT_EQ(r.FurtherDeductibleEnabled, row.furtherDeductible) << row.name;
    EXPECT_EQ(r.ExclusionEnabled, row.exclusion) << row.name;
  }
}

// Without a method the closing values come to nothing, so the termination is not set against the
// opening 2000 and the whole 500 is assessable.
TEST(DepreciationRecalculate, NoMethodComparesTheTerminationWithZero) {
  TAssetValues v = Held(3000, 2000);
  v.PrimeCost = false;
  v.Disposed = "01/03/2001";
  v.Termination = 500;
  const TAssetResult r = Recalculate(v);
  EXPECT_EQ(r.Deductible, 0);
  EXPECT_EQ(r.Assessable, 500);
}

// IndexCostElements pads the cells it computes with blanks, so their text is compared trimmed; the
// width has a check of its own.
std::string Cell(const std::string& text) { return Trim(text); }

TEST(DepreciationIndexation, FactorsAndIndexNumbers) {
  const std::string disposed = "15/03/2001";
  TDateTime disposal = EncodeDate(2001, 3, 15);
  // The columns are date, description, amount, excluded amount, CPI, factor and indexed amount.
  // The last three are computed.
  std::vector<TCostRow> rows = {
      CostRow("01/08/1995", 1000),
      {"20/10/1997", "Extension", "500.00", "900", "", "", ""},
      {"31/02/1999", "Unreadable date", "100", "", "", "", ""},
      {"  /  /    ", "No date", "100", "", "x", "", ""},
      {"15/03/2001", "Paid at disposal", "250", "50", "", "", ""},
  };
  // A disposal date earlier than the cost: the factor counts 1.
  std::vector<TCostRow> early = {{"01/01/2001", "", "400", "", "", "", ""}};
  IndexCostElements(rows, disposed);
  IndexCostElements(early, "01/01/1996");

  // The factor is rounded to three decimals before it multiplies the cost; the unrounded one could
  // give another dollar. The check below ensures that this row is not resting on the floor of 1.
  const long double factor = std::round(CpiFactor(disposal, EncodeDate(1995, 8, 1)) * 1000) / 1000;
  ASSERT_GT(factor, 1);
  EXPECT_EQ(rows[0][1], "Cost for depreciation");
  EXPECT_EQ(rows[0][2], "1000.00");
  EXPECT_EQ(Cell(rows[0][4]), FloatToStrF(CpiForDate(EncodeDate(1995, 8, 1)), ffFixed, 18, 2));
  EXPECT_EQ(Cell(rows[0][5]), FloatToStrF(factor, ffFixed, 18, 3));
  EXPECT_EQ(Cell(rows[0][6]), FloatToStrF(std::nearbyint(1000 * factor), ffFixed, 18, 2));
  EXPECT_EQ(rows[0][6].size(), 10u);
  // The excluded amount is at most the amount.
  EXPECT_EQ(Cell(rows[1][6]), "0.00");
  // A date that does not read: CPI 123.4.
  const long double unreadable = std::max(1.0L, std::round(CpiForDate(disposal) / 123.4L * 1000) / 1000);
  EXPECT_EQ(Cell(rows[2][4]), "123.40");
  EXPECT_EQ(Cell(rows[2][5]), FloatToStrF(unreadable, ffFixed, 18, 3));
  // A row without a date is left alone.
  EXPECT_EQ(rows[3][4], "x");
  EXPECT_EQ(rows[3][6], "");
  EXPECT_EQ(Cell(rows[4][5]), "1.000");
  // The excluded 50 comes off before the factor is applied: (250 - 50) x 1.000.
  EXPECT_EQ(Cell(rows[4][6]), "200.00");
  EXPECT_EQ(Cell(early[0][5]), "1.000");
  EXPECT_EQ(Cell(early[0][6]), "400.00");
}

TEST(LowValuePool, CalculatePool) {
  // Some computed cells start with leftovers, which must be overwritten or blanked by class. LCP:
  // 800 - 100 = 700, and a blank percentage becomes 100. LVP: 600 x 50% = 300, with the LCP
  // columns blanked. With no class only the termination is worked out, 300 x 80% = 240, and with
  // no cost nothing is. The 301 at 50% is 150.5 and shows as 150.
  std::vector<TPoolRow> rows = {
      {"Drill", "LCP", "800", "100", "", "", "9", "", "", ""},
      {"Saw", "LVP", "600", "20", "5", "50", "", "7", "", ""},
      {"Bench", "", "400", "30", "40", "80", "50", "60", "300", ""},
      {"Blank cost", "LCP", "", "10", "", "", "", "", "", ""},
      {"Sold", "LCP", "900", "", "", "50", "", "", "301", ""},
  };
  CalculatePool(rows);
  const std::vector<TPoolRow> want = {
      {"Drill", "LCP", "800", "100", "700", "100", "", "700", "", "0"},
      {"Saw", "LVP", "600", "", "", "50", "300", "", "", "0"},
      {"Bench", "", "400", "", "", "80", "", "", "300", "240"},
      {"Blank cost", "LCP", "", "10", "", "", "", "", "", ""},
      {"Sold", "LCP", "900", "", "900", "50", "", "450", "301", "150"},
  };
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (int col = 0; col < 10; ++col) EXPECT_EQ(rows[i][col], want[i][col]) << "row " << i << " column " << col;
}

// The rates are 37.5% on O and 18.75% on E, rounded with halves to even: 8 gives 1.5, so 2, and 24
// gives 4.5, so 4. The closing is what remains after the deduction and H. Below zero it turns into
// an assessable amount: 100.0011 - 38 - 500 = -437.9989, and the closing is the marker.
TEST(LowValuePool, SummarisePool) {
  struct {
    long double o, e, h;
    long double lvp, lcp, deduction, closing, assessable;
  } const rows[] = {
      {600, 700, 0, 225, 131, 356, 944 + kMarker, 0},
      {100, 0, 500, 38, 0, 38, kMarker, 437.9989L},
      {0, 8, 0, 0, 2, 2, 6 + kMarker, 0},
      {0, 24, 0, 0, 4, 4, 20 + kMarker, 0},
  };
  for (const auto& row : rows) {
    const TPoolSummary s = SummarisePool(row.o, row.e, row.h);
    const std::string name = "O " + std::to_string(static_cast<int>(row.o)) + ", E " +
                             std::to_string(static_cast<int>(row.e)) + ", H " + std::to_string(static_cast<int>(row.h));
    EXPECT_EQ(s.OpeningBalance, kMarker) << name;
    EXPECT_EQ(s.TotalLvp, row.o + kMarker) << name;
    EXPECT_EQ(s.LvpDepreciation, row.lvp) << name;
    EXPECT_EQ(s.LcpDepreciation, row.lcp) << name;
    EXPECT_EQ(s.Deduction, row.deduction) << name;
    EXPECT_NEAR(static_cast<double>(s.Closing), static_cast<double>(row.closing), 1e-9) << name;
    EXPECT_NEAR(static_cast<double>(s.Assessable), static_cast<double>(row.assessable), 1e-9) << name;
  }
}

// Kinds 10 to 12 have captions of their own and the rental properties start at 180, so 179 checks
// the edge just below them.
TEST(DepreciationOwners, CaptionsByKind) {
  EXPECT_EQ(KindCaption(10), "Depreciation - Other Work Related Deductions");
  EXPECT_EQ(KindCaption(11), "Depreciation - Business - Primary Production");
  EXPECT_EQ(KindCaption(12), "Depreciation - Business - Non-Primary Production");
  EXPECT_EQ(KindCaption(0), "Depreciation");
  EXPECT_EQ(KindCaption(179), "Depreciation");
  EXPECT_EQ(KindCaption(180), "Depreciation - Rental Property");
  EXPECT_EQ(KindCaption(250), "Depreciation - Rental Property");
  EXPECT_EQ(KindQuestion(0),
            "Do you have any other assets for which you are allowed to claim depreciation deductions?");
  EXPECT_EQ(KindQuestion(200), KindQuestion(0));
}

// The block's pages show an amount in whole dollars, halves to even, with
// thousands separators; an entered zero shows as $0.
TEST(DepreciationOwners, FieldDollarsText) {
  const struct {
    long double value;
    const char* text;
  } cases[] = {{1234567.5L, "$1,234,568"}, {2.5L, "$2"}, {999.49L, "$999"}, {kMarker, "$0"}, {0, "$0"}};
  // The field functions need a store, made here and freed at the end. Only EXPECT is used in
  // between, so a failed row still reaches the freeing.
  NewFieldStore();
  for (const auto& c : cases) {
    SetFieldVal(928, c.value, false);
    EXPECT_EQ(FieldDollarsText(928), c.text) << static_cast<double>(c.value);
  }
  FreeFieldStore();
}

}  // namespace

}  // namespace depreciation::depreciation_test
