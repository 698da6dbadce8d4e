// The item screen pattern's helpers (program/shell/pagepattern.h) on test
// pages hosted by the main window's frame: one table per helper.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/items/items.h"
#include "program/items/pagestate.h"
#include "program/shell/dispatch.h"
#include "program/shell/pagepattern.h"
#include "program/shell/tests/pagetest.h"

void RegisterItemTestPages();

namespace page_test::pattern_test {

namespace {

constexpr const char* kDeleteQuestion =
    "Data exists for this item\r\rAre you sure you want to delete it?\r\rIf you select 'Yes' all data for this item "
    "will be lost";
const TDialogSeen kWarning{"MessageDlg", "Warning", kDeleteQuestion};

// The test pages at page indexes of their own: the item question that moves
// on regardless at 501, the one that reads the result at 701, the grid of
// entries at 1201 to 1205, the page with a leave check at 1701 to 1703, the
// grid with an editable block at 2001, the worksheet page (kind 20) at 2002.
void PlaceTestPages() {
  auto byName = [](const char* name) { return [name](TComponent* owner) { return CreatePageOfClass(name, owner); }; };
  RegisterPageClass(501, byName("TTestAnswerPage"));
  RegisterPageClass(701, byName("TTestResultPage"));
  for (int index = 1201; index <= 1205; ++index) RegisterPageClass(index, byName("TTestRuleGrid"));
  RegisterPageClass(2001, byName("TTestRoutedGrid"));
  RegisterPageClass(2002, byName("TTestWorksheetPage"));
  for (int index = 1701; index <= 1703; ++index) RegisterPageClass(index, byName("TTestCheckPage"));
}

class PagePattern : public PageTest {
 protected:
  PagePattern() : PageTest({RegisterItemPages, RegisterItemTestPages, PlaceTestPages}) {}

