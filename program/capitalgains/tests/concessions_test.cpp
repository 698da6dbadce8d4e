// The pages after the choice table through the main window's frame: the
// small business concessions (checked on every leave, kept in the asset
// worksheets, written into Parts G and H of the schedule), the 15-year
// exemption (Part J) and the scrip-for-scrip roll-overs (Part K), and the
// walk from the choice table to section 24.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/testing/vcl_testing.h"
#include "platform/win32/win32.h"
#include "program/capitalgains/capitalgains.h"
#include "program/capitalgains/cgtconcessions.h"
#include "program/capitalgains/tests/cgt_fixture.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/engine/worksheets.h"
#include "program/shell/tests/pagetest.h"
#include "program/shell/textlbl.h"
#include "program/shell/xgrid.h"

namespace page_test::concessions_test {

namespace {

const char* const kSbaaMessage = "Check amount. SBAA concession cannot be greater than 50% of net capital gain.";
const char* const kSbreMessage = "Check amount. SBRE concession cannot be greater than 50% of net capital gain.";
const char* const kSbroMessage = "Check amount. SBRO concession cannot be greater than 50% of net capital gain.";
const char* const kTotalMessage = "Check amounts. Total concession cannot be greater than 50% of net capital gain.";
const char* const kScripMessage =
    "Market value of replacement plus other consideration must equal total capital proceeds.";

class CgtConcessionPages : public cgt_test::CgtPageTest {
 protected:
  // An asset worksheet of a kind with the calculation's results.
  static void Asset(int kind, const char* name, const char* type, std::map<int, long double> amounts,
                    std::vector<int> checks = {}, const char* defer = "") {
    const int n = WorksheetInstanceCount(WorksheetSet(kind)) + 1;
    LoadCgtWorksheet(kind, n);
    SetFieldStr(710, name, false);
    SetFieldStr(714, type, false);
    for (const auto& [field, value] : amounts) SetFieldVal(field, value, false);
    SetFieldChecked(712);
    SetFieldChecked(1196);
    for (int field : checks) SetFieldChecked(field);
    if (*defer != '\0') SetFieldStr(1148, defer, false);
    SaveCgtWorksheet(kind, n);
  }
  // An active share disposal with a discount gain of 2000: net gain 1000.00.
  static void ActiveShares() { Asset(451, "Shop shares", "SA", {{1135, 2000}}); }

  // A new return on the page before the choice table, the worksheets seeded.
  void Begin(std::initializer_list<std::function<void()>> seeds) {
    Run({.Name = "start", .Start = ShowIndex(2317), .Path = {2317}});
    for (const auto& seed : seeds) seed();
  }
  // On to the concessions page through the choice table.
  void ToConcessions(std::initializer_list<std::function<void()>> seeds) {
    Begin(seeds);
    ASSERT_EQ(Do(Next()), "");
    ASSERT_EQ(Do(Next()), "");
    ASSERT_EQ(Shown(), 2319);
  }

