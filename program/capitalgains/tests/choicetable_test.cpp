// The choice table without a window: its rows built from asset worksheets,
// the net gains, the unapplied losses, the leave checks, the choices stored
// back into the worksheets, and the capital gains schedule built from it.
// Worksheets hold the calculation's results as that worksheet stores them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "program/capitalgains/cgtchoice.h"
#include "program/capitalgains/cgtchoicestore.h"
#include "program/capitalgains/cgtschedule.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/engine/worksheets.h"

namespace choicetable_test {

namespace {

// An asset worksheet as the tests seed it.
struct TAsset {
  int Kind = 451;
  std::string Name = "BHP";
  std::string Type = "SN";
  std::map<int, long double> Amounts{};
  std::vector<int> Checks{};
  std::map<int, std::string> Texts{};
  std::vector<std::string> Applied{};  // list 1129
};

// A disposal worked out by the calculation worksheet.
TAsset Disposal(std::map<int, long double> amounts, const std::string& type = "SN") {
  return {.Type = type, .Amounts = std::move(amounts), .Checks = {712, 1196}};
}
// G13's first asset: indexed gain 13127, discount gain 14800.
TAsset FirstAsset() { return Disposal({{1132, 13127}, {1135, 14800}}); }

class ChoiceTable : public ::testing::Test {
 protected:
  void SetUp() override {
    NewFieldStore();
    DecimalSeparator = '.';
  }
  void TearDown() override { FreeFieldStore(); }

  static void Seed(const TAsset& a) {
    const int n = WorksheetInstanceCount(WorksheetSet(a.Kind)) + 1;
    LoadCgtWorksheet(a.Kind, n);
    SetFieldStr(710, a.Name, false);
    SetFieldStr(714, a.Type, false);
    for (const auto& [field, value] : a.Amounts) SetFieldVal(field, value, false);
    for (int field : a.Checks) SetFieldChecked(field);
    for (const auto& [field, text] : a.Texts) SetFieldStr(field, text, false);
    if (!a.Applied.empty()) {
      TStringList* list = NewStringList();
      for (const std::string& item : a.Applied) StringListAdd(list, item);
      SetFieldLst(1129, list);
    }
    SaveCgtWorksheet(a.Kind, n);
  }