  TXGrid* Grid() { return dynamic_cast<TXGrid*>(vcltest::FindByName("XGrid1", CurPage)); }
  // The grid with an editable block (columns 3 to 5) over three payers.
  void ShowRoutedGrid() {
    Run({.Name = "the routed grid",
         .Seeds = {List(410, {"Acme", "01/07/2000", "S", "100.00", "10.00", "first",   //
                              "Bolt", "02/07/2000", "S", "200.00", "20.00", "second",  //
                              "Crane", "03/07/2000", "S", "300.00", "30.00", "third"})},
         .Start = ShowIndex(2001),
         .Path = {2001}});
  }
};

// No and the deletion list: the two variants, with data and without.
TEST_F(PagePattern, NoDeletesTheItem) {
  const TPageCase rows[] = {
      {.Name = "moves on regardless: No to the warning keeps the data and leaves the item",
       .Seeds = {Number(931, 250)},
       .Start = ShowIndex(501),
       .Steps = {Answer(mrNo), No()},
       .Path = {501, 601},
       .Fields = {Number(931, 250)},
       .Messages = {kWarning}},
      {.Name = "moves on regardless: Yes to the warning deletes every field of the list",
       .Seeds = {Number(931, 250), Text(932, "a note"), Number(933, 7)},
       .Start = ShowIndex(501),
       .Steps = {Answer(mrYes), No()},
       .Path = {501, 601},
       .Fields = {Empty(931), Empty(932), Number(933, 7)},
       .Messages = {kWarning}},
      {.Name = "moves on regardless: an empty item asks nothing",
       .Start = ShowIndex(501),
       .Steps = {No()},
       .Path = {501, 601}},
      {.Name = "Yes goes on to the item's next page", .Start = ShowIndex(501), .Steps = {Yes()}, .Path = {501, 502}},
      {.Name = "reads the result: No to the warning, no follow-up, still moves",
       .Seeds = {Text(932, "kept")},
       .Start = ShowIndex(701),
       .Steps = {Answer(mrNo), No()},
       .Path = {701, 801},
       .Fields = {Text(932, "kept"), Empty(935)},
       .Messages = {kWarning}},
      {.Name = "reads the result: Yes to the warning, then the follow-up",
       .Seeds = {Text(932, "gone")},
       .Start = ShowIndex(701),
       .Steps = {Answer(mrYes), No()},
       .Path = {701, 801},
       .Fields = {Empty(932), Number(935, 1)},
       .Messages = {kWarning}},
      {.Name = "reads the result: an empty item, the follow-up without a question",
       .Start = ShowIndex(701),
       .Steps = {No()},
       .Path = {701, 801},
       .Fields = {Number(935, 1)}},
      {.Name = "reads the result: Yes skips a step", .Start = ShowIndex(701), .Steps = {Yes()}, .Path = {701, 703}},
  };
  for (const TPageCase& row : rows) Run(row);
}

// The field-kind guard: a field of another kind is cleared and given the
// page's kind; a field of the page's kind keeps its value.
TEST_F(PagePattern, FieldKindGuard) {
  struct {
    const char* name;
    std::vector<TFieldValue> seeds;
    std::vector<TFieldValue> fields;
  } const rows[] = {
      {"texts where a list and dollars belong", {Text(410, "a text"), Text(933, "abc")}, {Empty(410), Empty(933)}},
      {"unset fields", {}, {Empty(410), Empty(933)}},
      {"a number where a list belongs", {Number(410, 12)}, {Empty(410)}},
      {"the right kinds stay",
       {List(410, {"Books", "12.00"}), Number(933, 40)},
       {List(410, {"Books", "12.00"}), Number(933, 40)}},
  };
  for (const auto& r : rows) {
    Run({.Name = r.name, .Seeds = r.seeds, .Start = ShowIndex(1201), .Path = {1201}, .Fields = r.fields});
    EXPECT_EQ(FieldKind(410), fkList) << r.name;
    EXPECT_EQ(FieldKind(933), fkDollars) << r.name;
  }
}

// Totals on destroy: the amount column's total is written once the page is
// freed, whichever way it is left.
TEST_F(PagePattern, ColumnTotalsOnDestroy) {
  const TPageCase rows[] = {
      {.Name = "Next",
       .Start = ShowIndex(1201),
       .Steps = {TypeCell("XGrid1", 0, 1, "Books"), TypeCell("XGrid1", 1, 1, "12.50"), TypeCell("XGrid1", 0, 2, "Pens"),
                 TypeCell("XGrid1", 1, 2, "7.25"), Next()},
       .Path = {1201, 1202},
       .Fields = {Number(933, 19.75L), List(410, {"Books", "12.50", "", "", "Pens", "7.25", "", ""})}},
      {.Name = "Prev, a typed zero gives the entered-zero marker",
       .Seeds = {Number(933, 99)},
       .Start = ShowIndex(401),
       .Steps = {ShowIndex(1202), TypeCell("XGrid1", 0, 1, "Nothing"), TypeCell("XGrid1", 1, 1, "0"), Prev()},
       .Path = {401, 1202, 401},
       .Fields = {Number(933, 0.0011L)}},
      {.Name = "an empty grid gives 0",
       .Seeds = {Number(933, 99)},
       .Start = ShowIndex(1203),
       .Steps = {ShowIndex(401)},
       .Path = {1203, 401},
       .Fields = {Empty(933)}},
  };
  for (const TPageCase& row : rows) Run(row);
}

// The description rules: the cells of row 1 once the steps are done, the
// page still shown (1201 columns after 0, 1202 every column, 1203 the amount
// column only, 1204 two naming columns, 1205 row wipe).
TEST_F(PagePattern, DescriptionRules) {
  const TFieldValue seeded = List(410, {"Books", "12.00", "a note", "H"});
  struct {
    const char* name;
    int index;
    std::vector<TFieldValue> seeds;
    std::vector<TPageStep> steps;
    std::vector<std::string> row1;
  } const rows[] = {
      {"an amount before the description is erased", 1201, {}, {TypeCell("XGrid1", 1, 1, "500")}, {"", "", "", ""}},
      {"an amount after the description stays",
       1201,
       {},
       {TypeCell("XGrid1", 0, 1, "Books"), TypeCell("XGrid1", 1, 1, "500")},
       {"Books", "500", "", ""}},
      {"a note before the description is erased", 1201, {}, {TypeCell("XGrid1", 2, 1, "later")}, {"", "", "", ""}},
      {"columns after 0: a blank description stays as typed",
       1201,
       {},
       {TypeCell("XGrid1", 0, 1, "  ")},
       {"  ", "", "", ""}},
      {"columns after 0: clearing the description keeps the row",
       1201,
       {seeded},
       {TypeCell("XGrid1", 0, 1, "\b")},
       {"", "12.00", "a note", "H"}},
      {"every column: a blank description is erased too", 1202, {}, {TypeCell("XGrid1", 0, 1, "  ")}, {"", "", "", ""}},
      {"every column: an amount before the description is erased",
       1202,
       {},
       {TypeCell("XGrid1", 1, 1, "500")},
       {"", "", "", ""}},
      {"every column: a description stays", 1202, {}, {TypeCell("XGrid1", 0, 1, "Pens")}, {"Pens", "", "", ""}},
      {"amount only: the amount is erased", 1203, {}, {TypeCell("XGrid1", 1, 1, "500")}, {"", "", "", ""}},
      {"amount only: a note stays", 1203, {}, {TypeCell("XGrid1", 2, 1, "later")}, {"", "", "later", ""}},
      {"two names: an amount with the first name only is erased",
       1204,
       {},
       {TypeCell("XGrid1", 0, 1, "Smith Trust"), TypeCell("XGrid1", 1, 1, "500")},
       {"Smith Trust", "", "", ""}},
      {"two names: an amount with the second name only is erased",
       1204,
       {},
       {TypeCell("XGrid1", 2, 1, "J Smith"), TypeCell("XGrid1", 1, 1, "500")},
       {"", "", "J Smith", ""}},
      {"two names: an amount with both names stays",
       1204,
       {},
       {TypeCell("XGrid1", 0, 1, "Smith Trust"), TypeCell("XGrid1", 2, 1, "J Smith"), TypeCell("XGrid1", 1, 1, "500")},
       {"Smith Trust", "500", "J Smith", ""}},
      {"row wipe: an amount before the description is erased",
       1205,
       {},
       {TypeCell("XGrid1", 1, 1, "500")},
       {"", "", "", ""}},
      {"row wipe: clearing the description empties the row, the hidden cell too",
       1205,
       {seeded},
       {TypeCell("XGrid1", 0, 1, "\b")},
       {"", "", "", ""}},
      {"row wipe: a changed description keeps the row",
       1205,
       {seeded},
       {TypeCell("XGrid1", 0, 1, "Pens")},
       {"Pens", "12.00", "a note", "H"}},
  };
  for (const auto& r : rows) {
    Run({.Name = r.name, .Seeds = r.seeds, .Start = ShowIndex(r.index), .Steps = r.steps, .Path = {r.index}});
    auto* grid = dynamic_cast<TXGrid*>(vcltest::FindByName("XGrid1", CurPage));
    ASSERT_NE(grid, nullptr);
    std::vector<std::string> row1;
    for (int col = 0; col < 4; ++col) row1.push_back(grid->Cells(col, 1));
    EXPECT_EQ(row1, r.row1) << r.name;
  }
}

// Keyboard routing over the editable block: where Enter, Tab and Shift+Tab
// in a cell lead, and whether the grid saw the key.
TEST_F(PagePattern, KeyboardRouting) {
  const TShiftState none, shift{ssShift};
  struct {
    const char* name;
    int col, row;
    WORD key;
    TShiftState shift;
    int toCol, toRow;
  } const rows[] = {
      {"Enter in the last editable cell goes to the next row's first", 5, 1, VK_RETURN, none, 3, 2},
      {"Tab likewise", 5, 2, VK_TAB, none, 3, 3},
      {"Enter in the last row's last editable cell wraps to row 1's first", 5, 3, VK_RETURN, none, 3, 1},
      {"Tab in the last row wraps too", 5, 3, VK_TAB, none, 3, 1},
      {"Shift+Tab in the first editable cell goes to the row before's last", 3, 3, VK_TAB, shift, 5, 2},
      {"Shift+Tab in row 1's first goes to the last row's last", 3, 1, VK_TAB, shift, 5, 3},
      {"Tab inside the block is the grid's own move", 3, 2, VK_TAB, none, 4, 2},
      {"Shift+Enter in the last editable cell is not routed", 5, 2, VK_RETURN, shift, 5, 2},
  };
  for (const auto& r : rows) {
    ShowRoutedGrid();
    TXGrid* grid = Grid();
    ASSERT_NE(grid, nullptr);
    vcltest::ClickCell(grid, r.col, r.row);
    ASSERT_EQ(grid->Col(), r.col) << r.name;
    ASSERT_EQ(grid->Row(), r.row) << r.name;
    vcltest::Press(r.key, r.shift);
    EXPECT_EQ(grid->Col(), r.toCol) << r.name;
    EXPECT_EQ(grid->Row(), r.toRow) << r.name;
    EXPECT_EQ(grid->RowCount(), 4) << r.name;
  }
}

// RouteGridKey itself: a routed key is consumed, any other is left alone.
TEST_F(PagePattern, RoutedKeysAreConsumed) {
  ShowRoutedGrid();
  TXGrid* grid = Grid();
  ASSERT_NE(grid, nullptr);
  struct {
    int col, row;
    WORD key;
    TShiftState shift;
    bool routed;
  } const rows[] = {
      {5, 3, VK_RETURN, {}, true}, {3, 1, VK_TAB, {ssShift}, true}, {4, 1, VK_RETURN, {}, false},
      {5, 1, VK_DOWN, {}, false},  {3, 2, VK_RETURN, {}, false},
  };
  for (const auto& r : rows) {
    grid->SetCol(r.col);
    grid->SetRow(r.row);
    WORD key = r.key;
    EXPECT_EQ(RouteGridKey(grid, key, r.shift, 3, 5), r.routed) << r.col << "," << r.row << " key " << r.key;
    EXPECT_EQ(key, r.routed ? 0 : r.key);
  }
}

// Entering the grid puts the current cell into the block, the caret at the
// end of its text (typing adds to the amount); a click selects the help
// section of its column.
TEST_F(PagePattern, EnterAndColumnHelp) {
  ShowRoutedGrid();
  TXGrid* grid = Grid();
  auto* help = dynamic_cast<TTextLbl*>(vcltest::FindByName("HelpLbl", CurPage));
  ASSERT_TRUE(grid != nullptr && help != nullptr);
  frame->BtnNext->SetFocus();
  grid->SetCol(0);
  grid->SetRow(2);
  grid->SetFocus();
  Application->ProcessMessages();
  // The grid's own entry goes to row 1.
  EXPECT_EQ(grid->Col(), 3);
  EXPECT_EQ(grid->Row(), 1);
  ASSERT_NE(grid->InplaceEditor(), nullptr);
  EXPECT_TRUE(grid->InplaceEditor()->Visible());
  EXPECT_EQ(grid->InplaceEditor()->Text(), "100.00");
  EXPECT_EQ(grid->InplaceEditor()->SelStart(), 6);
  EXPECT_EQ(grid->InplaceEditor()->SelLength(), 0);
  vcltest::Type("5");
  EXPECT_EQ(grid->Cells(3, 1), "100.005");

  const struct { int col, section; } clicks[] = {{4, 2}, {5, 3}, {3, 1}, {1, 1}};
  for (const auto& c : clicks) {
    vcltest::ClickCell(grid, c.col, 1);
    EXPECT_EQ(help->CurrentSection(), c.section) << "column " << c.col;
  }
  // A block at 0 counts from column + 1, one at 7 from column - 6.
  SelectColumnHelp(help, 0, 0);
  EXPECT_EQ(help->CurrentSection(), 1);
  SelectColumnHelp(help, 2, 0);
  EXPECT_EQ(help->CurrentSection(), 3);
  SelectColumnHelp(help, 8, 7);
  EXPECT_EQ(help->CurrentSection(), 2);
}

// The leave check: stop at the first fault or read all, each fault's
// message and focus, silent going back unless the page says otherwise.
TEST_F(PagePattern, LeaveCheck) {
  const TDialogSeen name{"ShowMessage", "morvane2001", "Please enter the payer's name."};
  const TDialogSeen amount{"MessageDlg", "Error", "Please enter the amount. If zero then enter 0"};
  const TDialogSeen description{"ShowMessage", "morvane2001", "Description of the amount required"};
  // (A click gives the grid the focus first: the grid's own entry makes its
  // first cell current, so that a cell is typed into only once it has it.)
  struct {
    TPageCase page;
    std::string focused;             // the control with the focus once the row is done
    int cellCol = -1, cellRow = -1;  // the grid's current cell, when the grid has it
  } const rows[] = {
      {{.Name = "stop at first: the first fault alone",
        .Start = ShowIndex(1701),
        .Steps = {Answer(mrOk), Next()},
        .Path = {1701},
        .Messages = {name}},
       "NameEdit"},
      {{.Name = "stop at first: the second test once the first passes",
        .Start = ShowIndex(1701),
        .Steps = {Type("NameEdit", "Acme"), Answer(mrOk), Next()},
        .Path = {1701},
        .Messages = {amount}},
       "AmountEdit"},
      {{.Name = "read all: every failing test speaks, the focus stays with the last",
        .Start = ShowIndex(1702),
        .Steps = {Click("XGrid1"), TypeCell("XGrid1", 1, 2, "5"), Answer(mrOk), Answer(mrOk), Answer(mrOk), Next()},
        .Path = {1702},
        .Messages = {name, amount, description}},
       "XGrid1",
       0,
       2},
      {{.Name = "a grid fault focuses its cell",
        .Start = ShowIndex(1701),
        .Steps = {Type("NameEdit", "Acme"), Type("AmountEdit", "5"), Click("XGrid1"), TypeCell("XGrid1", 0, 1, "Pay"),
                  TypeCell("XGrid1", 1, 1, "7"), TypeCell("XGrid1", 1, 3, "9"), Answer(mrOk), Next()},
        .Path = {1701},
        .Messages = {description}},
       "XGrid1",
       0,
       3},
      {{.Name = "a page that passes is left, what it holds stored",
        .Start = ShowIndex(1701),
        .Steps = {Answer(mrOk), Next(), Type("NameEdit", "Acme"), Type("AmountEdit", "0"), Next()},
        .Path = {1701, 1702},
        .Fields = {Text(932, "Acme"), Number(931, 0.0011L)},
        .Messages = {name}},
       ""},
      {{.Name = "Prev past a failing check is silent",
        .Start = ShowIndex(401),
        .Steps = {ShowIndex(1701), Prev()},
        .Path = {401, 1701, 401}},
       ""},
      {{.Name = "a check that runs going back keeps the page on Prev",
        .Start = ShowIndex(401),
        .Steps = {ShowIndex(1703), Answer(mrOk), Prev()},
        .Path = {401, 1703},
        .Messages = {name}},
       "NameEdit"},
  };
  for (const auto& r : rows) {
    Run(r.page);
    if (r.focused.empty()) continue;
    TWinControl* focused = vcltest::Focused();
    // A grid cell's editor counts as the grid.
    if (focused != nullptr && dynamic_cast<TInplaceEdit*>(focused) != nullptr) focused = focused->Parent();
    ASSERT_NE(focused, nullptr) << r.page.Name;
    EXPECT_EQ(focused->Name(), r.focused) << r.page.Name;
    if (r.cellCol >= 0) {
      EXPECT_EQ(Grid()->Col(), r.cellCol) << r.page.Name;
      EXPECT_EQ(Grid()->Row(), r.cellRow) << r.page.Name;
    }
  }
}

// A check that passed once, asked without leaving (as the interactive save
// asks), does not run again when the page is left.
TEST_F(PagePattern, ACheckPassedOnceDoesNotRunAgain) {
  Run({.Name = "filled",
       .Start = ShowIndex(1701),
       .Steps = {Type("NameEdit", "Acme"), Type("AmountEdit", "5")},
       .Path = {1701}});
  EXPECT_TRUE(frame->CanLeavePage());
  EXPECT_EQ(Shown(), 1701);
  auto* nameEdit = dynamic_cast<TWinControl*>(vcltest::FindByName("NameEdit", CurPage));
  ASSERT_NE(nameEdit, nullptr);
  nameEdit->SetText("");
  EXPECT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 1702);
  EXPECT_TRUE(Dialogs().empty());
}

// The worksheet page: a new instance, then the instance reopened; its show
// handler, run twice each time the page is shown, gives the same result on
// its second run, and once more on a third.
TEST_F(PagePattern, WorksheetPage) {
  struct {
    const char* name;
    int returnInstance;
    std::vector<TPageStep> steps;
    std::string nameShown, doubleShown;
    int instance;
  } const rows[] = {
      {"a new instance", 0, {}, "", "0.00", 1},
      {"a new instance typed", 0, {Type("NameEdit", "First"), Type("RateEdit", "12")}, "First", "0.00", 1},
  };
  for (const auto& r : rows) {
    WorksheetReturnInstance = r.returnInstance;
    Run({.Name = r.name, .Start = ShowIndex(2002), .Steps = r.steps, .Path = {2002}});
    EXPECT_EQ(OpenWorksheetKind, 20) << r.name;
    EXPECT_EQ(frame->CurrentWorksheetNo, r.instance) << r.name;
    EXPECT_TRUE(frame->ActionPanel->Visible()) << r.name;
  }
  // The instance typed is stored when the page is left, and reopened.
  EXPECT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 2003);
  EXPECT_EQ(OpenWorksheetKind, 0);
  EXPECT_FALSE(frame->ActionPanel->Visible());
  EXPECT_TRUE(WorksheetHasInstances(20));
  WorksheetReturnInstance = 1;
  EXPECT_EQ(Do(ShowIndex(2002)), "");
  WorksheetReturnInstance = 0;
  EXPECT_EQ(frame->CurrentWorksheetNo, 1);
  auto text = [&](const char* name) { return dynamic_cast<TControl*>(vcltest::FindByName(name, CurPage))->Text(); };
  EXPECT_EQ(text("NameEdit"), "First");
  EXPECT_EQ(dynamic_cast<TLabel*>(vcltest::FindByName("DoubleLbl", CurPage))->Caption(), "24.00");
  CurPage->OnShow(CurPage);
  EXPECT_EQ(dynamic_cast<TLabel*>(vcltest::FindByName("DoubleLbl", CurPage))->Caption(), "24.00");
  EXPECT_TRUE(frame->ActionPanel->Visible());
}

