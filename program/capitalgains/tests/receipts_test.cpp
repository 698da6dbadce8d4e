// Sections 4 and 4d of the asset worksheets (the non-assessable receipts)
// through the main window's frame: what each category's Section 4 records,
// the row checks with the cell they focus, the CGT event date and the parts
// that Section 4d closes by the date of payment, and what Next hands on.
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
#include "program/shell/xgrid.h"

namespace page_test::receipts_test {

namespace {

using TRow = std::vector<std::string>;

// Takes the receipts grid of an asset worksheet from stored rows to the page that Next opens. Show
// stores instance 1 of a kind, opens the page over it and keeps its grid; ExpectNext then presses
// Next and checks either the page reached or the refusal and the cell in focus. Show therefore has
// to run before a test reads the grid or calls ExpectNext. Each refused case carries a single
// fault, so the message tells which check spoke. What Next records is read back from the stored
// instance, not from the page.
class CgtReceipts : public cgt_test::CgtPageTest {
 protected:
  // A page over instance 1 of its kind, which holds a description, the
  // acquisition date, the cost base date and the rows of a list field.
  void Show(int kind, int page, const char* acquired, const char* effective, int listField,
            const std::vector<TRow>& rows) {
    // Each call starts again from a page with no worksheet open, so the rows and dates of one case
    // do not reach the next.
    Run({.Name = "start", .Start = ShowIndex(2216), .Path = {2216}});
    frame->LoadWorksheetInstance(kind, 1);
    SetFieldStr(710, "BHP", false);
    SetFieldStr(726, acquired, false);
    SetFieldStr(729, effective, false);
    // Without rows the list field is left unset, not given an empty list.
    if (!rows.empty()) {
      TStringList* list = NewStringList();
      // The list is flat, row after row, so every row must give all its cells, blanks included:
      // six for field 738, eight for field 1193. A short row would shift the cells of those after
      // it.
      for (const TRow& row : rows)
        for (const std::string& cell : row) StringListAdd(list, cell);
      SetFieldLst(listField, list);
    }
    // The page edits the stored instance, so the fields must be saved before it is opened.
    frame->SaveWorksheetInstance(kind, 1);
    ASSERT_EQ(Do(ShowIndex(page)), "");
    ASSERT_EQ(Shown(), page);
    grid = dynamic_cast<TXGrid*>(vcltest::FindByName("XGrid1", CurPage));
    ASSERT_NE(grid, nullptr);
  }
  // Next, and the message and the cell it focuses, or the page that follows.
  void ExpectNext(const std::string& message, int row, int next) {
    // The message comes up while Next is still running, so its answer has to be waiting
    // beforehand.
    if (!message.empty()) {
      ASSERT_EQ(Do(Answer(mrOk)), "");
    }
    ASSERT_EQ(Do(Next()), "");
    if (message.empty()) {
      EXPECT_EQ(Shown(), next);
      EXPECT_TRUE(Dialogs().empty());
      return;
    }
    EXPECT_EQ(Dialogs(), (std::vector<TDialogSeen>{{"ShowMessage", "morvane2001", message}}));
    ASSERT_NE(Screen->ActiveControl(), nullptr);
    // During an edit the focus may be on a control inside the grid instead of the grid itself.
    EXPECT_TRUE(Screen->ActiveControl() == grid || Screen->ActiveControl()->Parent() == grid);
    // The date column takes the focus whichever cell is at fault, even when it is the amount that
    // is missing.
    EXPECT_EQ(grid->Col(), 0);
    EXPECT_EQ(grid->Row(), row);
  }