  std::string TypeInto(int col, int row, const std::string& keys) {
    if (vcltest::Focused() != Grid()) {
      Grid()->SetFocus();
      Application->ProcessMessages();
    }
    return Do(TypeCell("XGrid1", col, row, keys));
  }
  TXGrid* Grid() { return vcltest::Find<TXGrid>("XGrid1", CurPage); }
  std::string Cell(int col, int row) { return Trim(Grid()->Cells(col, row)); }
  static std::vector<std::string> Items(const TStringList* list) {
    std::vector<std::string> items;
    for (int i = 0; i < StringListCount(list); ++i) items.push_back(StringListItem(list, i));
    return items;
  }
  static long double Schedule(int field) {
    return InInstance(469, 1, [field] { return GetFieldVal(field, true); });
  }
};

TEST_F(CgtConcessionPages, ConcessionRows) {
  ToConcessions({ActiveShares, [] { Asset(451, "Home shares", "SN", {{1135, 800}}); }});
  EXPECT_EQ(CurPage->Caption(), "17 - Income - Capital gains and capital losses");
  EXPECT_EQ(Grid()->FixedCols(), 4);
  EXPECT_EQ(Cell(0, 1), "Shop shares - Disposal");
  EXPECT_EQ(Cell(1, 1), "");
  EXPECT_EQ(Cell(2, 1), "1000.00");
  EXPECT_EQ(Cell(3, 1), "");
  EXPECT_EQ(Cell(0, 2), "") << "a non-active asset has no row";
}

// Each concession at most half the row's net gain, the three together at
// most the whole of it; the first fault keeps the page with the cursor on
// its cell, going back as well as forward.
TEST_F(CgtConcessionPages, ConcessionChecks) {
  const struct {
    const char* name;
    const char *sbaar, *sbre, *sbro;
    bool back;
    const char* message;
    int col;
  } rows[] = {
      {"SBAAR half the gain", "500", "", "", false, nullptr, 0},
      {"SBAAR above half", "500.01", "", "", false, kSbaaMessage, 4},
      {"SBRE above half", "", "500.01", "", false, kSbreMessage, 5},
      {"SBRO above half", "", "", "500.01", false, kSbroMessage, 6},
      {"SBAAR and SBRE the whole gain", "500", "500", "", false, nullptr, 0},
      {"all three above the gain", "500", "400", "200", false, kTotalMessage, 4},
      {"Prev with SBAAR above half", "500.01", "", "", true, kSbaaMessage, 4},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    ToConcessions({ActiveShares});
    const char* cells[] = {r.sbaar, r.sbre, r.sbro};
    for (int i = 0; i < 3; ++i)
      if (*cells[i] != '\0') {
        ASSERT_EQ(TypeInto(4 + i, 1, cells[i]), "");
      }
    if (r.message != nullptr) {
      ASSERT_EQ(Do(Answer(mrOk)), "");
    }
    ASSERT_EQ(Do(r.back ? Prev() : Next()), "");
    if (r.message == nullptr) {
      EXPECT_EQ(Shown(), 2320);
      EXPECT_TRUE(Dialogs().empty());
      continue;
    }
    EXPECT_EQ(Shown(), 2319);
    EXPECT_EQ(Dialogs(), (std::vector<TDialogSeen>{{"ShowMessage", "morvane2001", r.message}}));
    EXPECT_EQ(Grid()->Col(), r.col);
    EXPECT_EQ(Grid()->Row(), 1);
  }
}

TEST_F(CgtConcessionPages, FaultOnLaterRow) {
  ToConcessions({ActiveShares, [] { Asset(451, "Plant", "SA", {{1135, 600}}); }});
  ASSERT_EQ(TypeInto(4, 1, "500"), "");
  ASSERT_EQ(TypeInto(6, 2, "151"), "");
  ASSERT_EQ(Do(Answer(mrOk)), "");
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 2319);
  EXPECT_EQ(Dialogs(), (std::vector<TDialogSeen>{{"ShowMessage", "morvane2001", kSbroMessage}}));
  EXPECT_EQ(Grid()->Col(), 6);
  EXPECT_EQ(Grid()->Row(), 2);
  // Next stored the entries before the check kept the page.
  EXPECT_EQ(InInstance(451, 2, [] { return StringListItem(GetFieldLst(719), 3); }), "151.00");
  EXPECT_EQ(Schedule(1123), 151);
}

// SBAAR 500 on a discount gain of 2000: Part F takes 1000 of the gain, Part
// G 500 more, so 500 of it is the net capital gain.
TEST_F(CgtConcessionPages, ConcessionsIntoScheduleAndWorksheet) {
  ToConcessions({ActiveShares});
  EXPECT_EQ(GetFieldVal(174, false), 1000) << "the schedule before the concessions";
  ASSERT_EQ(TypeInto(4, 1, "500"), "");
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 2320);
  EXPECT_EQ(InInstance(451, 1, [] { return Items(GetFieldLst(719)); }),
            (std::vector<std::string>{"SBAA concessions", "500.00", "", ""}))
      << "the cells as the grid wrote them back";
  EXPECT_EQ(Schedule(1116), 0);
  EXPECT_EQ(Schedule(1117), 500);
  EXPECT_EQ(Schedule(1118), 0);
  EXPECT_EQ(Schedule(1126), 1500);
  EXPECT_EQ(Schedule(1129), 500);
  EXPECT_EQ(Schedule(1131), 500);
  EXPECT_EQ(GetFieldVal(174, false), 500);
}

