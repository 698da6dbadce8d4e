// The program's choices on the choice table, without a window: deferment
// answers, methods, and the losses applied pass by pass, on hand-worked
// tables.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "program/capitalgains/cgtchoice.h"
#include "program/engine/fieldstore.h"
#include "program/engine/textutil.h"

namespace autochoice_test {

namespace {

// A row as the table holds it (only the cells the choices read).
struct TRowSeed {
  std::string Type = "SN";
  long double I = 0, D = 0, G = 0, L = 0;
  std::string Method{};
  std::string CanDefer = "No";
  std::string Defer{};
  int Kind = 451;
  int Instance = 1;
  std::string Part = "C";
  std::string Grouping = "Shares";
  std::string Description{};
};

std::string Whole(long double value) { return value > 0 ? FormatFixed(10, 0, value) : std::string(); }

class AutoChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    NewFieldStore();
    DecimalSeparator = '.';
  }
  void TearDown() override { FreeFieldStore(); }

  // The table as the rows would be built: Choice Req'd and the index factor
  // from the gains, the current-year losses from column 8, the prior-year
  // losses given.
  static TChoiceTable Table(const std::vector<TRowSeed>& rows, long double priorCollectable, long double priorOther) {
    TChoiceTable t;
    t.SetRows(static_cast<int>(rows.size()));
    int row = 1;
    for (const TRowSeed& r : rows) {
      t.SetCell(ccGrouping, row, r.Grouping);
      t.SetCell(ccDescription, row, r.Description.empty() ? "row " + std::to_string(row) : r.Description);
      t.SetCell(ccType, row, r.Type);
      t.SetCell(ccIndexed, row, Whole(r.I));
      t.SetCell(ccDiscount, row, Whole(r.D));
      const bool choice = r.I > 0 && r.D > 0;
      t.SetCell(ccChoiceReqd, row, choice ? "Yes" : "No");
      if (choice) t.SetCell(ccIndexFactor, row, FormatFixed(10, 5, r.I / r.D * 100));
      t.SetCell(ccMethod, row, r.Method);
      t.SetCell(ccOther, row, Whole(r.G));
      t.SetCell(ccLoss, row, Whole(r.L));
      t.SetCell(ccCanDefer, row, r.CanDefer);
      t.SetCell(ccDefer, row, r.Defer);
      t.SetCell(ccKind, row, Whole(r.Kind));
      t.SetCell(ccInstance, row, Whole(r.Instance));
      t.SetCell(ccPart, row, r.Part);
      if (r.Type == "A")
        t.Lcc += r.L;
      else
        t.Loc += r.L;
      ++row;
    }
    SetFieldVal(920, priorCollectable, false);
    SetFieldVal(921, priorOther, false);
    ShowUnappliedLosses(t);
    CalculateNetCapitalGain(t);
    return t;
  }

  // "Make all choices": the loss columns emptied, then the passes, the
  // methods still open and the net gains.
  static void AllChoices(TChoiceTable& t) {
    for (int row = 1; row <= t.Rows(); ++row)
      for (int col = ccCollectApplied; col <= ccPriorOtherApplied; ++col) t.SetCell(col, row, "");
    ApplyCollectableLosses(t);
    ApplyOtherLosses(t);
    MakeMethodChoices(t);
    CalculateNetCapitalGain(t);
  }

  static std::vector<std::string> Column(const TChoiceTable& t, int col) {
    std::vector<std::string> out;
    for (int row = 1; row <= t.Rows(); ++row) out.push_back(Trim(t.Cell(col, row)));
    return out;
  }
};

using TColumn = std::vector<std::string>;

