// The calculation worksheet worked out without a window, from an asset
// worksheet placed in the current-record area: gains by method, barred
// methods, index factors, cost bases and adjustments, part disposals, the
// main residence share, the messages, both grids and the fields the
// calculation writes itself.
#include "program/capitalgains/cgtworksheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/classes.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/engine/worksheets.h"

namespace cgtworksheet_test {

namespace {

using TRow = std::vector<std::string>;

// Builds the eight cells of one element in the order field 737 holds them. The incurred date fills
// two cells, the text is "Element " plus the code, and `excluded` is the part of the amount kept
// out of the reduced cost base; it stays blank when not given.
TRow Element(const char* code, const char* incurred, const char* amount, const char* excluded = "") {
  return {code, incurred, incurred, std::string("Element ") + code, amount, excluded, "", "note"};
}

// An asset worksheet as the earlier Sections leave it in the area.
struct TAsset {
  // The defaults describe an asset with nothing entered. Place leaves a field unset when its
  // member keeps the "not entered" value, so a row names just what matters to its case.
  const char* Code = "SN";
  const char* Acquired = "";
  const char* EventDate = "";
  long double Proceeds = -1;  // below 0: not entered
  std::vector<TRow> Elements{};
  std::vector<int> Checked{};  // check fields answered Yes
  long double Percentage = 0;
  // Both day counts are stored only when TotalDays is not 0; DaysNotExempt by itself has no
  // effect.
  long double DaysNotExempt = 0, TotalDays = 0;
};

// Gives each test a field store of its own. Place writes an asset into the current-record area and
// CalculateCgtWorksheet reads it from there, so the area is the only link between a test's input
// and the result.
class CgtWorksheetCalc : public ::testing::Test {
 protected:
  void SetUp() override { NewFieldStore(); }
  void TearDown() override { FreeFieldStore(); }