  TXGrid* grid = nullptr;
};

// The worksheet's kind settles the CGT event before anything is typed: kind 456 shows the K1 event
// and stores "K1" in 748, with -1 in 747. The asset type is the same for all three kinds.
TEST_F(CgtReceipts, Section4ByCategory) {
  const struct {
    int kind, page, help;
    const char* event;
    const char* code;
  } rows[] = {
      {451, 2210, 65, "G1 - Capital payment for shares", "G1"},
      {456, 2269, 292, "K1 - Partial realisation of an intellectual property right", "K1"},
      {457, 2281, 63, "F4 - payment from a lessor for changing a lease", "F4"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.page);
    Show(r.kind, r.page, "", "", 738, {});
    EXPECT_EQ(CurPage->HelpContext, r.help);
    EXPECT_EQ(vcltest::Find<TControl>("EventLbl", CurPage)->Caption(), r.event);
    EXPECT_EQ(vcltest::Find<TComboBox>("TypeTextComboBox", CurPage)->Text(),
              "Non-active asset - Other asset CGT event");
    EXPECT_EQ(GetFieldStr(748), r.code);
    EXPECT_EQ(GetFieldVal(747, false), -1);
    EXPECT_EQ(GetFieldStr(1150), "ON");
    EXPECT_EQ(GetFieldVal(1149, false), 1);
  }
}

// The two date limits differ at their edge: a receipt on the cost base date, 01/07/1996, is
// refused, while one on the acquisition date, 01/07/1995, passes. A date needs an amount, but a
// comment may stand alone.
TEST_F(CgtReceipts, Section4RowChecks) {
  const std::string beforeEffective =
      "Check dates. A non-assessable receipt cannot be received before the cost base effective date.";
  const struct {
    const char* name;
    const char* acquired;
    const char* effective;
    std::vector<TRow> rows;
    std::string message;
    int row;
  } cases[] = {
      {"on the cost base date",
       "01/07/1995",
       "01/07/1996",
       {{"01/07/1996", "", "", "500", "", ""}},
       beforeEffective,
       1},
      {"on the acquisition date", "01/07/1995", "", {{"01/07/1995", "", "", "500", "", ""}}, "", 0},
      {"before the acquisition",
       "01/07/1995",
       "",
       {{"01/07/1996", "", "", "500", "", ""}, {"30/06/1995", "", "", "500", "", ""}},
       "Check dates. A non-assessable receipt cannot be received before the date of acquisition.",
       1},  // Next sorts the rows first
      {"a date without an amount",
       "01/07/1995",
       "",
       {{"01/07/1996", "", "", "", "", ""}},
       "If either dates and amount are present then all must be completed.",
       1},
      {"a comment only", "01/07/1995", "", {{"", "", "", "", "", "note"}}, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Show(451, 2210, c.acquired, c.effective, 738, c.rows);
    ExpectNext(c.message, c.row, 2211);
  }
}

// A payment from the later years takes the 30 June that ends its income year as event date, so
// 15/03/2000 gives 30/06/2000 and 15/08/2000 gives 30/06/2001; an earlier one keeps its own date.
// The further back the payment, the more parts are closed.
TEST_F(CgtReceipts, Section4dEventDateAndParts) {
  const struct {
    const char* paid;
    const char* event;
    bool concession, taxFree, taxExempted;  // open
  } rows[] = {
      {"15/08/2000", "30/06/2001", true, true, true},    {"15/03/2000", "30/06/2000", true, true, true},
      {"10/05/1998", "10/05/1998", false, true, true},   {"01/01/1989", "01/01/1989", false, true, false},
      {"01/01/1985", "01/01/1985", false, false, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.paid);
    // All four parts start filled, 10 + 20 + 30 + 40 = 100, so a part found blank below was
    // emptied by the page.
    Show(452, 2225, "", "", 1193, {{r.paid, "", "", "100", "10", "20", "30", "40"}});
    ASSERT_EQ(Do(TypeCell("XGrid1", 2, 1, "")), "");
    EXPECT_EQ(grid->Cells(1, 1), r.event);
    const struct {
      int col;
      bool open;
    } parts[] = {{4, r.concession}, {5, r.taxFree}, {6, r.taxExempted}};
    for (const auto& p : parts) {
      EXPECT_EQ(grid->TabStops(p.col), p.open) << p.col;
      if (!p.open) {
        EXPECT_EQ(grid->Cells(p.col, 1), "") << p.col;
      }
    }
  }
  // The event date follows from the payment date alone: without one, the stored 30/06/2001 is
  // cleared, and no part is closed.
  Show(452, 2225, "", "", 1193, {{"", "30/06/2001", "payment", "", "", "", "", ""}});
  ASSERT_EQ(Do(TypeCell("XGrid1", 2, 1, "")), "");
  EXPECT_EQ(grid->Cells(1, 1), "");
  for (int col : {4, 5, 6}) EXPECT_TRUE(grid->TabStops(col)) << col;
}

// The parts must add up exactly: 400 + 300 + 200 + 50 is 950, not 1000, and is refused. Unlike the
// comment in Section 4, a description alone makes a row incomplete here.
TEST_F(CgtReceipts, Section4dChecksAndNext) {
  const std::string sum =
      "The sum of CGT concession amounts, tax free amounts, tax exempted amounts and tax deferred amounts\r\n"
      "must equal the non-assessable amount received.";
  const struct {
    const char* name;
    std::vector<TRow> rows;
    std::string message;
    int row;
  } cases[] = {
      {"parts short of the total", {{"15/08/2000", "", "", "1000", "400", "300", "200", "50"}}, sum, 1},
      {"a description only",
       {{"15/08/2000", "", "", "100", "100", "", "", ""}, {"", "", "payment", "", "", "", "", ""}},
       "If either dates and amount are present then all must be completed.",
       2},
      {"before the acquisition",
       {{"01/01/1990", "", "", "100", "", "", "", "100"}},
       "Check dates. A non-assessable receipt cannot be received before the date of acquisition.",
       1},
      {"parts equal to the total", {{"15/08/2000", "", "", "1000", "400", "300", "200", "100"}}, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Show(452, 2225, "01/07/1995", "", 1193, c.rows);
    ExpectNext(c.message, c.row, 2229);
  }
  // This reads what the last case of the table stored, so the case that passes has to stay last.
  // 400 is the concession part of its only row.
  Instance(452, 1, [] {
    EXPECT_EQ(GetFieldVal(1194, false), 400);
    EXPECT_TRUE(FieldChecked(1167));
    EXPECT_FALSE(FieldChecked(1168));
  });

  // With no rows Next still goes on, and the pair of answers turns round: 1168 is ticked in place
  // of 1167.
  Show(452, 2225, "01/07/1995", "", 1193, {});
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 2229);
  Instance(452, 1, [] {
    EXPECT_TRUE(FieldChecked(1168));
    EXPECT_FALSE(FieldChecked(1167));
  });
}

}  // namespace

}  // namespace page_test::receipts_test
