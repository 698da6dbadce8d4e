// The other work related expenses through the main window's frame: the
// duties table and the other deductions with their depreciation, the
// rounding of the item's amount, the deletion answers, the depreciation
// worksheets' opener and the summary page.
#include <gtest/gtest.h>

#include <string>

#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/items/depreciation.h"
#include "program/items/items.h"
#include "program/shell/framewnd.h"
#include "program/shell/taxedit.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::otherworkexpenses_test {

namespace {

// The wording says "this item" without a name, unlike the question of the offsets' selection page.
const TDialogSeen kWarning{"MessageDlg", "Warning",
                           "Data exists for this item\r\rAre you sure you want to delete it?\r\rIf you select "
                           "'Yes' all data for this item will be lost"};
// Shown when the depreciation worksheets are asked for while the edit holds a typed figure.
const TDialogSeen kManualFigures{"ShowMessage", "morvane2001",
                                 "Manual figures have beeen entered, unable to process Depreciation worksheet\r"
                                 "Please delete manual input."};

class OtherWorkExpenses : public PageTest {
 protected:
  OtherWorkExpenses() : PageTest({RegisterItemPages}) {}

  // A work related asset on the depreciation worksheets (kind 10) that
  // deducts 300, after the pool worksheet.
  static void StoreWorkAsset() {
    // Both instances are written through the same field 710, so each one is saved before the next
    // is loaded. A frame must already be running, which is why the test calls this after a Run.
    FrameWnd->LoadWorksheetInstance(10, 1);
    SetFieldStr(710, "Low-value pool worksheet", false);
    FrameWnd->SaveWorksheetInstance(10, 1);
    FrameWnd->LoadWorksheetInstance(10, 2);
    SetFieldStr(710, "Computer", false);
    // The 300 that page 4004 is later expected to show as the worksheets' total.
    SetFieldVal(725, 300, false);
    FrameWnd->SaveWorksheetInstance(10, 2);
  }
};

// Field 88, the item's amount, is made of 590 (duties) and 591 (other deductions, with the
// depreciation in 951). These cases pin down how it is rounded, which depends on the page being
// left.
TEST_F(OtherWorkExpenses, Amount) {
  // Leaving 4004 takes cents up to the next dollar: 123.40 gives 124, 123.00 stays 123, and 100.20
  // + 50 + 10.40 = 160.60 gives 161. Leaving the duties table 4002 rounds to the nearest dollar
  // instead, so 10.40 + 123 = 133.40 gives 133. No to the duties rounds nothing: 590 is emptied
  // and 88 takes the 123.40 of 591 as it is. Using one rounding for the three routes would break
  // some of these rows.
  const TPageCase rows[] = {
      {.Name = "other deductions of 123.40: 124",
       .Start = ShowIndex(4003),
       .Steps = {Yes(), TypeCell("XGrid1", 0, 1, "Union fees"), TypeCell("XGrid1", 1, 1, "123.40"), Next(), Next()},
       .Path = {4003, 4004, 4013, 4101},
       .Fields = {Number(591, 123.40L), Number(88, 124)}},
      {.Name = "other deductions of 123.00: 123",
       .Seeds = {List(453, {"Union fees", "123.00"})},
       .Start = ShowIndex(4004),
       .Steps = {Next()},
       .Path = {4004, 4013},
       .Fields = {Number(591, 123), Number(88, 123)}},
      {.Name = "with duties and depreciation typed in",
       .Seeds = {List(453, {"Union fees", "100.20"}), Number(590, 10.40L)},
       .Start = ShowIndex(4004),
       .Steps = {Type("edDepreciation", "50"), Next()},
       .Path = {4004, 4013},
       .Fields = {Number(591, 150.20L), Number(951, 50), Number(88, 161)}},
      {.Name = "duties of 10.40 with 123.00 of other deductions: rounded without 0.49",
       .Seeds = {Number(591, 123)},
       .Start = ShowIndex(4001),
       .Steps = {Yes(), TypeCell("XGrid1", 0, 1, "FID"), TypeCell("XGrid1", 1, 1, "10.40"), Next()},
       .Path = {4001, 4002, 4003},
       .Fields = {Number(590, 10.40L), Number(88, 133)}},
      {.Name = "No to the duties: the amount is the other deductions, unrounded",
       .Seeds = {Number(591, 123.40L), Number(590, 5), Number(88, 130)},
       .Start = ShowIndex(4001),
       .Steps = {Answer(mrYes), No()},
       .Path = {4001, 4003},
       .Fields = {Empty(590), Number(88, 123.40L)},
       .Messages = {kWarning}},
  };
  for (const TPageCase& row : rows) Run(row);
}

// The labels are read from the page on screen, so the first Run stops at 4004 without a Next and
// the second one at 4013.
TEST_F(OtherWorkExpenses, TotalShown) {
  Run({.Name = "the total claimed",
       .Seeds = {List(453, {"Union fees", "123.40"})},
       .Start = ShowIndex(4004),
       .Path = {4004}});
  EXPECT_EQ(CurPage->Caption(), "D5 - Deductions - Other Work Related Deductions");
  EXPECT_EQ(OnPage<TLabel>("TotalLbl")->Caption(), "124");
  // Typing alone renews the total: 123.40 + 10 = 133.40, shown as 134. Do returns an empty string
  // when the step went through.
  ASSERT_EQ(Do(Type("edDepreciation", "10")), "");
  EXPECT_EQ(OnPage<TLabel>("TotalLbl")->Caption(), "134");
  // Without worksheet entries the depreciation stays open for typing; the worksheet test below has
  // the opposite case.
  EXPECT_FALSE(OnPage<TTaxEdit>("edDepreciation")->ReadOnly);
  // Showing the page must not choose a kind of worksheet; only the button does that.
  EXPECT_EQ(CurrentDepreciationKind, 0);

  // The amount page shows field 88 with a dollar sign and a thousands separator.
  Run({.Name = "the amount claimed", .Seeds = {Number(88, 1240)}, .Start = ShowIndex(4013), .Path = {4013}});
  EXPECT_EQ(OnPage<TLabel>("AmountLbl")->Caption(), "$1,240");
}

// A typed figure and the worksheets exclude each other: the figure blocks the button, and
// worksheet entries lock the edit. The parts of this test build on each other, so their order
// matters.
TEST_F(OtherWorkExpenses, DepreciationWorksheets) {
  // The refusal is a message inside the click, so its answer is queued first. The path ends at
  // 4004, as the button opens nothing.
  Run({.Name = "a manual figure refuses the worksheets",
       .Seeds = {Number(804, 2)},
       .Start = ShowIndex(4004),
       .Steps = {Type("edDepreciation", "500"), Answer(mrOk), Click("DepnButton")},
       .Path = {4004},
       .Messages = {kManualFigures}});
  OnPage<TTaxEdit>("edDepreciation")->SetText("");  // the manual figure deleted
  // An emptied edit reads as 0, and that is enough to open the worksheets with the next click.
  EXPECT_EQ(OnPage<TTaxEdit>("edDepreciation")->NumValue(), 0);
  // The same button now leads to 4007 and sets the kind to 10, the kind under which StoreWorkAsset
  // saves its instances.
  ASSERT_EQ(Do(Click("DepnButton")), "");
  EXPECT_EQ(Shown(), 4007);
  EXPECT_EQ(CurrentDepreciationKind, 10);

  // Worksheets that hold an entry: their total in the edit, read-only.
  Run({.Name = "start", .Start = ShowIndex(4001), .Path = {4001}});
  // Stored after the Run, which starts the program for the case; then the page is shown step by
  // step with Do.
  StoreWorkAsset();
  // A stale figure on purpose. Showing 4004 must replace it by the worksheets' 300, both in the
  // edit and in the field, and 999 makes a missing sum visible.
  SetFieldVal(951, 999, false);
  // Gives the item data of its own, so that 453 can show later whether a deletion took place.
  ASSERT_EQ(Do(Seed(List(453, {"Union fees", "5.00"}))), "");
  ASSERT_EQ(Do(ShowIndex(4004)), "");
  auto* edit = OnPage<TTaxEdit>("edDepreciation");
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(edit->ReadOnly);
  EXPECT_EQ(edit->NumValue(), 300);
  EXPECT_EQ(GetFieldVal(951, false), 300);

  // No to the other deductions, No to the warning: the data and the
  // worksheets stay, and the worksheets are added up again.
  SetFieldVal(951, 999, false);
  ASSERT_EQ(Do(ShowIndex(4003)), "");
  // The answer is for the warning and the No() after it is for the page's question: answered No to
  // both, nothing is deleted but the walk still moves on to 4101.
  ASSERT_EQ(Do(Answer(mrNo)), "");
  ASSERT_EQ(Do(No()), "");
  EXPECT_EQ(Shown(), 4101);
  EXPECT_TRUE(WorksheetHasInstances(10));
  // The 999 set above is gone, so this route adds up the worksheets too and does not just leave
  // the field alone.
  EXPECT_EQ(GetFieldVal(951, false), 300);
  EXPECT_FALSE(FieldEmpty(453));

  // Yes to the warning: the worksheets go with the data.
  ASSERT_EQ(Do(ShowIndex(4003)), "");
  // Same route with the warning confirmed. The data left in place by the first round is what
  // brings the warning up again.
  ASSERT_EQ(Do(Answer(mrYes)), "");
  ASSERT_EQ(Do(No()), "");
  EXPECT_EQ(Shown(), 4101);
  EXPECT_FALSE(WorksheetHasInstances(10));
  // Either an empty field or a stored 0 will do here, since both mean that no depreciation is
  // claimed.
  EXPECT_TRUE(FieldEmpty(951) || GetFieldVal(951, false) == 0);
}

// The items write their own amounts and nothing else: 225, 1010 and 1015 keep their seeds, and
// 1011 to 1014 stay empty through the whole walk.
TEST_F(OtherWorkExpenses, WalkLeavesTheScheduleFieldsAlone) {
  // Each Yes, No or Next that changes the page accounts for one entry of the path after 3701; the
  // category click does not. Field 88 ends as duties 1 + fees 40 = 41, with no cents to round.
  Run({.Name = "D2 to D5",
       .Seeds = {Checked(225), List(1010, {"memo"}), Number(1015, 77)},
       .Start = ShowIndex(3701),
       .Steps = {Yes(),
                 TypeCell("XGrid1", 0, 1, "Fares"),
                 TypeCell("XGrid1", 1, 1, "10"),
                 Next(),
                 Yes(),
                 No(),
                 TypeCell("XGrid1", 0, 1, "Boots"),
                 TypeCell("XGrid1", 1, 1, "20"),
                 Next(),
                 Yes(),
                 Click("CategoryBBtn"),
                 Next(),
                 TypeCell("XGrid1", 0, 1, "Desk"),
                 TypeCell("XGrid1", 1, 1, "30"),
                 Next(),
                 Next(),
                 Yes(),
                 TypeCell("XGrid1", 0, 1, "FID"),
                 TypeCell("XGrid1", 1, 1, "1"),
                 Next(),
                 Yes(),
                 TypeCell("XGrid1", 0, 1, "Fees"),
                 TypeCell("XGrid1", 1, 1, "40"),
                 Next(),
                 Next()},
       .Path = {3701, 3702, 3801, 3802, 3804, 3901, 3902, 3904, 3908, 4001, 4002, 4003, 4004, 4013, 4101},
       .Fields = {Number(83, 10), Number(84, 20), Number(86, 30), Number(88, 41), Checked(225), List(1010, {"memo"}),
                  Empty(1011), Empty(1012), Empty(1013), Empty(1014), Number(1015, 77)}});
}

}  // namespace

}  // namespace page_test::otherworkexpenses_test