// The choice table rebuilds list 801 without concessions; the concessions
// come back from the worksheets that Next stored them in.
TEST_F(CgtConcessionPages, ConcessionsComeBack) {
  ToConcessions({ActiveShares});
  ASSERT_EQ(TypeInto(4, 1, "500"), "");
  ASSERT_EQ(TypeInto(5, 1, "300"), "");
  ASSERT_EQ(Do(Next()), "");
  ASSERT_EQ(Do(ShowIndex(2318)), "");
  ASSERT_EQ(Do(Next()), "");
  ASSERT_EQ(Shown(), 2319);
  EXPECT_EQ(Cell(4, 1), "500.00");
  EXPECT_EQ(Cell(5, 1), "300.00");
  EXPECT_EQ(Cell(6, 1), "");
  EXPECT_EQ(Schedule(1117), 500);
  EXPECT_EQ(Schedule(1120), 300);
}

// Enter never moves; Tab and Enter on SBRO go to SBAAR of the next row,
// Shift+Tab on SBAAR to SBRO of the row before; Ctrl+Delete deletes nothing.
TEST_F(CgtConcessionPages, ConcessionKeys) {
  const struct {
    const char* name;
    int col, row;
    WORD key;
    TShiftState shift;
    int toCol, toRow;
  } rows[] = {
      {"Enter on SBAAR", 4, 1, VK_RETURN, {}, 4, 1},
      {"Tab on SBAAR", 4, 1, VK_TAB, {}, 5, 1},
      {"Enter on SBRO", 6, 1, VK_RETURN, {}, 4, 2},
      {"Tab on the last SBRO", 6, 2, VK_TAB, {}, 4, 1},
      {"Shift+Tab on SBAAR", 4, 2, VK_TAB, TShiftState{ssShift}, 6, 1},
      {"Shift+Tab on the first SBAAR", 4, 1, VK_TAB, TShiftState{ssShift}, 6, 2},
      {"Shift+Tab on SBRE", 5, 1, VK_TAB, TShiftState{ssShift}, 4, 1},
      {"Ctrl+Delete", 5, 2, VK_DELETE, TShiftState{ssCtrl}, 5, 2},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    ToConcessions({ActiveShares, ActiveShares});
    ASSERT_EQ(TypeInto(r.col, r.row, ""), "");
    vcltest::Press(r.key, r.shift);
    EXPECT_EQ(Grid()->Col(), r.toCol);
    EXPECT_EQ(Grid()->Row(), r.toRow);
    EXPECT_EQ(Grid()->RowCount(), 3);
    EXPECT_EQ(Cell(0, 2), "Shop shares - Disposal");
  }
}

// Exempt gains from active assets are listed here, by gain, and not in the
// choice table; Part J gets their total and the type with the smallest gain.
TEST_F(CgtConcessionPages, FifteenYearExemption) {
  const struct {
    const char* name;
    std::vector<std::function<void()>> seeds;
    std::vector<std::pair<std::string, std::string>> rows;  // type, gain
    int choiceRows;                                         // the rows of the choice table
    long double total;
    const char* code;
  } cases[] = {
      {"none", {ActiveShares}, {}, 1, 0, ""},
      {"two",
       {[] {
          Asset(451, "Shop shares", "SA", {{1135, 4000}}, {746});
        },
        [] {
          Asset(454, "Shop", "RA", {{1135, 2500}}, {746});
        }},
       {{"R", "2500"}, {"S", "4000"}},
       0,
       6500,
       "R"},
      {"the gain fields in turn, a non-active asset left out",
       {[] {
          Asset(458, "Licence", "G", {{716, 300}, {1135, 999}}, {746});
        },
        [] {
          Asset(458, "Goodwill", "OA", {{717, 200}}, {746});
        },
        [] {
          Asset(458, "Patent", "OA", {{1138, 100}}, {746});
        },
        [] {
          Asset(451, "Home shares", "SN", {{1135, 50}}, {746});
        }},
       {{"O", "100"}, {"O", "200"}, {"G", "300"}},
       1,
       600,
       "O"},
      {"seven",
       {[] {
          Asset(451, "A", "SA", {{1135, 700}}, {746});
        },
        [] {
          Asset(451, "B", "SA", {{1135, 600}}, {746});
        },
        [] {
          Asset(451, "C", "SA", {{1135, 500}}, {746});
        },
        [] {
          Asset(451, "D", "SA", {{1135, 400}}, {746});
        },
        [] {
          Asset(451, "E", "SA", {{1135, 300}}, {746});
        },
        [] {
          Asset(451, "F", "SA", {{1135, 200}}, {746});
        },
        [] {
          Asset(451, "G", "SA", {{1135, 100}}, {746});
        }},
       {{"S", "100"}, {"S", "200"}, {"S", "300"}, {"S", "400"}, {"S", "500"}, {"S", "600"}, {"S", "700"}},
       0,
       2800,
       "S"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Begin({});
    for (const auto& seed : c.seeds) seed();
    ASSERT_EQ(Do(Next()), "");
    int choiceRows = 0;
    for (int row = 1; row < Grid()->RowCount(); ++row) choiceRows += Cell(1, row).empty() ? 0 : 1;
    EXPECT_EQ(choiceRows, c.choiceRows) << "exempt gains are not in the choice table";
    ASSERT_EQ(Do(Next()), "");
    ASSERT_EQ(Do(Next()), "");
    ASSERT_EQ(Shown(), 2320);
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(Cell(1, static_cast<int>(i) + 1), c.rows[i].first) << i;
      EXPECT_EQ(Cell(2, static_cast<int>(i) + 1), c.rows[i].second) << i;
    }
    EXPECT_EQ(Cell(0, static_cast<int>(c.rows.size()) + 1), "");
    ASSERT_EQ(Do(Next()), "");
    EXPECT_EQ(Shown(), 2321);
    EXPECT_EQ(Schedule(1134), c.total);
    EXPECT_EQ(InInstance(469, 1, [] { return GetFieldStr(1135); }), c.code);
    EXPECT_EQ(StringListCount(GetFieldLst(802)), static_cast<int>(c.rows.size()) * 3);
  }
}