  static void Place(const TAsset& a) {
    // Emptying the area first lets a test place several assets in turn without fields of the
    // earlier one showing through.
    ZeroCurrentRecordArea();
    SetFieldStr(710, "BHP", false);
    SetFieldStr(714, a.Code, false);
    SetFieldStr(726, a.Acquired, false);
    SetFieldStr(739, a.EventDate, false);
    // An entered zero must still reach the field, so the test is for 0 or more; only a negative
    // amount leaves 742 empty, which the calculation treats differently from proceeds of nothing.
    if (a.Proceeds >= 0) SetFieldVal(742, a.Proceeds, false);
    if (a.Percentage != 0) SetFieldVal(743, a.Percentage, false);
    if (a.TotalDays != 0) {
      SetFieldVal(744, a.DaysNotExempt, false);
      SetFieldVal(745, a.TotalDays, false);
    }
    for (int field : a.Checked) SetFieldChecked(field);
    if (!a.Elements.empty()) {
      // The list is flat: the cells of all elements follow one another, eight to a row, with no
      // separator. A row with a cell too few would shift every element after it.
      TStringList* list = NewStringList();
      for (const TRow& row : a.Elements)
        for (const std::string& cell : row) StringListAdd(list, cell);
      SetFieldLst(737, list);
    }
  }
  // Places the asset afresh before calculating. A test that sets further fields by hand must call
  // Place and CalculateCgtWorksheet itself, since this would wipe them.
  static TCgtWorksheet Calculate(const TAsset& a) {
    Place(a);
    return CalculateCgtWorksheet();
  }
};

// The worked shares sale: bought 15/11/1990, sold 10/03/2001.
TAsset Shares() {
  // Indexed, the elements come to 11640 + 232.80 = 11872.80, rounded to 11873, so the gain is
  // 25000 - 11873 = 13127. Without indexation the cost is 10200 and the gain 14800.
  return {.Acquired = "15/11/1990",
          .EventDate = "10/03/2001",
          .Proceeds = 25000,
          .Elements = {Element("1", "15/11/1990", "10000"), Element("2A", "15/11/1990", "200")},
          .Checked = {721}};
}

// Each row gives the expected result of all four methods, where -1 means closed and 0 means open
// with nothing to show. For the 1986 element the factor 1.590 makes the cost base 15900, leaving
// 17000 - 15900 = 1100 indexed against 7000 with the discount method. The two rows bought on
// 01/03/2000 fix the boundary of the one-year holding: 28/02/2001 opens the other method,
// 01/03/2001 the discount.
TEST_F(CgtWorksheetCalc, GainsByMethod) {
  const struct {
    const char* name;
    TAsset asset;
    long double indexed, discount, other, loss;  // -1: closed
  } rows[] = {
      {"shares of 1990: indexation frozen at September 1999", Shares(), 13127, 14800, -1, -1},
      {"an element of the September quarter 1986",
       {.Acquired = "15/08/1986",
        .EventDate = "15/03/2001",
        .Proceeds = 17000,
        .Elements = {Element("1", "15/08/1986", "10000")}},
       1100,
       7000,
       -1,
       -1},
      {"bought after 21/09/1999: indexation barred",
       {.Acquired = "01/10/1999",
        .EventDate = "15/10/2000",
        .Proceeds = 8000,
        .Elements = {Element("1", "01/10/1999", "5000")}},
       -1,
       3000,
       -1,
       -1},
      {"one day short of a year: the other method",
       {.Acquired = "01/03/2000",
        .EventDate = "28/02/2001",
        .Proceeds = 6000,
        .Elements = {Element("1", "01/03/2000", "5000")}},
       -1,
       -1,
       1000,
       -1},
      {"on the first anniversary: held a year",
       {.Acquired = "01/03/2000",
        .EventDate = "01/03/2001",
        .Proceeds = 6000,
        .Elements = {Element("1", "01/03/2000", "5000")}},
       -1,
       1000,
       -1,
       -1},
      {"an event of 21/09/1999 answered after 11.45am bars the discount",
       {.Acquired = "01/01/1995",
        .EventDate = "21/09/1999",
        .Proceeds = 6000,
        .Elements = {Element("1", "01/01/1995", "5000")},
        .Checked = {741}},
       620,
       -1,
       -1,
       -1},
      {"proceeds entered as 0: the loss is the reduced cost base",
       {.Acquired = "01/01/1995",
        .EventDate = "01/03/2001",
        .Proceeds = EnteredZero,
        .Elements = {Element("1", "01/01/1995", "5000")}},
       0,
       0,
       -1,
       5000},
      {"no event date: everything closed",
       {.Acquired = "01/01/1995", .Proceeds = 6000, .Elements = {Element("1", "01/01/1995", "5000")}},
       -1,
       -1,
       -1,
       -1},
      {"a personal use asset with a loss shows 0",
       {.Code = "P",
        .Acquired = "01/01/1995",
        .EventDate = "01/03/2001",
        .Proceeds = 3000,
        .Elements = {Element("1", "01/01/1995", "5000")}},
       0,
       0,
       -1,
       0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const TCgtWorksheet w = Calculate(r.asset);
    // The pairs point into `w`, so it has to stay alive for the whole inner loop. Their order
    // matches the trace number: 0 indexed, 1 discount, 2 other, 3 loss.
    const std::pair<const TCgtMethod*, long double> methods[] = {
        {&w.Indexed, r.indexed}, {&w.Discount, r.discount}, {&w.Other, r.other}, {&w.Loss, r.loss}};
    int i = 0;
    for (const auto& [method, expected] : methods) {
      SCOPED_TRACE(i++);
      EXPECT_EQ(method->Closed, expected < 0);
      // A gain below 1 shows as an entered zero.
      EXPECT_NEAR(method->Gain, expected < 0 ? 0 : expected, 0.002L);
      // A closed method must carry no figures at all, not merely a zero gain.
      if (method->Closed) {
        EXPECT_EQ(method->Proceeds + method->CostBase, 0);
      }
    }
  }
}

TEST_F(CgtWorksheetCalc, GridOfTheWorkedShares) {
  const TCgtWorksheet w = Calculate(Shares());
  ASSERT_EQ(w.CalcRows.size(), 2u);
  const TRow& first = w.CalcRows[0];
  EXPECT_EQ(first[kCalcDateCol], "15/11/1990");
  EXPECT_EQ(first[kCalcTextCol], "Element 1");
  // Grid amounts are padded on the left to ten characters, and the comparison includes the
  // padding. The register's amounts, further down, have none.
  EXPECT_EQ(first[kCalcNetCol], "  10000.00");
  EXPECT_EQ(first[kCalcElementCpiCol], "    106.00");
  EXPECT_EQ(first[kCalcEventCpiCol], "    123.40");
  EXPECT_EQ(first[kCalcFactorCol], "     1.164");
  EXPECT_EQ(first[kCalcCostBaseCol], "  11640.00");
  EXPECT_EQ(first[kCalcReducedCol], "  10000.00");
  EXPECT_EQ(w.CalcRows[1][kCalcCostBaseCol], "    232.80");
  EXPECT_NEAR(w.ColumnTotals[0], 10200, 1e-9);
  // The column totals keep their cents, while the cost bases below are rounded to whole dollars:
  // 11872.80 becomes 11873. The totals therefore need a tolerance and the cost bases compare
  // exactly.
  EXPECT_NEAR(w.ColumnTotals[1], 11872.80L, 1e-9);
  EXPECT_NEAR(w.ColumnTotals[2], 10200, 1e-9);
  // The three places of these arrays are the cost base without indexation, the indexed one and the
  // reduced one, in that order.
  EXPECT_EQ(w.CostBases, (std::array<long double, 3>{10200, 11873, 10200}));
  EXPECT_EQ(w.AdjustedCostBases, (std::array<long double, 3>{10200, 11873, 10200}));
  // With no adjustment entered, each place holds the entered zero and not a plain 0.
  EXPECT_EQ(w.NonAssessableAdjustments, (std::array<long double, 3>{EnteredZero, EnteredZero, EnteredZero}));
  EXPECT_EQ(w.BaseDateText, "15/11/1990");
  EXPECT_EQ(w.EventDateText, "10/03/2001");
  EXPECT_EQ(w.ActiveIndex, 1);
  EXPECT_EQ(w.TypeIndex, 0);
  EXPECT_TRUE(w.HasProceeds);
  EXPECT_EQ(w.Message1, "");
  // Indexation and discount are both open for this asset, so the user is asked to choose between
  // them.
  EXPECT_EQ(w.Message2, CgtChooseMethodMessage);

  // The register: the elements and the event, deferral "N" for a No.
  ASSERT_EQ(w.RegisterRows.size(), 3u);
  EXPECT_EQ(w.RegisterRows[0],
            (TRow{"", "15/11/1990", "15/11/1990", "Element 1", "1", "", "10000.00", "", "", "", "note"}));
  // The event comes after the elements. It fills the first column, which stays blank for an
  // element, and carries the proceeds as its amount.
  EXPECT_EQ(w.RegisterRows[2],
            (TRow{"10/03/2001", "10/03/2001", "", "Capital proceeds", "O", "O", "25000.00", "", "", "N", ""}));
}

// Factors: the ratio of the index numbers, at least 1, cut to 3 decimals; 1
// for a quarter without an index number.
TEST_F(CgtWorksheetCalc, IndexFactors) {
  const struct {
    const char* incurred;
    const char* factor;
  } rows[] = {
      {"15/08/1986", "     1.590"},  // 123.4 / 77.6 = 1.5902
      {"15/11/1990", "     1.164"},  // 123.4 / 106.0
      {"15/08/1999", "     1.000"},  // September quarter 1999: frozen
      {"15/02/1985", "     1.000"},  // a quarter without an index number
      {"not a date", "     1.000"},  // the event's own index number
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.incurred);
    // No acquisition date: every element counts.
    TAsset a = Shares();
    a.Acquired = "";
    a.Elements = {Element("1", r.incurred, "1000")};
    const TCgtWorksheet w = Calculate(a);
    // A date that gives no index number must still produce a row, with a factor of 1, rather than
    // drop the element.
    ASSERT_EQ(w.CalcRows.size(), 1u);
    EXPECT_EQ(w.CalcRows[0][kCalcFactorCol], r.factor);
  }
}

// Codes 6C, 3B and 6R adjust the cost bases as a whole instead of adding grid rows, while 3A adds
// a row that is never indexed.
TEST_F(CgtWorksheetCalc, AdjustmentsAndElementsLeftOut) {
  TAsset a = Shares();
  a.Elements = {Element("1", "15/11/1990", "10000"),      Element("6C", "15/11/1990", "-500"),
                Element("3B", "15/11/1990", "300", "20"), Element("6R", "15/11/1990", "200", "50"),
                Element("3A", "15/11/1990", "400"),       Element("1", "01/01/1990", "999")};
  TCgtWorksheet w = Calculate(a);
  // The -500 of 6C goes to the first two cost bases. The reduced one takes 3B and 6R less their
  // excluded parts: (300 - 20) + (200 - 50) = 430.
  EXPECT_EQ(w.BalancingAdjustments, (std::array<long double, 3>{-500, -500, 430}));
  // 3A is a row without an index; the element incurred before the asset was
  // acquired is left out; the adjustments have no row.
  ASSERT_EQ(w.CalcRows.size(), 2u);
  EXPECT_EQ(w.CalcRows[1][kCalcTextCol], "Element 3A");
  EXPECT_EQ(w.CalcRows[1][kCalcCostBaseCol], "    400.00");
  EXPECT_EQ(w.CalcRows[1][kCalcFactorCol], "");
  EXPECT_EQ(w.CalcRows[1][kCalcReducedCol], "");
  // Without indexation 10000 + 400 - 500 = 9900; indexed 11640 + 400 - 500 = 11540; reduced 10000
  // + 430 = 10430, as 3A does not count there.
  EXPECT_EQ(w.CostBases, (std::array<long double, 3>{9900, 11540, 10430}));
  // Every code reaches the register, its adjustment columns by code.
  ASSERT_EQ(w.RegisterRows.size(), 6u);
  EXPECT_EQ(w.RegisterRows[2][kRegCostBaseAdjCol], "");
  EXPECT_EQ(w.RegisterRows[2][kRegReducedAdjCol], "20.00");
  EXPECT_EQ(w.RegisterRows[3][kRegCostBaseAdjCol], "");
  EXPECT_EQ(w.RegisterRows[3][kRegReducedAdjCol], "50.00");

  // On a personal use asset or a collectable 3A is left out of the grid.
  for (const char* code : {"P", "A"}) {
    a.Code = code;
    w = Calculate(a);
    // Only the grid drops 3A; the register still lists all six elements.
    EXPECT_EQ(w.CalcRows.size(), 1u) << code;
    EXPECT_EQ(w.RegisterRows.size(), 6u) << code;
  }
}

// The percentage applies to the 1000 spent at acquisition, but the 100 incurred on the day of the
// event belongs wholly to the part disposed of. That gives a cost base of 400 + 100 = 500 and a
// gain of 2000 - 500 = 1500.
TEST_F(CgtWorksheetCalc, PartDisposalAndMainResidence) {
  TAsset a{.Acquired = "01/01/1995",
           .EventDate = "01/03/2001",
           .Proceeds = 2000,
           .Elements = {Element("1", "01/01/1995", "1000"), Element("2B", "01/03/2001", "100")},
           .Percentage = 40};
  TCgtWorksheet w = Calculate(a);
  EXPECT_TRUE(w.PartDisposal);
  // The adjusted cost base is still that of the whole asset; the split shows only in the method's
  // cost base and the amount carried forward.
  EXPECT_EQ(w.AdjustedCostBases[0], 1100);
  EXPECT_EQ(w.Discount.CostBase, 500);  // Round(40 x 1000 / 100 + 100)
  EXPECT_EQ(w.Discount.Gain, 1500);
  EXPECT_EQ(w.CarriedForward[0], 600);  // Round(60 x 1000 / 100)
  EXPECT_TRUE(w.Loss.Closed);           // a gain: no loss
  // At 100 per cent the whole asset goes, so it is not a part disposal and nothing is carried
  // forward.
  a.Percentage = 100;
  w = Calculate(a);
  EXPECT_FALSE(w.PartDisposal);
  EXPECT_EQ(w.Discount.CostBase, 1100);
  EXPECT_EQ(w.CarriedForward, (std::array<long double, 3>{}));

  const TAsset home{.Code = "RN",
                    .Acquired = "01/01/1995",
                    .EventDate = "01/03/2001",
                    .Proceeds = 15000,
                    .Elements = {Element("1", "01/01/1995", "5000")},
                    .DaysNotExempt = 100,
                    .TotalDays = 400};
  w = Calculate(home);
  // The gain of 15000 - 5000 = 10000 is cut to the share of days not exempt: 10000 x 100 / 400 =
  // 2500.
  EXPECT_EQ(w.Discount.Gain, 2500);
  EXPECT_EQ(w.DaysNotExempt, 100);
  EXPECT_EQ(w.TotalDays, 400);
}

// Section 2's cost bases, and the ones the payments worksheet adjusted,
// open the grid; a later element counts only after the adjustment.
TEST_F(CgtWorksheetCalc, OpeningCostBases) {
  TAsset a{.Acquired = "01/01/1995", .EventDate = "01/03/2001", .Proceeds = 9000};
  Place(a);
  SetFieldStr(729, "01/01/1994", false);  // before the acquisition: the acquisition date
  // Fields 734, 735 and 736 hold the indexed, the non-indexed and the reduced amount. Three
  // different values show that each gets its own row and reaches its own cost base.
  SetFieldVal(734, 5000, false);
  SetFieldVal(735, 4000, false);
  SetFieldVal(736, 3000, false);
  TCgtWorksheet w = CalculateCgtWorksheet();
  ASSERT_EQ(w.CalcRows.size(), 3u);
  // The factor is rounded to three decimals before it is used: 123.4 / 114.7 = 1.0759 becomes
  // 1.076, and 5000 x 1.076 = 5380.
  EXPECT_EQ(w.CalcRows[0], (TRow{"01/01/1995", "Cost base - indexed", "   5000.00", "", "", "   5000.00", "    114.70",
                                 "    123.40", "     1.076", "   5380.00", "", ""}));
  EXPECT_EQ(w.CalcRows[1][kCalcNetCol], "   4000.00");
  EXPECT_EQ(w.CalcRows[2][kCalcReducedCol], "   3000.00");
  EXPECT_EQ(w.CostBases, (std::array<long double, 3>{4000, 5380, 3000}));
  EXPECT_EQ(w.RegisterRows[0][kRegElementCol], "1A");
  EXPECT_EQ(w.RegisterRows[1][kRegTextCol], "Cost base - discount/non-indexed");
  EXPECT_FALSE(w.IndexationBarred);
  // Section 2 without its non-indexed amount bars the discount.
  ClearField(735);
  w = CalculateCgtWorksheet();
  EXPECT_TRUE(w.DiscountBarred);

  Place(a);
  TStringList* elements = NewStringList();
  for (const TRow& row : {Element("1", "01/01/1995", "10000"), Element("2", "01/06/2000", "300")})
    for (const std::string& cell : row) StringListAdd(elements, cell);
  SetFieldLst(737, elements);
  // The adjustment of 01/03/1999 falls between the two elements. Element 1 of 1995 is already
  // within the adjusted amounts and gets no row; element 2 of 2000 is added to them.
  SetFieldStr(1151, "01/03/1999", false);
  SetFieldVal(1152, 6000, false);
  SetFieldVal(1153, 6620, false);
  SetFieldVal(1154, 6000, false);
  w = CalculateCgtWorksheet();
  ASSERT_EQ(w.CalcRows.size(), 4u);
  EXPECT_EQ(w.CalcRows[0][kCalcTextCol], "Adjusted cost base - indexed");
  EXPECT_EQ(w.CalcRows[0][kCalcDateCol], "01/03/1999");
  EXPECT_EQ(w.CalcRows[3][kCalcTextCol], "Element 2");
  EXPECT_EQ(w.RegisterRows[2][kRegTextCol], "Adjusted Reduced cost base");
  // Each cost base is the adjusted amount plus 300: 6000 + 300 = 6300 twice, and 6620 indexed to
  // about 6706, plus 300, rounded to 7006.
  EXPECT_EQ(w.CostBases, (std::array<long double, 3>{6300, 7006, 6300}));
}

TEST_F(CgtWorksheetCalc, Messages) {
  // Held a day short of a year, this asset gives a gain of 1000 by the other method alone, so no
  // row built on it asks for a choice of method.
  const TAsset shortHold{.Acquired = "01/03/2000",
                         .EventDate = "28/02/2001",
                         .Proceeds = 6000,
                         .Elements = {Element("1", "01/03/2000", "5000")}};
  // Works on a copy, so the shared asset is unchanged for the next row. It replaces the checked
  // fields and the code outright, and the code falls back to "SN" when left out.
  auto with = [](TAsset a, std::vector<int> checked, const char* code = "SN") {
    a.Checked = std::move(checked);
    a.Code = code;
    return a;
  };
  const TAsset noGain{.Acquired = "01/01/1995",
                      .EventDate = "01/03/2001",
                      .Proceeds = 5000,
                      .Elements = {Element("1", "01/01/1995", "5000")}};
  // Fields 720 and 723 together lead to the deferral message, 720 and 722 to the disregarded one.
  // The loss row has code "SA" as well, yet shows the deferral message and not the concession one.
  const struct {
    const char* name;
    TAsset asset;
    const char* first;
    const char* second;
  } rows[] = {
      {"no gain or loss", noGain, CgtNoResultMessage, ""},
      {"an other-method gain, roll-over by choice", with(shortHold, {720, 723}), CgtDeferralMessage, ""},
      {"automatic roll-over", with(shortHold, {720, 722}), CgtDisregardedMessage, ""},
      {"active asset with the exemption", with(shortHold, {746}, "SA"), CgtExemptMessage, ""},
      {"active asset", with(shortHold, {}, "SA"), CgtConcessionMessage, ""},
      {"a loss alone, roll-over by choice",
       with({.Acquired = "01/01/1995",
             .EventDate = "01/03/2001",
             .Proceeds = 3000,
             .Elements = {Element("1", "01/01/1995", "5000")}},
            {720, 723}, "SA"),
       CgtDeferralMessage, ""},
      {"both methods in the income year", Shares(), "", CgtChooseMethodMessage},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const TCgtWorksheet w = Calculate(r.asset);
    EXPECT_EQ(w.Message1, r.first);
    EXPECT_EQ(w.Message2, r.second);
  }
}

// The mends: the event date read without proceeds, and no proceeds mark.
TEST_F(CgtWorksheetCalc, EventDateWithoutProceeds) {
  TAsset a = Shares();
  a.EventDate = "15/03/2001";
  // A negative amount keeps Place from writing 742 at all. The event date alone must still give
  // the index number and the one-year test.
  a.Proceeds = -1;
  const TCgtWorksheet w = Calculate(a);
  EXPECT_EQ(w.EventDateText, "15/03/2001");
  EXPECT_EQ(w.EventCpi, 123.4L);
  EXPECT_FALSE(w.HasProceeds);
  EXPECT_TRUE(w.HeldForYear);
  EXPECT_EQ(w.CapitalProceeds, 0);
  EXPECT_EQ(w.RegisterRows.size(), 2u);  // no event row
}

TEST_F(CgtWorksheetCalc, FieldsTheCalculationWrites) {
  Place(Shares());
  // The shares have no first message, so the old text must be gone after storing; otherwise a
  // message of an earlier calculation would stay on show.
  SetFieldStr(1142, "stale", false);  // a short text: made a long text
  StoreCgtWorksheetFields(CalculateCgtWorksheet());
  // The stored total is the unrounded one, with its cents.
  EXPECT_NEAR(GetFieldVal(1107, false), 11872.80L, 1e-9);
  EXPECT_EQ(GetFieldVal(1106, false), 10200);
  EXPECT_TRUE(FieldEmpty(1142));
  EXPECT_EQ(FieldKind(1143), fkLongText);
  EXPECT_EQ(GetFieldStr(1143), CgtChooseMethodMessage);
  EXPECT_TRUE(FieldChecked(1196));

  TAsset a = Shares();
  a.Proceeds = -1;
  Place(a);
  // Set beforehand, so that the check below proves the calculation clears the mark when there are
  // no proceeds, not just that it leaves it alone.
  SetFieldChecked(1196);
  StoreCgtWorksheetFields(CalculateCgtWorksheet());
  EXPECT_FALSE(FieldChecked(1196));
  EXPECT_TRUE(FieldEmpty(1143));
}

// The messages of an open instance: the area lends the record's texts; a
// changed message replaces the record's text as well (the store frees each
// text once), a message no longer shown empties it.
TEST_F(CgtWorksheetCalc, MessagesOfAnOpenInstance) {
  TWorksheetSet* set = CreateWorksheetSet(451);
  Place(Shares());
  for (int field : {1142, 1143}) {
    // The kind is set before the text, so both messages start out as long texts, as the
    // calculation itself stores them.
    SetFieldKind(field, fkLongText);
    SetFieldStr(field, "an earlier message of this instance", false);
  }
  // The records are made from the area while it holds the earlier messages, so this must come
  // after the texts are set and before the new ones are stored.
  InsertAreaRecords(*set, set->size(), 1);
  // Marks worksheet 451 as open just for the store, which is when a message has to reach the
  // record too. It is a global, so it goes back to 0 for the tests that follow.
  OpenWorksheetKind = 451;
  StoreCgtWorksheetFields(CalculateCgtWorksheet());
  OpenWorksheetKind = 0;
  auto recordText = [set](int field) {
    for (const auto& r : *set)
      if (r->FieldId == field) return CellText(r->Cell);
    return std::string("<none>");
  };
  EXPECT_EQ(recordText(1143), CgtChooseMethodMessage);
  // After the change the area still borrows the record's new text and owns no second copy, so the
  // two cannot differ. The emptied message below is no longer lent, as there is no text left to
  // share.
  EXPECT_TRUE(AreaCellLent(1143));
  EXPECT_EQ(GetFieldStr(1143), CgtChooseMethodMessage);
  EXPECT_EQ(recordText(1142), "");
  EXPECT_TRUE(FieldEmpty(1142));
  EXPECT_FALSE(AreaCellLent(1142));
}

}  // namespace

}  // namespace cgtworksheet_test
