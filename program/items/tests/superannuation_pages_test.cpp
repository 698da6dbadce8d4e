// Item D12 through the main window's frame: the three questions and where
// they lead, the table of contributions with its deduction, the date check
// on a click and the leave check, which also runs going back.
#include <gtest/gtest.h>

#include <string>

#include "program/engine/fieldstore.h"
#include "program/items/items.h"
#include "program/shell/tests/pagetest.h"
#include "program/shell/xgrid.h"

namespace page_test::superannuation_pages_test {

namespace {

const std::string kCaption = "D12 - Deductions - Non-employer Sponsored Superannuation";
const TDialogSeen kWarning{"MessageDlg", "Warning",
                           "Data exists for this item\r\rAre you sure you want to delete it?\r\rIf you select "
                           "'Yes' all data for this item will be lost"};
const TDialogSeen kOutsideYear{"MessageDlg", "Information", "Date of Last Contribution must be within current year."};
TDialogSeen Error(const std::string& text) { return {"MessageDlg", "Error", text}; }

// The item holding a claim: two funds.
const std::vector<TFieldValue> kClaim = {
    Checked(575),
    List(574, {"01/12/2000", "Fund A", "P1", "3000", "3000", "01/01/2001", "Fund B", "P2", "4000", "3000"}),
    Text(212, "See Attachments"), Text(213, "See Attachments"), Number(214, 6000)};

class SuperannuationPages : public PageTest {
 protected:
  SuperannuationPages() : PageTest({RegisterItemPages}) {}