class CgtScripPage : public CgtConcessionPages {
 protected:
  // A share swap: proceeds 10000 against a cost base of 6000, scrip for scrip
  // chosen and the gain deferred in the choice table.
  static void Swap(const char* defer) { Asset(451, "Old Co", "SN", {{1133, 10000}, {1134, 6000}}, {724}, defer); }
  void ToScrip(const char* defer) {
    Begin({[defer] { Swap(defer); },
           [] {
             LoadCgtWorksheet(469, 1);
             SetFieldChecked(1136);
             SaveCgtWorksheet(469, 1);
           }});
    ASSERT_EQ(Do(ShowIndex(2321)), "");
  }
  std::string Section() { return std::to_string(vcltest::Find<TTextLbl>("YBLbl", CurPage)->CurrentSection()); }
};

TEST_F(CgtScripPage, RowAndAmounts) {
  ToScrip("Yes");
  EXPECT_EQ(Section(), "3");
  EXPECT_EQ(Cell(0, 1), "Old Co");
  EXPECT_EQ(Cell(1, 1), "6000");
  EXPECT_EQ(Cell(4, 1), "10000");
  ASSERT_EQ(TypeInto(2, 1, "9000"), "");
  // Market value plus cash in whole dollars must make up the proceeds.
  Grid()->SetCells(3, 1, "999.60");
  ASSERT_EQ(Do(Answer(mrOk)), "");
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 2321);
  EXPECT_EQ(Dialogs(), (std::vector<TDialogSeen>{{"ShowMessage", "morvane2001", kScripMessage}}));
  EXPECT_EQ(Grid()->Col(), 2);
  EXPECT_EQ(Grid()->Row(), 1);

  ASSERT_EQ(TypeInto(3, 1, "1000"), "");
  EXPECT_EQ(Section(), "4");
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 2322);
  ASSERT_EQ(Do(Next()), "");  // the schedule page holds the schedule open
  ASSERT_EQ(Shown(), 2401);
  EXPECT_TRUE(InInstance(469, 1, [] { return FieldChecked(1136); }));
  EXPECT_EQ(Schedule(1137), 6000);
  EXPECT_EQ(Schedule(1138), 9000);
  EXPECT_EQ(Schedule(1139), 1000);
  EXPECT_EQ(InInstance(451, 1, [] { return GetFieldVal(1146, false); }), 9000);
  EXPECT_EQ(InInstance(451, 1, [] { return GetFieldVal(1147, false); }), 1000);

  // Back on the page the entries come from the worksheet.
  ASSERT_EQ(Do(ShowIndex(2321)), "");
  EXPECT_EQ(Cell(2, 1), "9000");
  EXPECT_EQ(Cell(3, 1), "1000");
}

TEST_F(CgtScripPage, PrevLeavesSilently) {
  ToScrip("Yes");
  ASSERT_EQ(TypeInto(2, 1, "9000"), "");
  ASSERT_EQ(Do(Prev()), "");
  EXPECT_EQ(Shown(), 2317) << "the page it was reached from";
  EXPECT_TRUE(Dialogs().empty());
}

