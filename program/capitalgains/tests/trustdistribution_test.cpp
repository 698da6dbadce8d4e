// Sections 4a and 4b of the trust worksheets (units in a unit trust, an
// interest in another trust) through the main window's frame: where the
// answer of 4a leads and what its No forgets, the breakdown's net gain
// column, the totals Next hands on, and the leave check of 4b.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "program/capitalgains/capitalgains.h"
#include "program/capitalgains/tests/cgt_fixture.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/engine/worksheets.h"
#include "program/shell/tests/pagetest.h"
#include "program/shell/textlbl.h"
#include "program/shell/xgrid.h"

namespace page_test::trustdistribution_test {

namespace {

using TRow = std::vector<std::string>;  // the eleven cells of a breakdown row

// A row of a distribution: its period and its nine gains, the net gain last.
TRow Distribution(const std::string& period, const std::vector<std::string>& gains, const std::string& net) {
  // Cells are addressed by position, so gains not given are padded with empty strings: one gain
  // still makes eleven cells, with the net gain in column 10.
  TRow row{period};
  for (std::size_t i = 0; i < 9; ++i) row.push_back(i < gains.size() ? gains[i] : "");
  row.push_back(net);
  return row;
}

const std::string kEnterNet = "Please enter the net capital gain income distribution received from this trust.";
// The line break is part of the text, as the dialog is compared with it character for character.
const std::string kNotEqual =
    "Break down of capital gains received does not equal net\r\n"
    "capital gain income distribution received from this trust.";

class CgtTrustDistribution : public cgt_test::CgtPageTest {
 protected:
  // A value left at zero, false or empty is not written by Show, so its field keeps the state of a
  // new return.
  struct TInstance {
    long double netIncome = 0;     // 1171
    std::vector<TRow> rows;        // 1192
    long double netGainTotal = 0;  // 1182
    bool netGain = false;          // 1170
  };

  // A new return on the trust information question, instance 1 of a kind
  // stored with a description and the Section 4 values, then the page.
  void Show(int kind, int page, const TInstance& values) {
    Run({.Name = "start", .Start = ShowIndex(2216), .Path = {2216}});
    // The setters below act on the loaded instance, so they must stay between this load and the
    // save, and the save must come before the page is shown.
    frame->LoadWorksheetInstance(kind, 1);
    SetFieldStr(CurrentRecordFirst, "Family trust", false);
    if (values.netIncome != 0) SetFieldVal(1171, values.netIncome, false);
    if (values.netGainTotal != 0) SetFieldVal(1182, values.netGainTotal, false);
    if (values.netGain) SetFieldChecked(1170);
    if (!values.rows.empty()) {
      // The rows are stored as one flat list, row after row: with two rows the second starts at
      // string 11.
      TStringList* list = NewStringList();
      for (const TRow& row : values.rows)
        for (const std::string& cell : row) StringListAdd(list, cell);
      SetFieldLst(1192, list);
    }
    frame->SaveWorksheetInstance(kind, 1);
    ASSERT_EQ(Do(ShowIndex(page)), "");
    ASSERT_EQ(Shown(), page);
    // Looked up again at each Show. The cast gives null where XGrid1 is not a TXGrid, so tests
    // that use the grid through it start on a breakdown page.
    grid = dynamic_cast<TXGrid*>(vcltest::FindByName("XGrid1", CurPage));
  }
  // Reads instance n of a kind as stored.
  std::vector<std::string> Stored(int field) {
    // Reads whichever instance is loaded at the time, so it is called inside Instance; a field
    // without a list gives an empty vector.
    std::vector<std::string> cells;
    if (TStringList* list = GetFieldLst(field))
      for (int i = 0; i < list->Count(); ++i) cells.push_back(list->Strings(i));
    return cells;
  }