// The stop sign opens the help topic of its Tag; a value tag shows the
// field's display text.
TEST_F(PagePattern, HelpImageAndValueTags) {
  Run({.Name = "the worksheet page", .Seeds = {Number(931, 1234)}, .Start = ShowIndex(2002), .Path = {2002}});
  HelpCalls().clear();
  EXPECT_EQ(Do(Click("Image1")), "");
  ASSERT_EQ(HelpCalls().size(), 1u);
  EXPECT_EQ(HelpCalls()[0].Data, 4321);
  auto* label = dynamic_cast<TTextLbl*>(vcltest::FindByName("TextLbl1", CurPage));
  ASSERT_NE(label, nullptr);
  const struct {
    TFieldValue seed;
    std::string shown;
  } tags[] = {{Number(931, 1234), "1234"}, {Empty(931), ""}, {Number(931, 0.0011L), "0"}};
  for (const auto& t : tags) {
    ClearField(931);
    if (t.seed.Kind == TFieldValue::kNumber) SetFieldVal(931, t.seed.Number, false);
    std::string shown = "left over";
    label->OnScreenTag(label, 931, shown);
    EXPECT_EQ(shown, t.shown) << t.seed.Describe();
    EXPECT_EQ(shown, GetFieldText(931));
  }
}

}  // namespace

}  // namespace page_test::pattern_test