TEST_F(CgtScripPage, NotDeferred) {
  ToScrip("No");
  EXPECT_EQ(Cell(0, 1), "");
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 2322);
  ASSERT_EQ(Do(Next()), "");
  EXPECT_FALSE(InInstance(469, 1, [] { return FieldChecked(1136); }));
  EXPECT_EQ(Schedule(1137), 0);
}

// Ten swaps: the table grows past its nine rows and Part K counts them all.
TEST_F(CgtScripPage, TableGrows) {
  Begin({});
  for (int i = 0; i < 10; ++i) Asset(452, "Fund", "UN", {{1136, 100}, {1137, 60}, {1146, 100}}, {724}, "Yes");
  ASSERT_EQ(Do(ShowIndex(2321)), "");
  EXPECT_EQ(Cell(0, 10), "Fund");
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 2322);
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Schedule(1137), 600);
  EXPECT_EQ(Schedule(1138), 1000);
  EXPECT_EQ(Schedule(1139), 0);
}

// The help label follows the column; the cursor never rests on the name.
TEST_F(CgtScripPage, ClicksAndKeys) {
  Begin({[] { Swap("Yes"); }, [] { Swap("Yes"); }});
  ASSERT_EQ(Do(ShowIndex(2321)), "");
  const struct {
    int col;
    const char* section;
    int toCol;
  } clicks[] = {{0, "3", 2}, {3, "4", 3}, {2, "3", 2}};
  for (const auto& c : clicks) {
    vcltest::ClickCell(Grid(), c.col, 1);
    EXPECT_EQ(Section(), c.section) << c.col;
    EXPECT_EQ(Grid()->Col(), c.toCol) << c.col;
  }
  const struct {
    const char* name;
    int col, row;
    WORD key;
    TShiftState shift;
    int toCol, toRow;
  } keys[] = {
      {"Enter on the market value", 2, 1, VK_RETURN, {}, 2, 1},
      {"Tab on the market value", 2, 1, VK_TAB, {}, 3, 1},
      {"Enter on the cash", 3, 1, VK_RETURN, {}, 2, 2},
      {"Tab on the cash", 3, 2, VK_TAB, {}, 2, 3},
      {"Tab on the last cash", 3, 9, VK_TAB, {}, 2, 1},
      {"Shift+Tab on the cash", 3, 2, VK_TAB, TShiftState{ssShift}, 2, 2},
      {"Shift+Tab on the market value", 2, 2, VK_TAB, TShiftState{ssShift}, 3, 1},
      {"Shift+Tab on the first market value", 2, 1, VK_TAB, TShiftState{ssShift}, 3, 9},
  };
  for (const auto& k : keys) {
    SCOPED_TRACE(k.name);
    Grid()->SetTopRow(k.row > 5 ? k.row - 4 : 1);
    ASSERT_EQ(TypeInto(k.col, k.row, ""), "");
    vcltest::Press(k.key, k.shift);
    EXPECT_EQ(Grid()->Col(), k.toCol);
    EXPECT_EQ(Grid()->Row(), k.toRow);
  }
}

// From the choice table through the three pages to the schedule and on to
// section 24, with the return's fields as the schedule gives them.
TEST_F(CgtConcessionPages, Walk) {
  Begin({ActiveShares, [] { Asset(454, "Shop", "RA", {{1135, 2500}}, {746}); }});
  ASSERT_EQ(Do(Next()), "");
  ASSERT_EQ(Shown(), 2318);
  ASSERT_EQ(Do(Next()), "");
  ASSERT_EQ(Shown(), 2319);
  ASSERT_EQ(TypeInto(4, 1, "250"), "");
  for (int page : {2320, 2321, 2322, 2401}) {
    ASSERT_EQ(Do(Next()), "");
    EXPECT_EQ(Shown(), page);
  }
  EXPECT_TRUE(Dialogs().empty());
  // Part A 2000; Part F 1000 and Part G 250 leave 750.
  EXPECT_EQ(GetFieldVal(169, false), 2000);
  EXPECT_EQ(GetFieldVal(174, false), 750);
  EXPECT_EQ(GetFieldVal(175, false), 0);
  EXPECT_EQ(Schedule(1134), 2500);
}

}  // namespace

}  // namespace page_test::concessions_test
