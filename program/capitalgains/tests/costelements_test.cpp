// Section 3 of the asset worksheets (the cost elements) through the main
// window's frame: its row checks in order, each with the cell it focuses,
// the click that empties an adjustment row's excluded amounts, the pick list
// of a category, and where Next goes.
#include <gtest/gtest.h>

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

namespace page_test::costelements_test {

namespace {

using TRow = std::vector<std::string>;  // the eight cells of a grid row

// Cut to the 40 characters that the element column holds; the full text ends in "acquisition" and
// has 41.
constexpr const char* k2A = "2A - Incidentals re holding & acquisitio";
constexpr const char* k6C = "6C - Adjustments to the cost base";
// Also 40 characters long, counting the two spaces after the dash, which are part of the text.
constexpr const char* k6R = "6R -  Adjustments to the reduced cost ba";

// ShowSection3 stores the data, opens the page over it and leaves grid pointing at that page's
// grid, which the tests then read and drive. It has to run before grid is used.
class CgtCostElements : public cgt_test::CgtPageTest {
 protected:
  // Shows the Section 3 page of a category over instance 1 of its kind,
  // which holds a description, the acquisition date, the effective date of
  // Section 2, the payments answer and the grid rows.
  void ShowSection3(int kind, int page, const char* acquired, const std::vector<TRow>& rows, const char* effective = "",
                    bool payments = false) {
    Run({.Name = "start", .Start = ShowIndex(2216), .Path = {2216}});
    frame->LoadWorksheetInstance(kind, 1);
    SetFieldStr(710, "Lot 7", false);
    SetFieldStr(726, acquired, false);
    SetFieldStr(729, effective, false);
    // Field 1167 is touched only for a yes; otherwise the question is left as the loaded instance
    // has it.
    if (payments) SetFieldChecked(1167);
    // The rows are stored flat, eight strings to a row, so cell c of the row with zero-based index
    // r is string r * 8 + c. The amount (cell 4) of the second row is string 12. Empty cells must
    // be added too, or the cells behind them would shift.
    TStringList* list = NewStringList();
    for (const TRow& row : rows)
      for (const std::string& cell : row) StringListAdd(list, cell);
    SetFieldLst(737, list);
    frame->SaveWorksheetInstance(kind, 1);
    // Set to the kind just saved before the page opens, so that both speak of the same worksheet.
    CgtKind = kind;
    ASSERT_EQ(Do(ShowIndex(page)), "");
    ASSERT_EQ(Shown(), page);
    // The cast gives null both when no control has the name and when the control is of another
    // class; the assertion below covers both.
    grid = dynamic_cast<TXGrid*>(vcltest::FindByName("XGrid1", CurPage));
    ASSERT_NE(grid, nullptr);
  }

