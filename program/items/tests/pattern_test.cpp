// The item screen pattern's helpers (program/shell/pagepattern.h) on test
// pages hosted by the main window's frame: one table per helper.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/items/items.h"
#include "program/shell/dispatch.h"
#include "program/shell/tests/pagetest.h"

void RegisterItemTestPages();

namespace {

using namespace page_test;

constexpr const char* kDeleteQuestion =
    "Data exists for this item\r\rAre you sure you want to delete it?\r\rIf you select 'Yes' all data for this item "
    "will be lost";
const TDialogSeen kWarning{"MessageDlg", "Warning", kDeleteQuestion};

// The test pages at page indexes of their own: the item question that moves
// on regardless at 501, the one that reads the result at 701, the grid of
// entries at 1201 to 1205.
void PlaceTestPages() {
  auto byName = [](const char* name) { return [name](TComponent* owner) { return CreatePageOfClass(name, owner); }; };
  RegisterPageClass(501, byName("TTestAnswerPage"));
  RegisterPageClass(701, byName("TTestResultPage"));
  for (int index = 1201; index <= 1205; ++index) RegisterPageClass(index, byName("TTestRuleGrid"));
}

class PagePattern : public PageTest {
 protected:
  PagePattern() : PageTest({RegisterItemPages, RegisterItemTestPages, PlaceTestPages}) {}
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

}  // namespace
