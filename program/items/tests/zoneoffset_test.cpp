// The zone and overseas forces offset (item T6) through the main window's
// frame: the zone tests and limits, the zone-days checks, the overseas days,
// the dependants' notional offsets, the sole parent and the walks through
// the dependant offset pages that the item shows again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/items/items.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::zoneoffset_test {

namespace {

const std::string kAppTitle = "morvane2001";
// An expected message box as the fixture lists it: the kind of dialog, the program's title as its
// caption, and the exact text. A change to a message's wording or spacing therefore has to be made
// in these tests too.
TDialogSeen Message(const std::string& text) { return {"ShowMessage", kAppTitle, text}; }
const TDialogSeen kBeep{"Beep", "", ""};

class ZoneOffset : public PageTest {
 protected:
  ZoneOffset() : PageTest({RegisterItemPages}) {}
  void TearDown() override {
    // The flag is a global that outlives a test. Left true, it would send the next test's pages
    // 6107 and 6111 on to 6112 instead of 6501 and 6114.
    OverseasForcesChosen = false;
    PageTest::TearDown();
  }

  // The search starts from the page now shown, so the grid has to be fetched again after each Run.
  // The cast gives null when the control is of another class, so callers assert the result before
  // they use it.
  TXGrid* Grid() { return dynamic_cast<TXGrid*>(vcltest::FindByName("XGrid1", CurPage)); }
};

TEST_F(ZoneOffset, ZoneRoutesAndLimits) {
  // Path begins with the start page and gains an entry only when another page appears. Each row
  // pins one side of a boundary: 200 days this year go straight to 6110, while 100 or 182 ask for
  // last year's days. There 100 + 90 = 190 passes and 100 + 50 = 150 does not; 200 days last year
  // is refused, and 366 leads to the question about a continuous period. A first year of 184 days
  // is accepted after 182, one of 185 is not, and 182 + 184 = 366 is stored as 365. Fields seeded
  // and then expected empty prove that a refusal clears them.
  const TPageCase rows[] = {
      {.Name = "200 days this year: the zone days of this year",
       .Start = ShowIndex(6101),
       .Steps = {Type("TaxEdit1", "200"), Next()},
       .Path = {6101, 6110},
       .Fields = {Number(927, 200), Number(485, 2)}},
      {.Name = "no day: not eligible",
       .Seeds = {Number(487, 5), Number(427, 5)},
       .Start = ShowIndex(6101),
       .Steps = {Type("TaxEdit1", "0"), Next()},
       .Path = {6101, 6107},
       .Fields = {Empty(487), Empty(427)}},
      {.Name = "100 and 90: the zone offset of last year asked; No",
       .Start = ShowIndex(6101),
       .Steps = {Type("TaxEdit1", "100"), Next(), Type("TaxEdit1", "90"), Next(), No()},
       .Path = {6101, 6102, 6103, 6109},
       .Fields = {Number(927, 190)}},
      {.Name = "100 and 90, Yes: not eligible",
       .Start = ShowIndex(6101),
       .Steps = {Type("TaxEdit1", "100"), Next(), Type("TaxEdit1", "90"), Next(), Yes()},
       .Path = {6101, 6102, 6103, 6107}},
      {.Name = "100 and 366: the continuous period",
       .Start = ShowIndex(6101),
       .Steps = {Type("TaxEdit1", "100"), Next(), Type("TaxEdit1", "366"), Next()},
       .Path = {6101, 6102, 6104}},
      {.Name = "100 and 200: not eligible",
       .Start = ShowIndex(6101),
       .Steps = {Type("TaxEdit1", "100"), Next(), Type("TaxEdit1", "200"), Next()},
       .Path = {6101, 6102, 6107}},
      {.Name = "100 and 50: not enough",
       .Start = ShowIndex(6101),
       .Steps = {Type("TaxEdit1", "100"), Next(), Type("TaxEdit1", "50"), Next()},
       .Path = {6101, 6102, 6107}},
      {.Name = "182 and 366, Yes, 184: the first year's offset asked; No: limit 365",
       .Start = ShowIndex(6101),
       .Steps = {Type("TaxEdit1", "182"), Next(), Type("TaxEdit1", "366"), Next(), Yes(), Type("TaxEdit1", "184"),
                 Next(), No()},
       .Path = {6101, 6102, 6104, 6105, 6106, 6108},
       .Fields = {Number(927, 365)}},
      {.Name = "a first year of 185 days: not eligible",
       .Seeds = {Number(486, 182)},
       .Start = ShowIndex(6105),
       .Steps = {Type("TaxEdit1", "185"), Next()},
       .Path = {6105, 6107}},
      {.Name = "not continuous: not eligible",
       .Seeds = {Number(427, 3)},
       .Start = ShowIndex(6104),
       .Steps = {No()},
       .Path = {6104, 6107},
       .Fields = {Empty(427)}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(ZoneOffset, NotEligibleLeavesOrAsksForTheOverseasForces) {
  // All four fields hold something beforehand, so the checks can tell a field that was cleared
  // from one that was never set.
  const std::vector<TFieldValue> seeds = {Number(488, 10), Number(491, 100), Number(220, 500), Number(485, 2)};
  Run({.Name = "zone only: the router's page, 220 cleared",
       .Seeds = seeds,
       .Start = ShowIndex(6107),
       .Steps = {Next()},
       .Path = {6107, 6501},
       .Fields = {Empty(488), Empty(491), Empty(220)}});
  // The flag belongs to the running program: set once the row has started.
  Run({.Name = "with the overseas forces", .Seeds = seeds, .Start = ShowIndex(6107), .Path = {6107}});
  // Run leaves the program on the row's last page, so the test can change the flag there and go on
  // by hand with Do.
  OverseasForcesChosen = true;
  EXPECT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 6112);
  EXPECT_TRUE(FieldEmpty(488));
  // Unlike the zone-only way out, which clears 220, this one keeps it because the item goes on to
  // the overseas days.
  EXPECT_EQ(GetFieldRounded(220), 500);
  // 485 adds up the parts of the offset in use: the zone days give 2 (ZoneRoutesAndLimits), page
  // 6112 gives 4 on its own (OverseasDays), and 2 + 4 = 6 here.
  EXPECT_EQ(GetFieldRounded(485), 6);
  Run({.Name = "the allowance", .Start = ShowIndex(6111), .Path = {6111}});
  // Set again after the new row has started. From 6111 the flag decides the next page: 6112 when
  // it is set, and 6114 in the row below, where it is off.
  OverseasForcesChosen = true;
  EXPECT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 6112);
  OverseasForcesChosen = false;
  Run({.Name = "the allowance, then the base amount",
       .Start = ShowIndex(6111),
       .Steps = {Next()},
       .Path = {6111, 6114}});
}

// The limit is 486, or on page 6109 the sum 486 + 487, as in 60 + 30 = 90. Two checks guard it.
// Next refuses a total that falls short, as 100 + 50 + 40 = 190 does against 200. Typing itself is
// stopped when the total passes the limit, as 150 + 60 = 210 does, with a beep before the message.
// The number in the message is padded to three places, hence the two blanks before 90.
TEST_F(ZoneOffset, ZoneDaysAddUpToTheLimit) {
  const std::string over = "Total Days are greater than 200. Please correct before continuing";
  // Answer(mrOk) stands before the step that raises the box, because the box opens and has to be
  // answered while that step is still running.
  const TPageCase rows[] = {
      {.Name = "100 + 50 + 50 pass",
       .Seeds = {Number(486, 200)},
       .Start = ShowIndex(6110),
       .Steps = {Type("TaxEdit1", "100"), Type("TaxEdit2", "50"), Type("TaxEdit3", "50"), Next()},
       .Path = {6110, 6111},
       .Fields = {Number(488, 100), Number(489, 50), Number(490, 50)}},
      {.Name = "100 + 50 + 40 fall short",
       .Seeds = {Number(486, 200)},
       .Start = ShowIndex(6110),
       .Steps = {Type("TaxEdit1", "100"), Type("TaxEdit2", "50"), Type("TaxEdit3", "40"), Answer(mrOk), Next()},
       .Path = {6110},
       .Messages = {Message("Total Days entered should be equal to 200. Please correct before continuing")}},
      {.Name = "a key taking the total past the limit",
       .Seeds = {Number(486, 200)},
       .Start = ShowIndex(6110),
       .Steps = {Type("TaxEdit1", "150"), Answer(mrOk), Type("TaxEdit2", "60")},
       .Path = {6110},
       .Messages = {kBeep, Message(over)}},
      {.Name = "a limit below 100 is padded",
       .Seeds = {Number(486, 60), Number(487, 30)},
       .Start = ShowIndex(6109),
       .Steps = {Answer(mrOk), Next()},
       .Path = {6109},
       .Fields = {Number(927, 90)},
       .Messages = {Message("Total Days entered should be equal to  90. Please correct before continuing")}},
  };
  for (const TPageCase& row : rows) Run(row);
  // The loop has moved on to other rows, so the row is run again to look at the page it leaves.
  // After a total that falls short, the focus is back in the first box.
  Run(rows[1]);
  EXPECT_EQ(vcltest::Focused(), vcltest::FindByName("TaxEdit1", CurPage));
  Run(rows[2]);
  // Going over the limit resets all three boxes, including the 150 that was accepted earlier and
  // the third box, which was not typed in.
  for (const char* name : {"TaxEdit1", "TaxEdit2", "TaxEdit3"})
    EXPECT_EQ(dynamic_cast<TTaxEdit*>(vcltest::FindByName(name, CurPage))->Text(), "0") << name;
}

TEST_F(ZoneOffset, OverseasDays) {
  const std::string over =
      "Check number of days entered. Total days cannot exceed 365. Please correct before continuing";
  // The boxes are checked in pairs, each against 365: 200 + 200 = 400 in the first pair and 300 +
  // 70 = 370 in the second. The sum of the first pair goes to 424 (100 + 20 = 120) and that of the
  // second to 430. Without any service the zone days decide: 100 + 83 = 183 still leads to the
  // base amount, 182 does not. The last row types nothing, which shows that untouched boxes count
  // as 0.
  const TPageCase rows[] = {
      {.Name = "200 and 200: reset",
       .Start = ShowIndex(6112),
       .Steps = {Type("TaxEdit1", "200"), Answer(mrOk), Type("TaxEdit2", "200")},
       .Path = {6112},
       .Fields = {Number(485, 4)},
       .Messages = {kBeep, Message(over)}},
      {.Name = "the United Nations pair too",
       .Start = ShowIndex(6112),
       .Steps = {Type("TaxEdit3", "300"), Answer(mrOk), Type("TaxEdit4", "70")},
       .Path = {6112},
       .Messages = {kBeep, Message(over)}},
      {.Name = "days of service: the base amount",
       .Start = ShowIndex(6112),
       .Steps = {Type("TaxEdit1", "100"), Type("TaxEdit2", "20"), Type("TaxEdit3", "5"), Next()},
       .Path = {6112, 6114},
       .Fields = {Number(424, 120), Number(430, 5)}},
      {.Name = "all four 0, zone days 183: the base amount",
       .Seeds = {Number(488, 100), Number(489, 83)},
       .Start = ShowIndex(6112),
       .Steps = {Type("TaxEdit1", "0"), Type("TaxEdit2", "0"), Type("TaxEdit3", "0"), Type("TaxEdit4", "0"), Next(),
                 Next()},
       .Path = {6112, 6113, 6114}},
      {.Name = "no service, zone days 182: the router's page",
       .Seeds = {Number(488, 182)},
       .Start = ShowIndex(6112),
       .Steps = {Next(), Next()},
       .Path = {6112, 6113, 6501}},
  };
  for (const TPageCase& row : rows) Run(row);
  // Run again for the state of the boxes: both go back to 0, not only the one whose entry took the
  // sum too far.
  Run(rows[0]);
  EXPECT_EQ(dynamic_cast<TTaxEdit*>(vcltest::FindByName("TaxEdit1", CurPage))->Text(), "0");
  EXPECT_EQ(dynamic_cast<TTaxEdit*>(vcltest::FindByName("TaxEdit2", CurPage))->Text(), "0");
}

// The notional offsets of the dependants' grid: each row's column 5.
TEST_F(ZoneOffset, DependantsGrid) {
  // The cells of a row are name, age, SNI, student, days and, in column 5, the offset. One child
  // gets the first-child value of 376 and the others 282, cut down by days. Ben with 100 days and
  // Cat with 365 could give 103 + 282 = 385 or 77 + 376 = 453, and the larger total is expected,
  // so the first child is not simply the first row. An SNI of 500 lowers 376 to 322.
  const struct {
    const char* name;
    std::vector<std::string> list;  // seven cells a row
    std::vector<std::string> offsets;
    long double total;
  } cases[] = {
      {"a student aged 18", {"Ann", "18", "0", "Y", "365", "", ""}, {"376"}, 376},
      {"a student aged 26", {"Ann", "26", "0", "Y", "365", "", ""}, {"0"}, 0},
      {"children aged 10 and 12",
       {"Ben", "10", "0", "N", "365", "", "", "Cat", "12", "0", "N", "365", "", ""},
       {"376", "282"},
       658},
      {"the larger first-child value counts",
       {"Ben", "10", "0", "N", "100", "", "", "Cat", "12", "0", "N", "365", "", ""},
       {"77", "376"},
       453},
      {"a lone child aged 10 with SNI 500", {"Dan", "10", "500", "N", "365", "", ""}, {"322"}, 322},
      {"a child aged 17", {"Eve", "17", "0", "n", "365", "", ""}, {"0"}, 0},
  };
  for (const auto& c : cases) {
    Run({.Name = c.name,
         .Seeds = {List(492, c.list)},
         .Start = ShowIndex(6116),
         .Steps = {Next()},
         .Path = {6116, 6117},
         .Fields = {Number(855, c.total)}});
    // Read after Next has left the grid page, so this sees what was stored in 492 and not what the
    // grid shows. A null list ends the test here, since the loop below would dereference it.
    const TStringList* list = GetFieldLst(492);
    ASSERT_NE(list, nullptr) << c.name;
    // The list is flat, seven cells to a row: row 0 has its offset at index 5, row 1 at 1 * 7 + 5
    // = 12. Trim keeps the check free of any padding in the cell.
    for (std::size_t i = 0; i < c.offsets.size(); ++i)
      EXPECT_EQ(Trim(list->Strings(static_cast<int>(i * 7 + 5))), c.offsets[i]) << c.name << " row " << i + 1;
  }
  Run({.Name = "a row without a name shows nothing", .Start = ShowIndex(6116), .Path = {6116}});
  ASSERT_NE(Grid(), nullptr);
  // An age is typed into a row that has no name. Once the click follows, both the age and the
  // offset have to be blank.
  EXPECT_EQ(Do(TypeCell("XGrid1", 1, 1, "10")), "");
  EXPECT_EQ(Do(Click("XGrid1")), "");
  EXPECT_EQ(Grid()->Cells(1, 1), "");
  EXPECT_EQ(Grid()->Cells(5, 1), "");
}

// Enter and Tab through the name, age, SNI, student and days columns; the
// help paragraph follows the column clicked.
TEST_F(ZoneOffset, DependantsGridKeysAndHelp) {
  const TShiftState none;
  // Both keys move one column to the right. From column 4 they go to column 0 of the next row,
  // skipping the computed offset in column 5. From row 7, the last, they wrap to row 1, since row
  // 0 is not for entry, and the grid must not grow beyond its 8 rows.
  const struct {
    int col, row;
    WORD key;
    int toCol, toRow;
  } keys[] = {{0, 1, VK_RETURN, 1, 1}, {3, 2, VK_TAB, 4, 2}, {4, 1, VK_RETURN, 0, 2}, {4, 7, VK_TAB, 0, 1}};
  for (const auto& k : keys) {
    // The page is opened afresh for each key, so that no case starts from the cell where the one
    // before it ended.
    Run({.Name = "keys", .Start = ShowIndex(6116), .Path = {6116}});
    TXGrid* grid = Grid();
    ASSERT_NE(grid, nullptr);
    vcltest::ClickCell(grid, k.col, k.row);
    vcltest::Press(k.key, none);
    EXPECT_EQ(grid->Col(), k.toCol) << k.col << "," << k.row;
    EXPECT_EQ(grid->Row(), k.toRow) << k.col << "," << k.row;
    EXPECT_EQ(grid->RowCount(), 8);
  }
  Run({.Name = "help", .Start = ShowIndex(6116), .Path = {6116}});
  auto* help = dynamic_cast<TTextLbl*>(vcltest::FindByName("YellowLbl", CurPage));
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->CurrentSection(), 1);
  // The help section is the column plus one, so columns 3, 1 and 4 expect sections 4, 2 and 5. The
  // columns are out of order so that help which merely steps forward would fail.
  for (const int col : {3, 1, 4}) {
    ASSERT_EQ(Do(TypeCell("XGrid1", col, 2, "")), "");
    EXPECT_EQ(help->CurrentSection(), col + 1);
  }
}

TEST_F(ZoneOffset, SoleParent) {
  // The income test turns between 1785, which still asks for the weeks, and 1786, which goes to
  // the result and clears 479 and 101. More than 52 weeks are replaced by 52 and the page stays,
  // so that row needs a second Next to move on. An empty box is not taken as zero: the page holds
  // until something is entered.
  const TPageCase rows[] = {
      {.Name = "SNI 1785: the weeks",
       .Start = ShowIndex(6133),
       .Steps = {Type("TaxEdit1", "1785"), Next()},
       .Path = {6133, 6134}},
      {.Name = "SNI 1786: no component",
       .Seeds = {Number(479, 10), Number(101, 200)},
       .Start = ShowIndex(6133),
       .Steps = {Type("TaxEdit1", "1786"), Next()},
       .Path = {6133, 6137},
       .Fields = {Empty(479), Empty(101)}},
      {.Name = "60 weeks: reset to 52",
       .Start = ShowIndex(6134),
       .Steps = {Type("TaxEdit1", "60"), Answer(mrOk), Next(), Next()},
       .Path = {6134, 6135},
       .Fields = {Number(479, 52)},
       .Messages = {Message("You entered a number of weeks greater than 52 The value will be reset to 52.")}},
      {.Name = "no weeks entered",
       .Start = ShowIndex(6134),
       .Steps = {Answer(mrOk), Next()},
       .Path = {6134},
       .Messages = {Message("You must entered the number of weeks.\nIf zero enter zero or if full year enter 52.")}},
      {.Name = "not a sole parent",
       .Seeds = {Number(478, 100), Number(479, 10), Number(101, 200)},
       .Start = ShowIndex(6132),
       .Steps = {No()},
       .Path = {6132, 6135},
       .Fields = {Empty(478), Empty(479), Empty(101)}},
  };
  for (const TPageCase& row : rows) Run(row);
}

// The dependant offset pages inside the zone offset: their section-61 moves.
TEST_F(ZoneOffset, SharedPagesMoveWithinTheItem) {
  // The seeds in 817, 818 and 819 are expected back unchanged, which shows that passing through
  // the shared pages from this item leaves those fields alone. The days choose the way on: for the
  // child-housekeeper 0 skips to 6132 and 10 goes by 6127 to 6128; for the housekeeper 0 skips to
  // 6135 and 30 goes by 6131 to 6132.
  const TPageCase rows[] = {
      {.Name = "spouse: details without the SNI test",
       .Seeds = {Number(819, 4)},
       .Start = ShowIndex(6118),
       .Steps = {Yes(), Click("CheckBox1"), Type("TaxEdit6", "0"), Type("TaxEdit7", "9000"), Next(), No()},
       .Path = {6118, 6119, 6120, 6122},
       .Fields = {Checked(888), Number(819, 4), Number(273, 9000)}},
      {.Name = "dependency dates", .Start = ShowIndex(6120), .Steps = {Yes(), Next()}, .Path = {6120, 6121, 6122}},
      {.Name = "child-housekeeper with 0 days",
       .Seeds = {Number(818, 4)},
       .Start = ShowIndex(6123),
       .Steps = {Yes(), Type("TaxEdit1", "7000"), Next(), Yes(), Type("TaxEdit1", "0"), Next()},
       .Path = {6123, 6124, 6125, 6126, 6132},
       .Fields = {Checked(889), Checked(471), Number(818, 4)}},
      {.Name = "child-housekeeper with days",
       .Start = ShowIndex(6126),
       .Steps = {Type("TaxEdit1", "10"), Next(), Next()},
       .Path = {6126, 6127, 6128}},
      {.Name = "housekeeper conditions met, days",
       .Start = ShowIndex(6128),
       .Steps = {Yes(), Yes(), Type("TaxEdit1", "30"), Next(), Next()},
       .Path = {6128, 6129, 6130, 6131, 6132},
       .Fields = {Checked(890), Number(476, 30)}},
      {.Name = "housekeeper conditions not met",
       .Seeds = {Number(817, 1)},
       .Start = ShowIndex(6129),
       .Steps = {No()},
       .Path = {6129, 6131},
       .Fields = {Checked(890, false), Number(817, 1)}},
      {.Name = "housekeeper without days",
       .Start = ShowIndex(6130),
       .Steps = {Type("TaxEdit1", "0"), Next()},
       .Path = {6130, 6135}},
      {.Name = "no dependent spouse",
       .Start = ShowIndex(6118),
       .Steps = {No()},
       .Path = {6118, 6122},
       .Fields = {Checked(888, false)}},
      {.Name = "no children: the table cleared",
       .Seeds = {List(492, {"Ann", "18", "0", "Y", "365", "376", ""})},
       .Start = ShowIndex(6115),
       .Steps = {No(), Next()},
       .Path = {6115, 6117, 6118},
       .Fields = {Empty(492)}},
      {.Name = "the base amount's pages to the result",
       .Seeds = {Number(483, 336)},
       .Start = ShowIndex(6135),
       .Steps = {Next(), Next(), Next()},
       .Path = {6135, 6136, 6137, 6501}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(ZoneOffset, ResultShowsTheEnginesOffset) {
  Run({.Name = "zone A all year",
       .Seeds = {Number(486, 365), Number(488, 365)},
       .Start = ShowIndex(6137),
       .Path = {6137}});
  // The expected caption is built from the engine's own value instead of a fixed amount, so a
  // change of rates does not break the test. The check for more than 0 is needed with it, as
  // otherwise a zero offset shown as zero would pass.
  const long double offset = GetFieldVal(220, false);
  EXPECT_GT(offset, 0);
  EXPECT_EQ(dynamic_cast<TLabel*>(vcltest::FindByName("Label1", CurPage))->Caption(),
            FloatToStrF(offset, ffCurrency, 8, 0));
}

}  // namespace

}  // namespace page_test::zoneoffset_test