  TXGrid* Grid() { return dynamic_cast<TXGrid*>(vcltest::FindByName("XGrid1", CurPage)); }
  std::string Allowed() { return dynamic_cast<TLabel*>(vcltest::FindByName("DeductionLbl", CurPage))->Caption(); }
};

TEST_F(SuperannuationPages, Questions) {
  const TPageCase rows[] = {
      {.Name = "4801 Yes", .Start = ShowIndex(4801), .Steps = {Yes()}, .Path = {4801, 4802}, .Fields = {Checked(575)}},
      {.Name = "4802 Yes", .Start = ShowIndex(4802), .Steps = {Yes()}, .Path = {4802, 4803}, .Fields = {Checked(575)}},
      {.Name = "4803 Yes", .Start = ShowIndex(4803), .Steps = {Yes()}, .Path = {4803, 4804}, .Fields = {Checked(575)}},
      {.Name = "4801 No without data asks nothing", .Start = ShowIndex(4801), .Steps = {No()}, .Path = {4801, 4901}},
      {.Name = "4801 No with data, Yes to the warning",
       .Seeds = kClaim,
       .Start = ShowIndex(4801),
       .Steps = {Answer(mrYes), No()},
       .Path = {4801, 4901},
       .Fields = {Empty(212), Empty(213), Empty(214), Empty(574), Checked(575, false)},
       .Messages = {kWarning}},
      {.Name = "4801 No with data, No to the warning: kept, still on",
       .Seeds = kClaim,
       .Start = ShowIndex(4801),
       .Steps = {Answer(mrNo), No()},
       .Path = {4801, 4901},
       .Fields = {Text(212, "See Attachments"), Number(214, 6000), Checked(575)},
       .Messages = {kWarning}},
      {.Name = "4802 No clears without asking, 4805 explains, Next to D13",
       .Seeds = kClaim,
       .Start = ShowIndex(4802),
       .Steps = {No(), Next()},
       .Path = {4802, 4805, 4901},
       .Fields = {Empty(212), Empty(213), Empty(214), Empty(574), Checked(575, false)}},
      {.Name = "4803 No likewise",
       .Seeds = kClaim,
       .Start = ShowIndex(4803),
       .Steps = {No()},
       .Path = {4803, 4805},
       .Fields = {Empty(212), Empty(213), Empty(214), Empty(574), Checked(575, false)}},
  };
  for (const TPageCase& row : rows) {
    Run(row);
    if (Shown() / 100 == 48) {
      EXPECT_EQ(CurPage->Caption(), kCaption) << row.Name;
    }
  }
}

TEST_F(SuperannuationPages, TableShowsTheDeduction) {
  Run({.Name = "shown from the stored rows",
       .Seeds = {List(574, {"01/12/2000", "Fund A", "P1", "4000", "", "01/01/2001", "Fund B", "P2", "3000", "99"})},
       .Start = ShowIndex(4804),
       .Path = {4804},
       .Fields = {Number(214, 6000), Text(212, "See Attachments"), Text(213, "See Attachments")}});
  ASSERT_NE(Grid(), nullptr);
  EXPECT_EQ(Grid()->Cells(4, 1), "4000");
  EXPECT_EQ(Grid()->Cells(4, 2), "2000");
  EXPECT_EQ(Grid()->ColumnTotal(4), 6000);
  EXPECT_EQ(Allowed(), "$6,000");

  Run({.Name = "typed in, worked out on Enter in the amount column, then Next",
       .Seeds = {Text(27, "01/01/1970")},
       .Start = ShowIndex(4804),
       .Steps = {Click("XGrid1"), TypeCell("XGrid1", 0, 1, "01/12/2000"), TypeCell("XGrid1", 1, 1, "Fund A"),
                 TypeCell("XGrid1", 2, 1, "P1"), TypeCell("XGrid1", 3, 1, "20000\r")},
       .Path = {4804},
       .Fields = {Number(214, 11388), Text(212, "Fund A"), Text(213, "P1")}});
  EXPECT_EQ(Grid()->Cells(4, 1), "11388");
  EXPECT_EQ(Allowed(), "$11,388");
  Run({.Name = "an amount before its date is erased",
       .Start = ShowIndex(4804),
       .Steps = {Click("XGrid1"), TypeCell("XGrid1", 3, 1, "500"), Next()},
       .Path = {4804, 4901},
       .Fields = {Empty(214), Empty(212), Empty(574)}});
}

TEST_F(SuperannuationPages, Checks) {
  const TPageCase rows[] = {
      {.Name = "a date before the year, then a click on another cell of the row",
       .Start = ShowIndex(4804),
       .Steps = {Click("XGrid1"), TypeCell("XGrid1", 0, 1, "15/06/2000"), Answer(mrOk), TypeCell("XGrid1", 1, 1, "")},
       .Path = {4804},
       .Messages = {kOutsideYear}},
      {.Name = "Prev with only a policy number: the check runs going back",
       .Seeds = {List(574, {"", "", "P1", "", ""})},
       .Start = ShowIndex(4803),
       .Steps = {Yes(), Answer(mrOk), Prev()},
       .Path = {4803, 4804},
       .Messages = {Error("Date of last contribution must be completed")}},
      {.Name = "a date after the year met on Next: moved, kept, then let go",
       .Seeds = {List(574, {"01/12/2000", "F", "P", "100", "", "15/07/2001", "G", "Q", "200", ""})},
       .Start = ShowIndex(4804),
       .Steps = {Answer(mrOk), Next(), Next()},
       .Path = {4804, 4901},
       .Fields = {List(574, {"01/12/2000", "F", "P", "100", "100", "30/06/2001", "G", "Q", "200", "200"}),
                  Number(214, 300)},
       .Messages = {kOutsideYear}},
      {.Name = "no fund name",
       .Seeds = {List(574, {"01/12/2000", "", "P", "100", ""})},
       .Start = ShowIndex(4804),
       .Steps = {Answer(mrOk), Next()},
       .Path = {4804},
       .Messages = {Error("Name of fund or RSA must be completed")}},
      {.Name = "no amount",
       .Seeds = {List(574, {"01/12/2000", "F", "P", "", ""})},
       .Start = ShowIndex(4804),
       .Steps = {Answer(mrOk), Next()},
       .Path = {4804},
       .Messages = {Error("Amount paid must be completed")}},
      {.Name = "no policy number, second row",
       .Seeds = {List(574, {"01/12/2000", "F", "P", "100", "", "01/12/2000", "G", "", "100", ""})},
       .Start = ShowIndex(4804),
       .Steps = {Answer(mrOk), Next()},
       .Path = {4804},
       .Messages = {Error("Policy number must be completed")}},
  };
  Run(rows[0]);
  ASSERT_NE(Grid(), nullptr);
  EXPECT_EQ(Grid()->Cells(0, 1), "01/07/2000");
  for (std::size_t i = 1; i < std::size(rows); ++i) Run(rows[i]);
  // The last row: the grid has the focus on the incomplete row.
  TWinControl* focused = vcltest::Focused();
  if (focused != nullptr && dynamic_cast<TInplaceEdit*>(focused) != nullptr) focused = focused->Parent();
  EXPECT_EQ(focused, Grid());
  EXPECT_EQ(Grid()->Row(), 2);
}

}  // namespace

}  // namespace page_test::superannuation_pages_test