  TXGrid* grid = nullptr;
};

// No clears the net gain mark only where no net gain total is stored: with 500 in 1182 the mark
// stays. No also skips the breakdown page, which Yes leads to.
TEST_F(CgtTrustDistribution, Section4aAnswers) {
  const struct {
    const char* name;
    int kind, page;
    long double netGainTotal;
    bool yes;
    int next;
    bool netGainKept;
    int textSection;
  } rows[] = {
      {"unit trust, No without a net gain", 452, 2222, 0, false, 2229, false, 1},
      {"unit trust, No after a net gain of 500", 452, 2222, 500, false, 2229, true, 1},
      {"other trust, No", 453, 2237, 0, false, 2240, false, 2},
      {"unit trust, Yes", 452, 2222, 0, true, 2223, true, 1},
      {"other trust, Yes", 453, 2237, 0, true, 2238, true, 2},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // The mark starts ticked in every row, so finding it clear afterwards shows that the answer
    // cleared it.
    Show(r.kind, r.page, {.rows = {}, .netGainTotal = r.netGainTotal, .netGain = true});
    EXPECT_EQ(dynamic_cast<TTextLbl*>(vcltest::FindByName("TextLbl1", CurPage))->CurrentSection(), r.textSection);
    EXPECT_EQ(vcltest::Find<TControl>("DescLabel", CurPage)->Caption(), "Family trust");
    EXPECT_FALSE(frame->ActionPanel->Visible());
    ASSERT_EQ(Do(r.yes ? Yes() : No()), "");
    EXPECT_EQ(Shown(), r.next);
    EXPECT_TRUE(CgtCarryFlag);
    EXPECT_EQ(CgtCarriedInstance, 1);
    EXPECT_EQ(CgtCarriedKind, r.kind);
    Instance(r.kind, 1, [&] { EXPECT_EQ(FieldChecked(1170), r.netGainKept); });
  }
}

// The leave check of 4b, a row per outcome; Next leads on when it passes.
TEST_F(CgtTrustDistribution, Section4bCheck) {
  // Cents are dropped, not rounded: gains of 350.75 match a net gain of 350 but not 351, and a net
  // gain of 0.5 counts as none. The net gain need not reach the net income, since 350 passes
  // against 1000.
  const struct {
    const char* name;
    long double netIncome;
    std::vector<TRow> rows;
    std::string message;  // empty: passes
  } cases[] = {
      {"net income and no breakdown", 1000, {}, kEnterNet},
      {"a net gain that truncates to 0", 1000, {Distribution("30/06/2001", {"0.5"}, "0.5")}, kEnterNet},
      {"gains of 350.75 against 350", 1000, {Distribution("30/06/2001", {"100.75", "250"}, "350")}, ""},
      {"gains of 350.75 against 351", 1000, {Distribution("30/06/2001", {"100.75", "250"}, "351")}, kNotEqual},
      {"a net gain without net income is compared", 0, {Distribution("30/06/2001", {"100"}, "200")}, kNotEqual},
      {"over two rows",
       700,
       {Distribution("31/12/2000", {"", "", "", "", "300"}, "300"),
        Distribution("30/06/2001", {"", "", "", "", "", "", "", "400"}, "400")},
       ""},
      {"nothing entered", 0, {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Show(453, 2238, {.netIncome = c.netIncome, .rows = c.rows});
    ASSERT_NE(grid, nullptr);
    if (!c.message.empty()) {
      // Given before Next, because the message comes up while Next is being carried out.
      ASSERT_EQ(Do(Answer(mrOk)), "");
    }
    ASSERT_EQ(Do(Next()), "");
    if (c.message.empty()) {
      EXPECT_EQ(Shown(), 2240);
      EXPECT_TRUE(Dialogs().empty());
      continue;
    }
    EXPECT_EQ(Shown(), 2238);
    EXPECT_EQ(Dialogs(), (std::vector<TDialogSeen>{{"ShowMessage", "morvane2001", c.message}}));
    ASSERT_NE(Screen->ActiveControl(), nullptr);
    // While a cell is being edited the focus may be on a control inside the grid, so either
    // counts.
    EXPECT_TRUE(Screen->ActiveControl() == grid || Screen->ActiveControl()->Parent() == grid);
  }
}

// Gains of 100 against a net gain of 500 would stop Next. Prev raises no message and works out no
// totals: 1182 keeps its 999 instead of becoming 500, and the rows stay as entered.
TEST_F(CgtTrustDistribution, PrevPassesAndKeepsTheTotals) {
  Show(453, 2237, {.netIncome = 1000, .rows = {Distribution("30/06/2001", {"100"}, "500")}, .netGainTotal = 999});
  ASSERT_EQ(Do(Yes()), "");
  ASSERT_EQ(Do(Prev()), "");
  EXPECT_EQ(Shown(), 2237);
  EXPECT_TRUE(Dialogs().empty());
  Instance(453, 1, [&] {
    EXPECT_EQ(GetFieldVal(1182, false), 999);
    EXPECT_TRUE(FieldEmpty(1173));
    EXPECT_EQ(Stored(1192), Distribution("30/06/2001", {"100"}, "500"));
  });
}

// In the first row "abc" counts as 0, so 1+2+4+5+6+7+8+9 gives 42. The second row has no period,
// and its net gain of 55 is blanked rather than worked out as 10.
TEST_F(CgtTrustDistribution, ClickWorksOutTheNetGain) {
  Show(453, 2238,
       {.rows = {Distribution("30/06/2001", {"1", "2", "abc", "4", "5", "6", "7", "8", "9"}, ""),
                 Distribution("", {"10"}, "55")}});
  // Typing nothing leaves the cell's 1 in place, which the total of 42 includes.
  ASSERT_EQ(Do(TypeCell("XGrid1", 1, 1, "")), "");
  EXPECT_EQ(grid->Cells(10, 1), "42");
  EXPECT_EQ(grid->Cells(10, 2), "");
}

// The rows are sorted by date, not as text, which would put "30/06/2001" first.
TEST_F(CgtTrustDistribution, NextSortsAndHandsOnTheTotals) {
  const struct { int kind, page, next; } rows[] = {{453, 2238, 2240}, {452, 2223, 2225}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.page);
    Show(r.kind, r.page,
         {.netIncome = 900,
          .rows = {Distribution("30/06/2001", {"100", "", "", "", "200"}, "300"),
                   Distribution("31/12/2000", {"", "50", "", "", "", "", "", "", "550"}, "600")}});
    ASSERT_EQ(Do(Next()), "");
    EXPECT_EQ(Shown(), r.next);
    EXPECT_TRUE(Dialogs().empty());
    Instance(r.kind, 1, [&] {
      const std::vector<std::string> list = Stored(1192);
      // Stops the lambda before list[11] could be read out of range.
      ASSERT_EQ(list.size(), 22u);
      EXPECT_EQ(list[0], "31/12/2000");
      EXPECT_EQ(list[11], "30/06/2001");
      EXPECT_TRUE(FieldChecked(1170));
      // Column sums over both rows, the last being the net gain: 300 + 600 = 900, stored in 1182.
      const long double totals[] = {100, 50, 0, 0, 200, 0, 0, 0, 550, 900};
      for (int i = 0; i < 10; ++i) EXPECT_EQ(GetFieldVal(1173 + i, false), totals[i]) << 1173 + i;
      // Only the nine gains are copied; a tenth would land on 1192, the breakdown list itself.
      for (int i = 0; i < 9; ++i) EXPECT_EQ(GetFieldVal(1183 + i, false), totals[i]) << 1183 + i;
    });
  }
}

}  // namespace

}  // namespace page_test::trustdistribution_test
