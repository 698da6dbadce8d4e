// The parent, spouse's parent or invalid relative offset (item T8): the
// offset of a list of dependants with their shares, and the pages through
// the main window's frame: the dependants' check, also going back, the
// shares grid and the result.
#include "program/items/parentoffset.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/classes.h"
#include "program/engine/fieldstore.h"
#include "program/items/items.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::parentoffset_test {

namespace {

// Flat list of cells, row after row, as the grids' fields hold them. The caller owns the result
// and must keep it while the raw pointer is in use.
std::unique_ptr<TStringList> ListOf(const std::vector<std::string>& cells) {
  auto list = std::make_unique<TStringList>();
  for (const std::string& cell : cells) list->Add(cell);
  return list;
}

// Calls the calculation directly with lists, so no page or field store takes part.
TEST(ParentRelativeOffset, WorkedOutFromTheDependantsAndShares) {
  // The figures fit 3.36 a day for type P and 1.68 for I, with 1227 and 614 for a full year. Above
  // an SNI of 286 a quarter of the excess over 282 comes off: 500 gives 614 - 54.5 = 559.5, so
  // 560, and 287 gives 612.75, so 613. The total is rounded up once, at the end: 672 - 335.5 =
  // 336.5 and 109.2 - 9 = 100.2 make 436.7, so 437, where rounding each row would give 438.
  const struct {
    const char* name;
    // Four cells a dependant: name, type (P or I), SNI and days. An empty SNI counts as 0, days
    // are capped at 365, and a row without a name is skipped.
    std::vector<std::string> dependants;
    // Three cells a row: name and the two shares in percent. The name matches whatever its case,
    // so MUM finds Mum: 60% of 672 is 403.2, rounded up to 404. With no matching row, or shares of
    // 0 and 0, the offset stays whole.
    std::vector<std::string> shares;
    // When false the shares are ignored even if the list holds some: 672 instead of 404.
    bool shared;
    long double offset;
  } cases[] = {
      {"a parent all year", {"Mum", "P", "0", "365"}, {}, false, 1227},
      {"a parent for 100 days", {"Mum", "P", "", "100"}, {}, false, 336},
      {"an invalid relative all year, SNI 500", {"Bro", "I", "500", "365"}, {}, false, 560},
      {"SNI 286: no reduction", {"Bro", "I", "286", "365"}, {}, false, 614},
      {"SNI 287: 1.25 less", {"Bro", "I", "287", "365"}, {}, false, 613},
      {"an SNI that takes it all", {"Bro", "I", "3000", "365"}, {}, false, 0},
      {"days above a year count as a year", {"Mum", "P", "0", "366"}, {}, false, 1227},
      {"days that are no number count as none", {"Mum", "P", "0", "x"}, {}, false, 0},
      {"a share of 60 of 200 days", {"Mum", "P", "0", "200"}, {"MUM", "60", "40"}, true, 404},
      {"shares not asked for", {"Mum", "P", "0", "200"}, {"Mum", "60", "40"}, false, 672},
      {"no shares row of the name", {"Mum", "P", "0", "200"}, {"Dad", "60", "40"}, true, 672},
      {"shares of 0 and 0", {"Mum", "P", "0", "200"}, {"Mum", "0", "0"}, true, 672},
      {"336.5 and 100.2 make 437", {"Mum", "P", "1624", "200", "Bro", "I", "318", "65"}, {}, false, 437},
      {"an unnamed row counts for nothing", {"", "P", "0", "365"}, {}, false, 0},
  };
  for (const auto& c : cases) {
    // Both lists live until the end of the turn, past the call that reads them through plain
    // pointers.
    const auto dependants = ListOf(c.dependants);
    const auto shares = ListOf(c.shares);
    // Exact comparison works because the result is a whole number of dollars.
    EXPECT_EQ(parent_offset::ParentRelativeOffset(dependants.get(), shares.get(), c.shared), c.offset) << c.name;
  }
}

const TDialogSeen kTypeMissing{"MessageDlg", "Error", "Type column must be completed."};

class ParentOffsetPages : public PageTest {
 protected:
  ParentOffsetPages() : PageTest({RegisterItemPages}) {}