  // Null until ShowSection3 has run. It belongs to the page shown at that moment, so a test that
  // shows the page again looks the grid up anew.
  TXGrid* grid = nullptr;
};

// Each case opens page 2248 over its stored rows and presses Next. It must either reach 2249
// silently or stay with one message and the expected cell selected.
TEST_F(CgtCostElements, RowChecks) {
  const struct {
    const char* name;
    const char* acquired;   // 726
    const char* effective;  // 729
    // Cell 0 is the element, 1 and 2 are dates, 4 is the amount, 5 and 6 are the excluded amounts
    // and 7 is a free note. A row holding only a note counts as blank and passes, while 31/02/2000
    // is treated like a missing date.
    std::vector<TRow> rows;
    const char* message;  // empty: the page passes
    // Stored rows count from 1 here. In "incurred before the acquisition" the faulty row is listed
    // second but expected in row 1, its place once the rows are in date order: 01/01/2000 comes
    // before 01/03/2000. Passing cases hold 0, 0, which is not read.
    int col, row;         // the cell focused
  } cases[] = {
      {"element 1 after Section 2",
       "01/07/1999",
       "01/08/1999",
       {{"1 - Original Purchase", "01/09/1999", "01/09/1999", "", "5000.00", "", "", ""}},
       "If you completed Section 2, Cost element 1 can only be entered if purchased by installments.",
       0,
       1},
      {"incurred before the acquisition",
       "01/02/2000",
       "",
       {{k2A, "01/03/2000", "01/03/2000", "", "10.00", "", "", ""},
        {k2A, "01/01/2000", "01/01/2000", "", "100.00", "", "", ""}},
       "Check dates. An expense must be incurred no earlier than the acquisition date.",
       0,
       1},
      {"incurred before the effective date",
       "01/07/1999",
       "01/03/2000",
       {{k2A, "01/01/2000", "01/01/2000", "", "100.00", "", "", ""}},
       "Check dates. An expense must be incurred no earlier than the effective date entered previously..",
       0,
       1},
      {"excluded more than the amount",
       "01/07/1999",
       "",
       {{k2A, "01/01/2000", "01/01/2000", "", "100.00", "150.00", "", ""}},
       "Check Cost Base adjustment amount entered.  Amount entered must not exceed original amount already entered.",
       4,
       1},
      {"a date without an amount",
       "01/07/1999",
       "",
       {{k2A, "01/01/2000", "01/01/2000", "", "100.00", "", "", ""}, {k2A, "01/02/2000", "", "", "", "", "", ""}},
       "If either dates and amount are present then all must be completed.",
       0,
       2},
      {"a date that does not read",
       "01/07/1999",
       "",
       {{k2A, "31/02/2000", "01/01/2000", "", "100.00", "", "", ""}},
       "If either dates and amount are present then all must be completed.",
       0,
       1},
      {"6C positive",
       "01/07/1999",
       "",
       {{k6C, "01/01/2000", "01/01/2000", "", "250.00", "", "", ""}},
       "If cost element 6C or 6R is present, amount must be entered as a negative.",
       0,
       1},
      {"6C negative", "01/07/1999", "", {{k6C, "01/01/2000", "01/01/2000", "", "-250.00", "", "", ""}}, "", 0, 0},
      {"blank rows", "01/07/1999", "", {{"", "", "", "", "", "", "", "note"}}, "", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShowSection3(454, 2248, c.acquired, c.rows, c.effective);
    if (*c.message != '\0') {
      // Given before Next, because the message has to be answered while Next is still running.
      ASSERT_EQ(Do(Answer(mrOk)), "");
    }
    ASSERT_EQ(Do(Next()), "");
    if (*c.message == '\0') {
      EXPECT_EQ(Shown(), 2249);
      EXPECT_TRUE(Dialogs().empty());
      continue;
    }
    EXPECT_EQ(Shown(), 2248);
    EXPECT_EQ(Dialogs(), (std::vector<TDialogSeen>{{"ShowMessage", "morvane2001", c.message}}));
    ASSERT_NE(Screen->ActiveControl(), nullptr);
    // While a cell is being edited the focus can lie on the editor inside the grid instead of the
    // grid itself, so both are accepted.
    EXPECT_TRUE(Screen->ActiveControl() == grid || Screen->ActiveControl()->Parent() == grid);
    EXPECT_EQ(grid->Col(), c.col);
    EXPECT_EQ(grid->Row(), c.row);
  }
}

// The rows are stored in the reverse of the expected order. "c" goes last by its first date,
// 01/03/2000. "a" and "b" agree on both dates, 01/01/2000 and 01/02/2000, so the element decides
// and 2A comes before 6C.
TEST_F(CgtCostElements, NextSortsTheRowsByDatesAndElement) {
  ShowSection3(454, 2248, "01/07/1999",
               {{k2A, "01/03/2000", "01/03/2000", "", "30.00", "", "", "c"},
                {k6C, "01/01/2000", "01/02/2000", "", "-10.00", "", "", "b"},
                {k2A, "01/01/2000", "01/02/2000", "", "20.00", "", "", "a"}});
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 2249);
  // Shown again, the page holds the rows as they were stored.
  ASSERT_EQ(Do(ShowIndex(2248)), "");
  // The page has been shown anew, so the earlier pointer is not relied on.
  grid = dynamic_cast<TXGrid*>(vcltest::FindByName("XGrid1", CurPage));
  ASSERT_NE(grid, nullptr);
  // The notes in column 7 identify the rows whatever their new position.
  EXPECT_EQ(grid->Cells(7, 1), "a");
  EXPECT_EQ(grid->Cells(7, 2), "b");
  EXPECT_EQ(grid->Cells(7, 3), "c");
}

TEST_F(CgtCostElements, ClickShowsTheColumnHelpAndEmptiesAnAdjustment) {
  ShowSection3(454, 2248, "01/07/1999",
               {{k6R, "01/01/2000", "01/01/2000", "", "-100.00", "10.00", "5.00", ""},
                {k2A, "01/01/2000", "01/01/2000", "", "100.00", "10.00", "5.00", ""}});
  auto* help = dynamic_cast<TTextLbl*>(vcltest::FindByName("YBLbl", CurPage));
  ASSERT_NE(help, nullptr);
  // An empty text makes TypeCell act as a plain click: the cell takes the focus and its contents
  // stay, as the 2A row shows below.
  ASSERT_EQ(Do(TypeCell("XGrid1", 1, 2, "")), "");
  EXPECT_EQ(help->CurrentSection(), 9) << "the date incurred of real estate";
  // Scrolls the grid so that column 3 comes first, ahead of the clicks on column 5.
  grid->SetLeftCol(3);
  ASSERT_EQ(Do(TypeCell("XGrid1", 5, 2, "")), "");
  EXPECT_EQ(grid->Cells(5, 2), "10.00") << "a 2A row keeps its excluded amounts";
  // The same click as on the 2A row, now on the 6R row. It must empty both excluded amounts, 10.00
  // and 5.00, although only column 5 is clicked, and leave the amount of -100.00 alone.
  ASSERT_EQ(Do(TypeCell("XGrid1", 5, 1, "")), "");
  EXPECT_EQ(help->CurrentSection(), 6);
  EXPECT_EQ(grid->Cells(5, 1), "");
  EXPECT_EQ(grid->Cells(6, 1), "");
  EXPECT_EQ(grid->Cells(4, 1), "-100.00");
}

TEST_F(CgtCostElements, PickListOfTheCategory) {
  const struct {
    int kind, page;
    std::vector<std::string> codes;
    // The help section expected for column 1, which differs by category: 9 for kind 455, 2 for
    // kinds 451 and 461.
    int incurredSection;
  } cases[] = {
      {455, 2258, {"1", "2A", "2B", "4", "5"}, 9},
      {451, 2209, {"1", "1D", "2A", "2B", "3A", "5"}, 2},
      {461, 2308, {"1", "1D", "2A", "2B", "3A", "3B", "4", "5", "6C", "6R"}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // No rows are stored, yet the grid still offers row 1 to click on.
    ShowSection3(c.kind, c.page, "01/07/1999", {});
    ASSERT_EQ(Do(TypeCell("XGrid1", 1, 1, "")), "");
    EXPECT_EQ(dynamic_cast<TTextLbl*>(vcltest::FindByName("YBLbl", CurPage))->CurrentSection(), c.incurredSection);
    // The element cell must be the active one before the key is pressed, since the grid's in-place
    // editor works on the active cell.
    ASSERT_EQ(Do(TypeCell("XGrid1", 0, 1, "")), "");
    // Alt+Down is the usual key for dropping down a list.
    vcltest::Press(VK_DOWN, TShiftState{ssAlt});
    auto* editor = dynamic_cast<TXGridInplaceEdit*>(grid->InplaceEditor());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->ListVisible());
    std::vector<std::string> codes;
    for (int i = 0; i < editor->PickList()->Items()->Count(); ++i) {
      const std::string entry = editor->PickList()->Items()->Strings(i);
      // Keeps what stands before the first space: in "2A - Incidentals" the space is at index 2,
      // which leaves "2A". An entry without a space would be kept whole.
      codes.push_back(entry.substr(0, entry.find(' ')));
    }
    EXPECT_EQ(codes, c.codes);
    // Dismisses the open list before the next case starts again with Run.
    vcltest::Press(VK_ESCAPE);
  }
}

// An element longer than the column (41 characters in a column of 40),
// typed in full or chosen from the list, keeps the column's 40 characters,
// also when the page is shown again.
TEST_F(CgtCostElements, AnElementLongerThanTheColumnKeepsTheColumnsLength) {
  const std::string whole = "2A - Incidentals re holding & acquisition";
  ASSERT_EQ(whole.size(), 41u);
  // Drops only the final "n", which gives the same text as k2A.
  const std::string held = whole.substr(0, 40);
  ShowSection3(455, 2258, "01/07/1999", {});
  ASSERT_EQ(Do(TypeCell("XGrid1", 0, 1, whole)), "");
  // Completes row 1 with both dates and an amount, the cells that the row checks want together.
  for (const TPageStep& step :
       {TypeCell("XGrid1", 1, 1, "01/08/1999"), TypeCell("XGrid1", 2, 1, "01/08/1999"), TypeCell("XGrid1", 4, 1, "10")})
    ASSERT_EQ(Do(step), "") << step.Describe();
  EXPECT_EQ(grid->Cells(0, 1), held);
  // The list is searched for the full 41 characters, but the cell must end up with 40, just like
  // the typed one.
  ASSERT_EQ(Do(PickCell("XGrid1", 0, 2, whole)), "");
  EXPECT_EQ(grid->Cells(0, 2), held);
  // The last step moves on to row 3, so the amount of row 2 is no longer being edited when the
  // page is left.
  for (const TPageStep& step : {TypeCell("XGrid1", 1, 2, "01/08/1999"), TypeCell("XGrid1", 2, 2, "01/08/1999"),
                                TypeCell("XGrid1", 4, 2, "20"), TypeCell("XGrid1", 0, 3, "")})
    ASSERT_EQ(Do(step), "") << step.Describe();
  // Going to another page and back makes the grid fill from what was stored, so the checks below
  // cover storage as well as display.
  ASSERT_EQ(Do(ShowIndex(2257)), "");
  ASSERT_EQ(Do(ShowIndex(2258)), "");
  grid = dynamic_cast<TXGrid*>(vcltest::FindByName("XGrid1", CurPage));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->Cells(0, 1), held);
  EXPECT_EQ(grid->Cells(0, 2), held);
}

// Kind 451 shows both outcomes: from 2209 a ticked payments answer leads to 2210, and an unticked
// one passes over it to 2211.
TEST_F(CgtCostElements, NextPassesOverThePaymentsSection) {
  const struct {
    int kind, page;
    bool payments;
    int next;
  } cases[] = {
      {451, 2209, false, 2211}, {451, 2209, true, 2210},  {456, 2268, false, 2270},
      {457, 2280, true, 2281},  {452, 2221, false, 2222},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    // The effective date is passed as an empty string only to reach the payments argument behind
    // it.
    ShowSection3(c.kind, c.page, "01/07/1999", {}, "", c.payments);
    ASSERT_EQ(Do(Next()), "");
    EXPECT_EQ(Shown(), c.next);
    EXPECT_TRUE(Dialogs().empty());
  }
}

}  // namespace

}  // namespace page_test::costelements_test