  // The table over the seeded worksheets, as the page shows it.
  TChoiceTable Build(const std::vector<TAsset>& assets) {
    for (const TAsset& a : assets) Seed(a);
    TChoiceTable t;
    BuildChoiceRows(t);
    ShowUnappliedLosses(t);
    CalculateNetCapitalGain(t);
    return t;
  }
  static std::string Cell(const TChoiceTable& t, int col, int row) { return Trim(t.Cell(col, row)); }
  static std::vector<std::string> Column(const TChoiceTable& t, int col) {
    std::vector<std::string> out;
    for (int row = 1; row <= t.Rows(); ++row) out.push_back(Cell(t, col, row));
    return out;
  }
  static std::vector<std::string> Items(const TStringList* list) {
    std::vector<std::string> out;
    for (int i = 0; i < StringListCount(list); ++i) out.push_back(StringListItem(list, i));
    return out;
  }
  // A field of an instance, read from its worksheet.
  template <class F>
  static auto InInstance(int kind, int n, F read) {
    LoadCgtWorksheet(kind, n);
    auto value = read();
    ZeroCurrentRecordArea();
    return value;
  }
};

TEST_F(ChoiceTable, NoWorksheets) {
  SetFieldChecked(170);
  const TChoiceTable t = Build({});
  EXPECT_EQ(t.Rows(), 1);
  EXPECT_EQ(Column(t, ccDescription), std::vector<std::string>{""});
  EXPECT_TRUE(FieldChecked(171));
  EXPECT_FALSE(FieldChecked(170));
  EXPECT_EQ(GetFieldVal(174, false), 0);
  EXPECT_EQ(StringListCount(GetFieldLst(ActiveGainsField)), 0);
  EXPECT_EQ(Cell(t, ccNetGain, 1), "");
}

TEST_F(ChoiceTable, DisposalRowAndMethods) {
  TChoiceTable t = Build({FirstAsset()});
  ASSERT_EQ(t.Rows(), 1);
  EXPECT_TRUE(FieldChecked(170));
  EXPECT_FALSE(FieldChecked(171));
  EXPECT_EQ(t.Cell(ccDescription, 1), "BHP - Disposal");
  EXPECT_EQ(Cell(t, ccGrouping, 1), "Shares");
  EXPECT_EQ(Cell(t, ccType, 1), "SN");
  EXPECT_EQ(t.Cell(ccIndexed, 1), "     13127") << "whole dollars, width 10";
  EXPECT_EQ(Cell(t, ccDiscount, 1), "14800");
  EXPECT_EQ(Cell(t, ccChoiceReqd, 1), "Yes");
  EXPECT_EQ(Cell(t, ccIndexFactor, 1), "88.69595");
  EXPECT_EQ(Cell(t, ccCanDefer, 1), "No");
  EXPECT_EQ(Cell(t, ccKind, 1), "451");
  EXPECT_EQ(Cell(t, ccInstance, 1), "1");
  EXPECT_EQ(Cell(t, ccPart, 1), "C");
  EXPECT_EQ(Cell(t, ccNetGain, 1), "0") << "no method yet";

  const struct {
    const char* method;
    const char* otherApplied;
    const char* net;
    long double field174;
  } rows[] = {
      {"Discount", "", "7400.00", 7400},
      {"Indexed", "", "13127.00", 13127},
      {"Discount", "300", "7250.00", 7250},
      {"", "", "0", 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.method) + " " + r.otherApplied);
    t.SetCell(ccMethod, 1, r.method);
    t.SetCell(ccOtherApplied, 1, r.otherApplied);
    CalculateNetCapitalGain(t);
    EXPECT_EQ(Cell(t, ccNetGain, 1), r.net);
    EXPECT_EQ(GetFieldVal(174, false), r.field174);
    EXPECT_EQ(t.NetCapitalGain, r.field174);
  }
}

TEST_F(ChoiceTable, NetGainsAndTheirTotal) {
  TChoiceTable t = Build({Disposal({{1132, 1000}, {1135, 1600}})});
  const struct {
    const char* method;
    const char* otherApplied;
    const char* net;
  } rows[] = {{"Discount", "", "800.00"}, {"Indexed", "", "1000.00"}, {"Discount", "300", "650.00"}};
  for (const auto& r : rows) {
    t.SetCell(ccMethod, 1, r.method);
    t.SetCell(ccOtherApplied, 1, r.otherApplied);
    CalculateNetCapitalGain(t);
    EXPECT_EQ(Cell(t, ccNetGain, 1), r.net) << r.method << " " << r.otherApplied;
  }

  // The total of the net gains is cut, not rounded.
  TChoiceTable typed;
  typed.SetRows(2);
  typed.SetCell(ccNetGain, 1, "100.50");
  typed.SetCell(ccNetGain, 2, "200.25");
  CalculateNetCapitalGain(typed);
  EXPECT_EQ(GetFieldVal(174, false), 300);

  // Without a choice the first gain there is gives the net gain; a deferred
  // row keeps 0 and loses its applied losses.
  ClearFieldStore();
  TChoiceTable u = Build({Disposal({{1135, 900}, {1138, 50}}),
                          Disposal({{1138, 70}}),
                          {.Amounts = {{1132, 500}}, .Checks = {712, 1196, 720, 722}}});
  ASSERT_EQ(u.Rows(), 3);
  u.SetCell(ccCollectApplied, 3, "100");
  u.SetCell(ccOtherApplied, 3, "100");
  CalculateNetCapitalGain(u);
  EXPECT_EQ(Column(u, ccNetGain), (std::vector<std::string>{"450.00", "70.00", "0"}));
  EXPECT_EQ(Cell(u, ccCollectApplied, 3), "");
  EXPECT_EQ(Cell(u, ccOtherApplied, 3), "");
  EXPECT_EQ(GetFieldVal(174, false), 520);
}

TEST_F(ChoiceTable, TrustRowsReceiptAndDisposal) {
  TAsset trust{.Kind = 452, .Type = "UN", .Checks = {1170, 1198, 712, 1196}};
  for (int field = 1183; field <= 1191; ++field) trust.Amounts[field] = (field - 1182) * 10;
  trust.Amounts[1157] = 400;
  trust.Amounts[1155] = 500;
  trust.Amounts[1159] = 0.0011L;  // not above the marker: no other gain
  trust.Amounts[1132] = 600;
  const TChoiceTable t = Build({trust});
  ASSERT_EQ(t.Rows(), 11);
  EXPECT_EQ(Column(t, ccPart),
            (std::vector<std::string>{"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "B", "C"}));
  EXPECT_EQ(Column(t, ccType),
            (std::vector<std::string>{"A", "ON", "OA", "A", "ON", "OA", "A", "ON", "OA", "ON", "UN"}));
  EXPECT_EQ(Column(t, ccIndexed), (std::vector<std::string>{"10", "20", "60", "", "", "", "", "", "", "400", "600"}));
  EXPECT_EQ(Column(t, ccDiscount), (std::vector<std::string>{"", "", "", "80", "100", "240", "", "", "", "500", ""}));
  EXPECT_EQ(Column(t, ccOther), (std::vector<std::string>{"", "", "", "", "", "", "70", "80", "180", "", ""}));
  EXPECT_EQ(t.Cell(ccDescription, 6), "BHP - Trust SBAA/Dis");
  EXPECT_EQ(t.Cell(ccDescription, 9), "BHP - Trust SBAA/Ind");
  EXPECT_EQ(t.Cell(ccDescription, 10), "BHP - Gain from Capital receipt");
  EXPECT_EQ(Column(t, ccChoiceReqd),
            (std::vector<std::string>{"No", "No", "No", "No", "No", "No", "No", "No", "No", "Yes", "No"}));
  EXPECT_EQ(Cell(t, ccIndexFactor, 10), "80.00000");
  EXPECT_EQ(Column(t, ccGrouping), std::vector<std::string>(11, "Fixed trust"));
  for (int row = 1; row <= 11; ++row) EXPECT_EQ(Cell(t, ccInstance, row), "1");
  // The active trust rows are offered for the concessions.
  const std::vector<std::string> gains = Items(GetFieldLst(ActiveGainsField));
  ASSERT_EQ(gains.size(), 3u * ActiveGainCells);
  EXPECT_EQ(
      std::vector<std::string>(gains.begin(), gains.begin() + 9),
      (std::vector<std::string>{"BHP - Trust SBAA/Ind", "     60.00", "", "", "", "", "", "       452", "         1"}));
  EXPECT_EQ(Trim(gains[9 + 2]), "120.00") << "A6: the discount method's item";
  EXPECT_EQ(Trim(gains[18 + 3]), "180.00") << "A9: the other method's item";
}

TEST_F(ChoiceTable, ExemptActiveAssets) {
  const struct {
    const char* type;
    long double loss, selfLoss;
    int rows;
  } rows[] = {
      {"SA", 100, 0, 0},
      {"SA", 0, 100, 0},
      {"SA", 100, 100, 1},
      {"SN", 0, 0, 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.type) + " " + std::to_string(static_cast<int>(r.loss)) + " " +
                 std::to_string(static_cast<int>(r.selfLoss)));
    ClearFieldStore();
    TAsset a = Disposal({{1132, 900}, {1141, r.loss}, {718, r.selfLoss}}, r.type);
    a.Checks.push_back(746);
    const TChoiceTable t = Build({a});
    EXPECT_EQ(Cell(t, ccPart, 1) == "C" ? 1 : 0, r.rows);
  }
}

TEST_F(ChoiceTable, UnappliedLosses) {
  SetFieldVal(921, 1000, false);
  SetFieldVal(920, 40, false);
  TChoiceTable t = Build({Disposal({{1141, 500}}), Disposal({{1132, 2000}}), Disposal({{1141, 25}}, "A")});
  EXPECT_EQ(t.Loc, 500);
  EXPECT_EQ(t.Lcc, 25);
  EXPECT_EQ(t.Unapplied.CurrentOther, "500");
  EXPECT_EQ(t.Unapplied.PriorOther, "1000");
  EXPECT_EQ(t.Unapplied.CurrentCollectable, "25");
  EXPECT_EQ(t.Unapplied.PriorCollectable, "40");
  t.SetCell(ccOtherApplied, 2, "700");
  CalculateNetCapitalGain(t);
  EXPECT_EQ(t.Unapplied.CurrentOther, "0");
  EXPECT_EQ(t.Unapplied.PriorOther, "800");
  EXPECT_EQ(t.Ao, 700);
  EXPECT_EQ(t.Uco, 500);
  EXPECT_EQ(t.Upo, 200);
  t.SetCell(ccOtherApplied, 2, "300");
  CalculateNetCapitalGain(t);
  EXPECT_EQ(t.Unapplied.CurrentOther, "200");
  EXPECT_EQ(t.Unapplied.PriorOther, "1000");
  EXPECT_EQ(t.Ro, 1200);
  EXPECT_EQ(Cell(t, ccNetGain, 2), "1700.00");
}

TEST_F(ChoiceTable, AppliedLossesFromTheWorksheet) {
  std::vector<std::string> applied(23, " ");
  applied[0] = "Losses Applied";
  applied[1] = "5";
  applied[2] = " 7 ";
  applied[3] = "";
  applied[4] = "9";
  applied[21] = "11";
  applied[22] = "12";
  TAsset a{.Kind = 453,
           .Type = "ON",
           .Amounts = {{1157, 100}, {1132, 300}},
           .Checks = {1170, 1198, 712, 1196},
           .Applied = applied};
  TChoiceTable t = Build({a});
  ASSERT_EQ(t.Rows(), 11);
  EXPECT_EQ(t.Cell(ccOtherApplied, 11), "7") << "trimmed";
  EXPECT_EQ(t.Cell(ccCollectApplied, 11), "5");
  EXPECT_EQ(t.Cell(ccCollectApplied, 10), "");
  EXPECT_EQ(t.Cell(ccOtherApplied, 10), "9");
  EXPECT_EQ(t.Cell(ccCollectApplied, 9), "11");
  EXPECT_EQ(t.Cell(ccOtherApplied, 9), "12");
  // A list of 22 items gives A9 nothing.
  ClearFieldStore();
  applied.pop_back();
  a.Applied = applied;
  t = Build({a});
  EXPECT_EQ(t.Cell(ccCollectApplied, 9), "");
  EXPECT_EQ(t.Cell(ccOtherApplied, 11), "7");
}

// The kept column totals over cells with cents and longer decimals: after
// every change, the total is worked out from the exact sum of the cells'
// decimal amounts, so that a whole sum is whole (920.37 + 0.63 + 100
// truncates to 1021, not 1020), whatever order the cells were written in.
TEST_F(ChoiceTable, KeptTotalsOfCents) {
  struct TCase {
    std::vector<std::string> Cells;
    long double Total;
  };
  const TCase cases[] = {
      {{"920.37", "   100", "0.63"}, 1021},
      {{"0.1", "0.2", "0.7"}, 1},
      {{"1500.25", "-0.25", "  12"}, 1512},
      {{"0.00", "", "0"}, EnteredZero},
      {{"5.", ".5", "abc"}, 5.5L},
      // Losses written as their shortest text, fifteen digits and all.
      {{"0.370000000000005", "0.629999999999995", "   1"}, 2},
      {{"0.125", "-0.0625", "1"}, 1.0625L},
      // More than 18 decimals: summed again row by row.
      {{"0.1234567890123456789", "1"}, 0.1234567890123456789L + 1},
  };
  for (const TCase& c : cases) {
    TChoiceTable t;
    t.SetRows(static_cast<int>(c.Cells.size()));
    EXPECT_EQ(t.ColumnTotal(ccOtherApplied), 0);
    for (int row = 1; row <= t.Rows(); ++row) t.SetCell(ccOtherApplied, row, c.Cells[row - 1]);
    EXPECT_EQ(t.ColumnTotal(ccOtherApplied), c.Total) << c.Cells[0];
    for (int row = 1; row <= t.Rows(); ++row) t.SetCell(ccOtherApplied, row, "");
    EXPECT_EQ(t.ColumnTotal(ccOtherApplied), 0) << c.Cells[0];
  }

  // Many changes, as the automatic choices make them: the kept total is
  // always the sum of the cells in cents.
  TChoiceTable t;
  t.SetRows(200);
  std::vector<long long> cents(200, 0);
  unsigned seed = 12345;
  auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 8) % 1000000u; };
  for (int change = 0; change < 2000; ++change) {
    const int row = static_cast<int>(next() % 200);
    const long long value = static_cast<long long>(next()) - 200000;
    cents[static_cast<std::size_t>(row)] = value;
    t.SetCell(ccCollectApplied, row + 1, FloatToStr(static_cast<long double>(value) / 100));
    if (change % 97 != 0) continue;
    long long sum = 0;
    for (long long c : cents) sum += c;
    ASSERT_EQ(t.ColumnTotal(ccCollectApplied), static_cast<long double>(sum) / 100) << change;
  }
  // The sort moves the cells, not the sum; another separator reads them anew.
  const long double total = t.ColumnTotal(ccCollectApplied);
  t.SortRows("12");
  EXPECT_EQ(t.ColumnTotal(ccCollectApplied), total);
  TChoiceTable comma;
  comma.SetRows(2);
  comma.SetCell(ccNetGain, 1, "0.5");
  comma.SetCell(ccNetGain, 2, "1,25");
  EXPECT_EQ(comma.ColumnTotal(ccNetGain), 125.5L);  // the comma is filtered out: 125
  DecimalSeparator = ',';
  EXPECT_EQ(comma.ColumnTotal(ccNetGain), 6.25L);  // the point is filtered out: 5
  DecimalSeparator = '.';
}

TEST_F(ChoiceTable, LeaveChecks) {
  const TAsset deferrable{.Amounts = {{1132, 500}}, .Checks = {712, 1196, 720}};
  const struct {
    const char* name;
    std::vector<TAsset> assets;
    std::map<std::pair<int, int>, std::string> cells;  // (col, row)
    long double priorOther;
    const char* message;  // null: none
    int row;
  } rows[] = {
      {"unanswered deferment",
       {FirstAsset(), deferrable},
       {{{ccMethod, 1}, "Discount"}},
       0,
       "You must advise if you wish to defer a gain that can be deferred.",
       2},
      {"deferred with a net gain",
       {deferrable},
       {{{ccDefer, 1}, "Yes"}, {{ccNetGain, 1}, "5"}},
       0,
       "If gain is deferred, net gain must be zero.",
       1},
      {"deferred with a loss applied",
       {deferrable},
       {{{ccDefer, 1}, "Yes"}, {{ccNetGain, 1}, "0"}, {{ccOtherApplied, 1}, "5"}},
       0,
       "A loss cannot be applied against a deferred gain.",
       1},
      {"no method", {FirstAsset()}, {}, 0, "You must choose the method you wish to use.", 1},
      {"negative net gain",
       {FirstAsset()},
       {{{ccMethod, 1}, "Indexed"}, {{ccNetGain, 1}, "-1"}},
       0,
       "A loss applied canoot result in a negative gain.",
       1},
      {"other losses left",
       {FirstAsset()},
       {{{ccMethod, 1}, "Discount"}, {{ccNetGain, 1}, "7400.00"}},
       3000,
       "Losses must be applied until available gains are exhausted.",
       1},
      {"collectable losses left",
       {Disposal({{1132, 900}}, "A"), Disposal({{1141, 100}}, "A")},
       {{{ccNetGain, 1}, "900.00"}},
       0,
       "Collectable losses must be applied until available collectable gains are exhausted.",
       1},
      {"collectable losses over",
       {Disposal({{1132, 900}}, "A")},
       {{{ccCollectApplied, 1}, "50"}},
       0,
       "Collectable losses applied cannot be more than available.",
       1},
      {"other losses over",
       {FirstAsset()},
       {{{ccMethod, 1}, "Discount"}, {{ccOtherApplied, 1}, "50"}},
       0,
       "Other losses applied cannot be more than available.",
       1},
      {"all applied", {FirstAsset()}, {{{ccMethod, 1}, "Discount"}, {{ccOtherApplied, 1}, "3000"}}, 3000, nullptr, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    ClearFieldStore();
    SetFieldVal(921, r.priorOther, false);
    TChoiceTable t = Build(r.assets);
    for (const auto& [cell, text] : r.cells) t.SetCell(cell.first, cell.second, text);
    const auto fault = CheckChoiceTable(t);
    if (r.message == nullptr) {
      EXPECT_FALSE(fault.has_value()) << fault->Message;
      continue;
    }
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->Message, r.message);
    EXPECT_EQ(fault->Row, r.row);
  }
}

TEST_F(ChoiceTable, ChoicesStoredInTheWorksheets) {
  TAsset trust{.Kind = 452,
               .Type = "UN",
               .Amounts = {{1183, 10}, {1191, 20}, {1132, 600}, {1135, 900}},
               .Checks = {1170, 712, 1196, 720}};
  TChoiceTable t = Build({FirstAsset(), trust});
  ASSERT_EQ(t.Rows(), 11);
  t.SetCell(ccMethod, 1, "Discount");
  t.SetCell(ccOtherApplied, 1, "300");
  t.SetCell(ccCollectApplied, 2, "4");  // A1
  t.SetCell(ccOtherApplied, 10, "19");  // A9
  t.SetCell(ccMethod, 11, "Indexed");
  t.SetCell(ccDefer, 11, "No");
  SaveChoicesToWorksheets(t);
  EXPECT_EQ(OpenWorksheetKind, 0);

  EXPECT_EQ(InInstance(451, 1, [] { return GetFieldStr(1145); }), "Discount");
  EXPECT_EQ(InInstance(451, 1, [] { return GetFieldStr(1148); }), "");
  std::vector<std::string> expected(23, " ");
  expected[0] = "Losses Applied";
  expected[2] = "300";
  EXPECT_EQ(InInstance(451, 1, [] { return Items(GetFieldLst(1129)); }), expected);
  EXPECT_EQ(InInstance(451, 1, [] { return GetFieldVal(1132, false); }), 13127) << "the rest stays";

  EXPECT_EQ(InInstance(452, 1, [] { return GetFieldStr(1145); }), "Indexed");
  EXPECT_EQ(InInstance(452, 1, [] { return GetFieldStr(1148); }), "No");
  expected.assign(23, " ");
  expected[0] = "Losses Applied";
  expected[5] = "4";
  expected[22] = "19";
  EXPECT_EQ(InInstance(452, 1, [] { return Items(GetFieldLst(1129)); }), expected);

  // Built again, the table restores the choices and the losses applied.
  TChoiceTable again;
  BuildChoiceRows(again);
  EXPECT_EQ(again.Cell(ccMethod, 1), "Discount");
  EXPECT_EQ(again.Cell(ccOtherApplied, 1), "300");
  EXPECT_EQ(again.Cell(ccCollectApplied, 2), "4");
  EXPECT_EQ(again.Cell(ccOtherApplied, 10), "19");
  EXPECT_EQ(again.Cell(ccMethod, 11), "Indexed");
  EXPECT_EQ(again.Cell(ccDefer, 11), "No");
}

// ------------------------------------------------------------ the schedule

class CgtSchedule : public ChoiceTable {
 protected:
  // The schedule built from the table with the cells set.
  void Schedule(const std::vector<TAsset>& assets, const std::map<std::pair<int, int>, std::string>& cells = {}) {
    TChoiceTable t = Build(assets);
    for (const auto& [cell, text] : cells) t.SetCell(cell.first, cell.second, text);
    CalculateNetCapitalGain(t);
    BuildCgtSchedule(t);
    EXPECT_EQ(OpenWorksheetKind, 0);
    LoadCgtWorksheet(469, 1);
    for (int id = 711; id <= 749; ++id) fields[id] = GetFieldVal(id, false);
    for (int id = 1100; id <= 1139; ++id) fields[id] = GetFieldVal(id, false);
    title = GetFieldStr(710);
    ZeroCurrentRecordArea();
  }
  // The schedule's fields that hold a value other than 0.
  std::map<int, long double> Filled() const {
    std::map<int, long double> out;
    for (const auto& [id, value] : fields)
      if (value != 0) out[id] = value;
    return out;
  }
  std::map<int, long double> fields;
  std::string title;
};

TEST_F(CgtSchedule, WorkedTables) {
  const TAsset collectable = Disposal({{1132, 2000}}, "A");
  const struct {
    const char* name;
    std::vector<TAsset> assets;
    std::map<std::pair<int, int>, std::string> cells;
    long double priorCollectable, priorOther;
    std::map<int, long double> schedule;  // every field not 0
    long double f169, f174, f175;
  } rows[] = {
      {"discount 1001",
       {Disposal({{1135, 1001}})},
       {},
       0,
       0,
       {{712, 1001}, {733, 1001}, {1106, 1001}, {1112, 1001}, {1114, 500}, {1126, 500}, {1129, 501}, {1131, 501}},
       1001,
       501,
       0},
      {"collectable with losses",
       {collectable},
       {{{ccCollectApplied, 1}, "500"}},
       500,
       0,
       {{720, 1500}, {732, 1500}, {1105, 1500}, {1111, 1500}, {1128, 1500}, {1131, 1500}},
       1500,
       1500,
       0},
      {"other losses current and prior",
       {Disposal({{1141, 300}}), Disposal({{1132, 2000}}), Disposal({{1135, 3000}})},
       {{{ccOtherApplied, 2}, "200"}, {{ccOtherApplied, 3}, "600"}},
       0,
       1000,
       {{711, 2000},  {712, 3000},  {732, 2000},  {733, 3000},  {735, 300},   {738, 300},   {739, 200},   {740, 100},
        {742, 300},   {744, 500},   {746, 500},   {1101, 200},  {1102, 600},  {1104, 800},  {1105, 1800}, {1106, 2400},
        {1111, 1800}, {1112, 2400}, {1114, 1200}, {1126, 1200}, {1128, 1800}, {1129, 1200}, {1131, 3000}, {1133, 500}},
       5000,
       3000,
       500},
      {"loss only", {Disposal({{1141, 5000}})}, {}, 0, 0, {{735, 5000}, {738, 5000}, {1133, 5000}}, 0, 0, 5000},
      {"first asset on discount",
       {FirstAsset()},
       {{{ccMethod, 1}, "Discount"}},
       0,
       0,
       {{712, 14800},
        {733, 14800},
        {1106, 14800},
        {1112, 14800},
        {1114, 7400},
        {1126, 7400},
        {1129, 7400},
        {1131, 7400}},
       14800,
       7400,
       0},
      {"deferred rows",
       {{.Amounts = {{1132, 500}}, .Checks = {712, 1196, 720, 722}},
        {.Amounts = {{1141, 400}}, .Checks = {712, 1196, 720}}},
       {{{ccDefer, 2}, "Yes"}},
       0,
       0,
       // The deferred loss stays a current-year loss left unapplied.
       {{1133, 400}},
       0,
       0,
       400},
      {"active real estate, other gain of an unknown type",
       {Disposal({{1135, 801}}, "RA"), Disposal({{1138, 90}}, "XX")},
       {},
       0,
       0,
       {{727, 801}, {733, 801}, {1109, 801}, {1112, 801}, {1115, 400}, {1126, 400}, {1129, 401}, {1131, 401}},
       801,
       401,
       0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    ClearFieldStore();
    SetFieldVal(920, r.priorCollectable, false);
    SetFieldVal(921, r.priorOther, false);
    Schedule(r.assets, r.cells);
    EXPECT_EQ(title, "Capital gains tax (CGT) schedule 2001");
    EXPECT_EQ(Filled(), r.schedule);
    EXPECT_EQ(GetFieldVal(169, false), r.f169);
    EXPECT_EQ(GetFieldVal(174, false), r.f174);
    EXPECT_EQ(GetFieldVal(175, false), r.f175);
  }
}

// Parts G, J and K stay as stored, and Part H takes Part G in.
TEST_F(CgtSchedule, ConcessionsStay) {
  LoadCgtWorksheet(469, 1);
  SetFieldVal(1117, 100, false);
  SetFieldVal(1134, 60, false);
  SetFieldStr(1135, "A", false);
  SetFieldChecked(1136);
  SaveCgtWorksheet(469, 1);
  Schedule({Disposal({{1135, 1001}}, "SA")});
  EXPECT_EQ(fields[1117], 100);
  EXPECT_EQ(fields[1134], 60);
  EXPECT_EQ(fields[1126], 600) << "500 discount and 100 reduction";
  EXPECT_EQ(fields[1129], 401);
  EXPECT_EQ(GetFieldVal(174, false), 401);
  EXPECT_EQ(InInstance(469, 1, [] { return GetFieldStr(1135); }), "A");
  EXPECT_TRUE(InInstance(469, 1, [] { return FieldChecked(1136); }));
}

}  // namespace

}  // namespace choicetable_test