  // Searches the page shown at the moment, so it is called anew after a move and gives null where
  // the page has no such grid.
  TXGrid* Grid() { return dynamic_cast<TXGrid*>(vcltest::FindByName("XGrid1", CurPage)); }
};

// The pages around the calculation: who is asked what, which checks hold the page, and that 222
// and 483 both receive the result.
TEST_F(ParentOffsetPages, RoutesChecksAndTheOffset) {
  // The dependants' check stops at the first fault in the order type, SNI, days, so each Next
  // brings one message and needs one queued answer. Going back runs the check too: the refused
  // Prev adds no page to the path. The page insists on an SNI, if only 0, although the calculation
  // accepts an empty one. In the shares grid a typed 60 fills in the 40 beside it, and 672 * 0.6 =
  // 403.2 is stored as 404. No to the helpers empties 481, so the whole 672 counts again.
  const TPageCase rows[] = {
      {.Name = "a parent all year, nobody helping",
       .Start = ShowIndex(5401),
       .Steps = {Yes(), TypeCell("XGrid1", 0, 1, "Mum"), TypeCell("XGrid1", 1, 1, "P"), TypeCell("XGrid1", 2, 1, "0"),
                 TypeCell("XGrid1", 3, 1, "365"), Next(), No(), Next()},
       .Path = {5401, 5402, 5403, 5405, 5501},
       .Fields = {Number(222, 1227), Number(483, 1227), Checked(482, false)}},
      {.Name = "a named row without a type",
       .Start = ShowIndex(5402),
       .Steps = {TypeCell("XGrid1", 0, 1, "Mum"), TypeCell("XGrid1", 2, 1, "0"), TypeCell("XGrid1", 3, 1, "365"),
                 Answer(mrOk), Next()},
       .Path = {5402},
       .Messages = {kTypeMissing}},
      {.Name = "a named row without a type, going back",
       .Start = ShowIndex(5401),
       .Steps = {Yes(), TypeCell("XGrid1", 0, 1, "Mum"), Answer(mrOk), Prev()},
       .Path = {5401, 5402},
       .Messages = {kTypeMissing}},
      {.Name = "no SNI, then no days",
       .Start = ShowIndex(5402),
       .Steps = {TypeCell("XGrid1", 0, 1, "Mum"), TypeCell("XGrid1", 1, 1, "P"), Answer(mrOk), Next(),
                 TypeCell("XGrid1", 2, 1, "0"), Answer(mrOk), Next()},
       .Path = {5402},
       .Messages = {{"MessageDlg", "Error", "SNI columne must be completed"},
                    {"MessageDlg", "Error", "Number of days column must be completed"}}},
      {.Name = "No to the item with data, deleted",
       .Seeds = {Number(222, 1227), Number(483, 1227)},
       .Start = ShowIndex(5401),
       .Steps = {Answer(mrYes), No()},
       .Path = {5401, 5501},
       .Fields = {Empty(222), Empty(483)},
       .Messages = {{"MessageDlg", "Warning",
                     "Data exists for this item\r\rAre you sure you want to delete it?\r\r"
                     "If you select 'Yes' all data for this item will be lost"}}},
      {.Name = "shared 60/40 over 200 days",
       .Seeds = {List(480, {"Mum", "P", "0", "200"})},
       .Start = ShowIndex(5403),
       .Steps = {Yes(), TypeCell("XGrid1", 1, 1, "60"), Next()},
       .Path = {5403, 5404, 5405},
       .Fields = {Checked(482), List(481, {"Mum", "60", "40"}), Number(222, 404), Number(483, 404)}},
      {.Name = "No to the helpers clears the shares",
       .Seeds = {List(480, {"Mum", "P", "0", "200"}), List(481, {"Mum", "60", "40"}), Checked(482)},
       .Start = ShowIndex(5403),
       .Steps = {No()},
       .Path = {5403, 5405},
       .Fields = {Empty(481), Checked(482, false), Number(222, 672)}},
      {.Name = "a share is needed, also going back",
       .Seeds = {List(480, {"Mum", "P", "0", "200"})},
       .Start = ShowIndex(5403),
       .Steps = {Yes(), Answer(mrOk), Prev()},
       .Path = {5403, 5404},
       .Messages = {{"MessageDlg", "Error", "Yours column must be completed."}}},
  };
  for (const TPageCase& row : rows) Run(row);
}

// The shares grid takes its names from the dependants' list 480, not from what 481 held before.
TEST_F(ParentOffsetPages, SharesFollowTheDependants) {
  // The stored row "Old" has no dependant any more and gives way to Mum, while Bro's 20 and 80 are
  // still wanted. The step types into Mum's row only, and the page stays open for the checks
  // below.
  Run({.Name = "names follow the dependants; 150 becomes 100",
       .Seeds = {List(480, {"Mum", "P", "0", "200", "Bro", "I", "0", "365"}),
                 List(481, {"Old", "50", "50", "Bro", "20", "80"})},
       .Start = ShowIndex(5404),
       .Steps = {TypeCell("XGrid1", 1, 1, "150")},
       .Path = {5404},
       .Fields = {Checked(482)}});
  ASSERT_NE(Grid(), nullptr);
  EXPECT_EQ(Grid()->Cells(0, 1), "Mum");
  EXPECT_EQ(Grid()->Cells(0, 2), "Bro");
  // A share above 100 is cut to 100, and the other column follows as 100 less that, which leaves
  // 0.
  EXPECT_EQ(Grid()->Cells(1, 1), "100");
  EXPECT_EQ(Grid()->Cells(2, 1), "0");
  EXPECT_EQ(Grid()->Cells(1, 2), "20");
  // Rows without a name take no share.
  EXPECT_EQ(Do(TypeCell("XGrid1", 1, 3, "30")), "");
  // The typed 30 is erased and no 70 is filled in: the grid has two dependants, so the third row
  // has no name to share for.
  EXPECT_EQ(Grid()->Cells(1, 3), "");
  EXPECT_EQ(Grid()->Cells(2, 3), "");
  // Accepted without a message, since both named rows have a share.
  EXPECT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 5405);
  // Mum all hers over 200 days, Bro a fifth of a year's amount.
  EXPECT_EQ(GetFieldVal(483, false), 672 + 122.8L + 0.2L);
  // Mum's 672 and a fifth of Bro's 614, 122.8, add up to 794.8; the label shows the same
  // rounded-up 795 as the field.
  EXPECT_EQ(dynamic_cast<TLabel*>(vcltest::FindByName("Label1", CurPage))->Caption(), "$795");
}

}  // namespace

}  // namespace page_test::parentoffset_test