TEST_F(AutoChoice, AllChoicesWorkedTables) {
  const struct {
    const char* name;
    std::vector<TRowSeed> rows;
    long double pc, po;
    TColumn method, collectable, other, net;
    long double field174;
  } cases[] = {
      {"indexed gain first, discount gain last",
       {{.I = 3000}, {.Type = "ON", .D = 4000, .Instance = 2}},
       0,
       5000,
       {"", ""},
       {"", ""},
       {"3000", "2000"},
       {"0", "1000.00"},
       1000},
      {"collectable losses only to collectables",
       {{.Type = "A", .I = 500}, {.I = 200, .Instance = 2}},
       800,
       0,
       {"", ""},
       {"500", ""},
       {"", ""},
       {"0", "200.00"},
       200},
      {"current-year losses, other and collectable",
       {{.Type = "A", .G = 700},
        {.L = 300, .Instance = 2},
        {.G = 1000, .Instance = 3},
        {.Type = "A", .L = 200, .Instance = 4}},
       0,
       0,
       {"", "", "", ""},
       {"200", "", "", ""},
       {"", "", "300", ""},
       {"500.00", "0", "700.00", "0"},
       1200},
      // Sorted by type and index factor, the ON row is served first and takes
      // all of the loss; served in table order, the SN row would have taken it.
      {"choice pass by type and factor",
       {{.I = 900, .D = 1000}, {.Type = "ON", .I = 600, .D = 1000, .Instance = 2}},
       0,
       400,
       {"Discount", "Indexed"},
       {"", ""},
       {"0", "400"},
       {"500.00", "200.00"},
       700},
      {"non-active before active",
       {{.Type = "SA", .I = 1000}, {.I = 1000, .Instance = 2}},
       0,
       1000,
       {"", ""},
       {"", ""},
       {"", "1000"},
       {"1000.00", "0"},
       1000},
      // The trust rows are served with the other rows: the active indexed
      // trust gain before the active discount gain of a later kind.
      {"trust rows with the others",
       {{.Type = "OA", .I = 1000, .Kind = 452, .Part = "A3", .Grouping = "Fixed trust"},
        {.Type = "UA", .D = 1000, .Kind = 456}},
       0,
       1000,
       {"", ""},
       {"", ""},
       {"1000", ""},
       {"0", "500.00"},
       500},
      {"deferred rows get no loss",
       {{.I = 500, .CanDefer = "Yes"}, {.I = 800, .CanDefer = "Yes", .Defer = "No", .Instance = 2}},
       0,
       1000,
       {"", ""},
       {"", ""},
       {"", "800"},
       {"0", "0"},
       0},
      {"methods left open are chosen",
       {{.I = 1000, .D = 2002}, {.I = 1000, .D = 2000, .Instance = 2}},
       0,
       0,
       {"Indexed", "Discount"},
       {"", ""},
       {"0", "0"},
       {"1000.00", "1000.00"},
       2000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearFieldStore();
    TChoiceTable t = Table(c.rows, c.pc, c.po);
    const TColumn order = Column(t, ccDescription);
    AllChoices(t);
    EXPECT_EQ(Column(t, ccDescription), order) << "back in the order built";
    EXPECT_EQ(Column(t, ccMethod), c.method);
    EXPECT_EQ(Column(t, ccCollectApplied), c.collectable);
    EXPECT_EQ(Column(t, ccOtherApplied), c.other);
    EXPECT_EQ(Column(t, ccNetGain), c.net);
    EXPECT_EQ(GetFieldVal(174, false), c.field174);
  }
}

TEST_F(AutoChoice, UnappliedCollectableLossesShown) {
  TChoiceTable t = Table({{.Type = "A", .I = 500}, {.I = 200, .Instance = 2}}, 800, 0);
  AllChoices(t);
  EXPECT_EQ(t.Unapplied.PriorCollectable, "300");
  EXPECT_EQ(t.Unapplied.CurrentCollectable, "0");
}

// One choice row and the other losses left: the method whose net gain is the
// lower with all of them applied, and the loss.
TEST_F(AutoChoice, ChoicePass) {
  const struct {
    long double i, d, po;
    const char* method;
    const char* applied;
    const char* net;
  } cases[] = {
      {900, 1000, 400, "Discount", "400", "300.00"},  // (1000 - 400) / 2 = 300 < 500
      {600, 1000, 400, "Indexed", "400", "200.00"},   // 300 > 200
      {700, 1000, 400, "Discount", "400", "300.00"},  // 300 = 300
      {300, 1000, 400, "Indexed", "300", "0"},        // all of the gain covered
      {400, 1000, 0, "Indexed", "0", "400.00"},       // 500 > 400
      {600, 1000, 0, "Discount", "0", "500.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.i)) + " " + std::to_string(static_cast<int>(c.po)));
    ClearFieldStore();
    TChoiceTable t = Table({{.I = c.i, .D = c.d}}, 0, c.po);
    AllChoices(t);
    EXPECT_EQ(Trim(t.Cell(ccMethod, 1)), c.method);
    EXPECT_EQ(t.Cell(ccOtherApplied, 1), c.applied) << "the shortest plain text";
    EXPECT_EQ(Trim(t.Cell(ccNetGain, 1)), c.net);
  }
}

TEST_F(AutoChoice, MethodChoices) {
  TChoiceTable t = Table({{.I = 1000, .D = 2000},
                          {.I = 1000, .D = 2002},
                          {.I = 1000, .D = 4000, .Method = "Discount"},
                          {.I = 1000, .D = 4000, .CanDefer = "Yes", .Defer = "Yes"},
                          {.I = 1000}},
                         0, 0);
  MakeMethodChoices(t);
  EXPECT_EQ(Column(t, ccMethod), (TColumn{"Discount", "Indexed", "Discount", "Indexed", ""}));
}

TEST_F(AutoChoice, DeferChoices) {
  TChoiceTable t = Table({{.L = 100, .CanDefer = "Yes"},
                          {.I = 500, .CanDefer = "Yes"},
                          {.I = 500, .L = 100, .CanDefer = "Yes", .Defer = "Yes"},
                          {.I = 500, .CanDefer = "Yes", .Defer = "No"},
                          {.I = 500}},
                         0, 0);
  EXPECT_EQ(Column(t, ccNetGain), (TColumn{"0", "500.00", "0", "500.00", "500.00"}));
  MakeDeferChoices(t);
  EXPECT_EQ(Column(t, ccDefer), (TColumn{"No", "Yes", "No", "No", ""}));
  EXPECT_EQ(Column(t, ccNetGain), (TColumn{"0", "0", "500.00", "500.00", "500.00"})) << "worked out again";
}

TEST_F(AutoChoice, SortRows) {
  TChoiceTable t;
  const struct {
    const char* type;
    const char* factor;
    int kind, instance;
    const char* part;
  } rows[] = {
      {"sn", "  90.00000", 451, 1, "C"},
      {"", "  10.00000", 451, 2, "C"},
      {"ON", " 100.00000", 452, 1, "A2"},
      {"SN", "   9.00000", 452, 1, "B"},
      {"ON", "", 452, 1, "C"},
      {"SN", "  90.00000", 456, 10, "C"},
      {"A", "", 456, 2, "C"},
      {"ON", " 100.00000", 452, 1, "A1"},
  };
  t.SetRows(static_cast<int>(std::size(rows)));
  for (int row = 1; row <= t.Rows(); ++row) {
    const auto& r = rows[row - 1];
    t.SetCell(ccDescription, row, std::to_string(row));
    t.SetCell(ccType, row, r.type);
    t.SetCell(ccIndexFactor, row, r.factor);
    t.SetCell(ccKind, row, FormatFixed(10, 0, r.kind));
    t.SetCell(ccInstance, row, FormatFixed(10, 0, r.instance));
    t.SetCell(ccPart, row, r.part);
  }
  // Types ignoring case, factors as numbers, empty cells last, ties kept.
  t.SortRows("2,20");
  EXPECT_EQ(Column(t, ccDescription), (TColumn{"7", "3", "8", "5", "4", "1", "6", "2"}));
  // Kinds and instances as numbers (10 after 2), then parts.
  t.SortRows("17,18,19");
  EXPECT_EQ(Column(t, ccDescription), (TColumn{"1", "2", "8", "3", "4", "5", "7", "6"}));
}

}  // namespace

}  // namespace autochoice_test
