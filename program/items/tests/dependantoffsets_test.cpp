// The dependant tax offsets (item T1) through the main window's frame: the
// spouse's details and the SNI limit, the spouse day count and the FTB Part B
// comparisons, the child-housekeeper SNI limits, the day checks, the No
// answers with their deletions and statuses, the not-eligible texts and the
// special circumstances, and walks through the item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/items/items.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::dependantoffsets_test {

namespace {

// ShowMessage boxes are expected under this title, while the deletion question below carries
// "Warning". The title is part of the expected dialog, not just the text.
const std::string kAppTitle = "morvane2001";
// Builds the record expected for one ShowMessage box: its kind, its title, then the text. The text
// has to match to the character, line breaks included.
TDialogSeen Message(const std::string& text) { return {"ShowMessage", kAppTitle, text}; }
// The question put before a No answer wipes entered data. The tests answer it with mrYes to delete
// or mrNo to keep, and in both cases the walk moves on to the next page.
const TDialogSeen kDataExists{"MessageDlg", "Warning",
                              "Data exists for this item\r\rAre you sure you want to delete it?\r\r"
                              "If you select 'Yes' all data for this item will be lost"};

// Each case seeds fields, opens a page by its index, plays the steps, then compares the pages
// visited, the fields and the dialogs. The last page stays open after Run, so the checks that
// follow a Run read that page. Three status fields recur: 819 for the spouse, 818 for the
// child-housekeeper and 817 for the housekeeper. In all three, 1 means a claim; the other values
// give the reason there is none.
class DependantOffsets : public PageTest {
 protected:
  // The registration is handed to the base so that ShowIndex has item pages to open, including the
  // zone offset pages compared further down.
  DependantOffsets() : PageTest({RegisterItemPages}) {}

  // The text of the section shown by the page's main label.
  int SectionShown() { return OnPage<TTextLbl>("TextLbl1")->CurrentSection(); }
};

// Leaving page 5303 stores the SNI in 273, sets status 819 and picks the next page. The limit is
// inclusive: 5741 gives status 1 and page 5304, 5742 gives status 2 and page 5308.
TEST_F(DependantOffsets, SpouseDetailsHoldTheSniAgainstTheLimit) {
  // An Answer stands before the step that raises its dialog, because the box opens while that step
  // runs. The rows also need a fresh start: "nothing entered" follows two rows that fill the same
  // page. Ticking CheckBox1 sets 266 and clears 267, and typing the two dates does the reverse.
  const TPageCase rows[] = {
      {.Name = "SNI 5741: a claim, on to the dependency question",
       .Start = ShowIndex(5303),
       .Steps = {Click("CheckBox1"), Type("TaxEdit2", "Jo"), Type("TaxEdit6", "20000"), Type("TaxEdit7", "5741"),
                 Next()},
       .Path = {5303, 5304},
       .Fields = {Number(819, 1), Number(273, 5741), Number(464, 5741), Checked(266), Checked(267, false),
                  Text(263, "Jo")}},
      {.Name = "SNI 5742: not eligible",
       .Start = ShowIndex(5303),
       .Steps = {Type("TaxEdit4", "01/01/2001"), Type("TaxEdit5", "30/06/2001"), Type("TaxEdit6", "0"),
                 Type("TaxEdit7", "5742"), Next()},
       .Path = {5303, 5308},
       .Fields = {Number(819, 2), Number(273, 5742), Checked(266, false), Checked(267)}},
      {.Name = "nothing entered: the period first, and only it",
       .Start = ShowIndex(5303),
       .Steps = {Answer(mrOk), Next()},
       .Path = {5303},
       .Messages = {Message("No period has been entered.")}},
      {.Name = "the SNI is required",
       .Start = ShowIndex(5303),
       .Steps = {Click("CheckBox1"), Type("TaxEdit6", "0"), Answer(mrOk), Next()},
       .Path = {5303},
       .Messages = {Message("Please Enter Spouses Separate Net Income. If zero then enter 0")}},
      {.Name = "not checked going back",
       .Start = ShowIndex(5302),
       .Steps = {Yes(), Prev()},
       .Path = {5302, 5303, 5302}},
  };
  // After the loop the page on screen is that of the last row, 5302, so the row of interest has to
  // be run again before its page can be examined.
  for (const TPageCase& row : rows) Run(row);
  // The page the SNI leads to names the limit.
  Run(rows[1]);
  EXPECT_EQ(ClassShown(), "TQ36_09a");
  EXPECT_EQ(SectionShown(), 1);
  // The figure is looked for in each line of the text, since its position is not part of the
  // check. It is searched as displayed, with dollar sign and thousands separator, not as the 5741
  // held in the field.
  bool named = false;
  for (int i = 0; i < OnPage<TTextLbl>("TextLbl1")->Text()->Count(); ++i)
    named = named || OnPage<TTextLbl>("TextLbl1")->Text()->Strings(i).find("$5,741") != std::string::npos;
  EXPECT_TRUE(named);
}

// The eight classes that the zone offset shows again take their caption
// from the section they are created in.
TEST_F(DependantOffsets, SharedClassesTakeTheCaptionOfTheirSection) {
  // Each entry pairs a T1 page with the T6 page that must be of the same class, and gives the
  // caption expected under T1. Captions are compared exactly, so the two spaces before the hyphen
  // in the spouse ones matter.
  const struct {
    int t1;
    int t6;
    const char* caption;
  } pages[] = {
      {5303, 6119, "T1 - Tax Offsets  - Spouse"},           {5304, 6120, "T1 - Tax Offsets  - Spouse"},
      {5305, 6121, "T1 - Tax Offsets  - Spouse"},           {5312, 6124, "T1 - Tax Offsets - Child-Housekeeper"},
      {5313, 6125, "T1 - Tax Offsets - Child-Housekeeper"}, {5314, 6126, "T1 - Tax Offsets - Child-Housekeeper"},
      {5322, 6129, "T1 - Tax Offsets - Housekeeper"},       {5326, 6130, "T1 - Tax Offsets - Housekeeper"}};
  for (const auto& page : pages) {
    Run({.Name = "T1 " + std::to_string(page.t1), .Start = ShowIndex(page.t1), .Path = {page.t1}});
    // Taken before the T6 page is opened, because ClassShown reports the page currently on screen.
    const std::string className = ClassShown();
    EXPECT_EQ(CurPage->Caption(), page.caption) << page.t1;
    Run({.Name = "T6 " + std::to_string(page.t6), .Start = ShowIndex(page.t6), .Path = {page.t6}});
    EXPECT_EQ(ClassShown(), className) << page.t6;
    // One caption serves for all the T6 pages, whichever dependant the class is about.
    EXPECT_EQ(CurPage->Caption(), "T6 - Tax Offsets - Zone or Overseas Forces") << page.t6;
  }
}

// The spouse day count of page 5307 (field 927) and the FTB Part B days
// held against it.
TEST_F(DependantOffsets, SpouseDayCountAndFtbDays) {
  // With 266 checked the spouse period is the whole year, 365 days, unless the dependency dates in
  // 467 and 468 narrow it.
  const TFieldValue fullYear = Checked(266);
  // Field 927 counts the days common to the spouse period (268 to 269) and the dependency period
  // (467 to 468), both ends included: 01/01/2001 to 30/06/2001 is 181. Dates before the year are
  // cut to its first day, so 15/06/2000 to 31/07/2000 leaves 31. When the dependency start lies
  // after its end, the gap is taken out: 215 days to 31/01/2001 plus 122 from 01/03/2001 make 337.
  // FTB days must stay below the count for a claim: 364 against 365 passes, 365 does not.
  const TPageCase rows[] = {
      {.Name = "full-year spouse: 365; FTB 365 days: no offset",
       .Seeds = {fullYear},
       .Start = ShowIndex(5307),
       .Steps = {Type("FTBPartBDaysEdit", "365"), Next()},
       .Path = {5307, 5309},
       .Fields = {Number(927, 365), Number(465, 365), Number(819, 3)}},
      {.Name = "full-year spouse, FTB 364 days: a claim",
       .Seeds = {fullYear},
       .Start = ShowIndex(5307),
       .Steps = {Type("FTBPartBDaysEdit", "364"), Next()},
       .Path = {5307, 5310},
       .Fields = {Number(927, 365), Number(819, 1)}},
      {.Name = "spouse from 01/01/2001",
       .Seeds = {Text(268, "01/01/2001"), Text(269, "30/06/2001")},
       .Start = ShowIndex(5307),
       .Path = {5307},
       .Fields = {Number(927, 181)}},
      {.Name = "a dependency date before the year counts from 01/07/2000",
       .Seeds = {fullYear, Text(467, "15/06/2000"), Text(468, "31/07/2000")},
       .Start = ShowIndex(5307),
       .Path = {5307},
       .Fields = {Number(927, 31)}},
      {.Name = "dependency and spouse periods apart: no day",
       .Seeds = {Text(467, "01/01/2001"), Text(468, "31/01/2001"), Text(268, "01/03/2001"), Text(269, "30/06/2001")},
       .Start = ShowIndex(5307),
       .Path = {5307},
       .Fields = {Number(927, 0)}},
      {.Name = "ceased before becoming again: both stretches",
       .Seeds = {fullYear, Text(467, "01/03/2001"), Text(468, "31/01/2001")},
       .Start = ShowIndex(5307),
       .Path = {5307},
       .Fields = {Number(927, 337)}},
  };
  for (const TPageCase& row : rows) Run(row);
}

// The same comparison as for the spouse, held against the days seeded in 472 and 476. Equality
// already loses the offset: 199 of 200 days is a claim, 200 of 200 is not.
TEST_F(DependantOffsets, FtbDaysOfTheChildHousekeeperAndHousekeeper) {
  // Receiving FTB on all the days gives 818 the value 4, the same as answering No to having a
  // child-housekeeper, but gives 817 the value 3, which differs from the 4 of a No answer there.
  const TPageCase rows[] = {
      {.Name = "child-housekeeper, FTB on fewer days: a claim",
       .Seeds = {Number(472, 200)},
       .Start = ShowIndex(5316),
       .Steps = {Type("TaxEdit1", "199"), Next()},
       .Path = {5316, 5320},
       .Fields = {Number(818, 1)}},
      {.Name = "child-housekeeper, FTB on every day",
       .Seeds = {Number(472, 200)},
       .Start = ShowIndex(5316),
       .Steps = {Type("TaxEdit1", "200"), Next()},
       .Path = {5316, 5319},
       .Fields = {Number(818, 4)}},
      {.Name = "housekeeper, FTB on fewer days: a claim",
       .Seeds = {Number(476, 100)},
       .Start = ShowIndex(5328),
       .Steps = {Type("TaxEdit1", "99"), Next()},
       .Path = {5328, 5331},
       .Fields = {Number(817, 1)}},
      {.Name = "housekeeper, FTB on every day",
       .Seeds = {Number(476, 100)},
       .Start = ShowIndex(5328),
       .Steps = {Type("TaxEdit1", "100"), Next()},
       .Path = {5328, 5330},
       .Fields = {Number(817, 3)}},
  };
  for (const TPageCase& row : rows) Run(row);
}

// The answer on page 5313 decides which limit the SNI in 470 is held against. An SNI of 6000 fails
// without another child (status 2, page 5317) yet passes with one; 6831 fails even then (status 3,
// page 5318).
TEST_F(DependantOffsets, ChildHousekeeperSniLimits) {
  // The last row starts from status 4 to show that entering an SNI on page 5312 turns the status
  // back into a claim before the limit is tested on 5313.
  const TPageCase rows[] = {
      {.Name = "6000 without another child",
       .Seeds = {Number(470, 6000)},
       .Start = ShowIndex(5313),
       .Steps = {No()},
       .Path = {5313, 5317},
       .Fields = {Number(818, 2), Checked(471, false)}},
      {.Name = "6000 with another child",
       .Seeds = {Number(470, 6000)},
       .Start = ShowIndex(5313),
       .Steps = {Yes()},
       .Path = {5313, 5314},
       .Fields = {Number(818, 1), Checked(471)}},
      {.Name = "6831 with another child",
       .Seeds = {Number(470, 6831)},
       .Start = ShowIndex(5313),
       .Steps = {Yes()},
       .Path = {5313, 5318},
       .Fields = {Number(818, 3)}},
      {.Name = "5741 without another child",
       .Seeds = {Number(470, 5741)},
       .Start = ShowIndex(5313),
       .Steps = {No()},
       .Path = {5313, 5314},
       .Fields = {Number(818, 1)}},
      {.Name = "the SNI page claims",
       .Seeds = {Number(818, 4)},
       .Start = ShowIndex(5312),
       .Steps = {Type("TaxEdit1", "100"), Next()},
       .Path = {5312, 5313},
       .Fields = {Number(818, 1), Number(470, 100)}},
  };
  for (const TPageCase& row : rows) Run(row);
  // Each not-eligible page shows its own reason.
  for (const int page : {5317, 5318, 5319}) {
    // Whatever the reason for refusal, the walk continues with the housekeeper question on 5321.
    Run({.Name = "reason " + std::to_string(page), .Start = ShowIndex(page), .Steps = {Next()}, .Path = {page, 5321}});
  }
  // Opened again without steps, since the loop above has moved on to 5321 and the label has to be
  // read on 5318 itself.
  Run({.Name = "5318's reason", .Start = ShowIndex(5318), .Path = {5318}});
  EXPECT_EQ(SectionShown(), 2);
}

// Zero and blank are different answers. Zero is accepted and skips the FTB questions (5314 to
// 5320, 5326 to 5331), while a blank field brings a message and keeps the user on the page. Going
// back runs no such check.
TEST_F(DependantOffsets, DayChecks) {
  // Shared by both day pages. The message accompanies a correction: the number typed is replaced
  // by 365 and the page stays, so a second Next is needed to go on, as the two Next steps of the
  // 366 row show.
  const std::string over = "You entered a number of days greater than 365\nThe value will be reset to 365.";
  const TPageCase rows[] = {
      {.Name = "no child-housekeeper days: no FTB questions",
       .Start = ShowIndex(5314),
       .Steps = {Type("TaxEdit1", "0"), Next()},
       .Path = {5314, 5320}},
      {.Name = "child-housekeeper days: the FTB question",
       .Start = ShowIndex(5314),
       .Steps = {Type("TaxEdit1", "100"), Next()},
       .Path = {5314, 5315},
       .Fields = {Number(472, 100)}},
      {.Name = "no child-housekeeper days entered",
       .Start = ShowIndex(5314),
       .Steps = {Answer(mrOk), Next()},
       .Path = {5314},
       .Messages = {Message("You must entered the number of days you had a dependant child-housekeeper.\nIf zero "
                            "enter zero or if full year enter 365.")}},
      {.Name = "366 child-housekeeper days reset",
       .Start = ShowIndex(5314),
       .Steps = {Type("TaxEdit1", "366"), Answer(mrOk), Next(), Next()},
       .Path = {5314, 5315},
       .Fields = {Number(472, 365)},
       .Messages = {Message(over)}},
      {.Name = "400 housekeeper days: reset, kept, then accepted",
       .Start = ShowIndex(5326),
       .Steps = {Type("TaxEdit1", "400"), Answer(mrOk), Next()},
       .Path = {5326},
       .Messages = {Message(over)}},
      {.Name = "no housekeeper days entered",
       .Start = ShowIndex(5326),
       .Steps = {Answer(mrOk), Next()},
       .Path = {5326},
       .Messages = {Message("You must entered the number of days you had a housekeeper.\nIf zero enter zero or if "
                            "full year enter 365.")}},
      {.Name = "no housekeeper days",
       .Start = ShowIndex(5326),
       .Steps = {Type("TaxEdit1", "0"), Next()},
       .Path = {5326, 5331}},
      {.Name = "not checked going back",
       .Start = ShowIndex(5325),
       .Steps = {Yes(), Prev()},
       .Path = {5325, 5326, 5325}},
  };
  for (const TPageCase& row : rows) Run(row);
  // The row with 400 housekeeper days, picked by its position, so adding a row above it means
  // changing this index. It ends on 5326 with the corrected number still in the edit.
  Run(rows[4]);
  EXPECT_EQ(OnPage<TTaxEdit>("TaxEdit1")->Text(), "365");
  // A further step on the page Run left open: the 365 put there by the correction is now accepted
  // and stored in 476.
  EXPECT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 5327);
  EXPECT_EQ(GetFieldRounded(476), 365);
}

// A No has to remove what was entered for that dependant and record why there is no claim. If the
// user declines the deletion, data and status both stay as they were, though the walk still goes
// on.
TEST_F(DependantOffsets, NoAnswersDeleteAndRecordTheStatus) {
  // Data for all three dependants at once, so that the first two rows can show that 5301 keeps or
  // clears the whole item, not just the spouse part.
  const std::vector<TFieldValue> data = {Number(464, 100), Number(470, 200), Number(476, 30), Number(817, 1),
                                         Number(818, 1),   Number(819, 1),   Number(483, 336)};
  // Whether the question appears depends on spouse data: with 464 filled it is asked, but 470
  // alone on page 5301, or status 819 alone on page 5302, is dropped or overwritten without
  // asking. After a No on 5322 the days 476 and the amount 477 are expected as zero, whereas 829
  // is expected to be empty.
  const TPageCase rows[] = {
      {.Name = "5301 No with data, kept",
       .Seeds = data,
       .Start = ShowIndex(5301),
       .Steps = {Answer(mrNo), No()},
       .Path = {5301, 5501},
       .Fields = {Number(464, 100), Number(470, 200), Number(476, 30), Number(817, 1), Number(818, 1), Number(819, 1),
                  Number(483, 336)},
       .Messages = {kDataExists}},
      {.Name = "5301 No with data, deleted: every part goes",
       .Seeds = data,
       .Start = ShowIndex(5301),
       .Steps = {Answer(mrYes), No()},
       .Path = {5301, 5501},
       .Fields = {Empty(464), Empty(470), Empty(476), Empty(483), Number(817, 4), Number(818, 4), Number(819, 6)},
       .Messages = {kDataExists}},
      {.Name = "5301 No without spouse data: nothing asked",
       .Seeds = {Number(470, 200)},
       .Start = ShowIndex(5301),
       .Steps = {No()},
       .Path = {5301, 5501},
       .Fields = {Empty(470), Number(819, 6)}},
      {.Name = "5301 Yes", .Start = ShowIndex(5301), .Steps = {Yes()}, .Path = {5301, 5302}},
      {.Name = "5302 Yes: a claim",
       .Start = ShowIndex(5302),
       .Steps = {Yes()},
       .Path = {5302, 5303},
       .Fields = {Number(819, 1)}},
      {.Name = "5302 No: no spouse",
       .Seeds = {Number(819, 1)},
       .Start = ShowIndex(5302),
       .Steps = {No()},
       .Path = {5302, 5311},
       .Fields = {Number(819, 6)}},
      {.Name = "5302 No with data, kept: the status stays",
       .Seeds = {Number(819, 1), Number(464, 100)},
       .Start = ShowIndex(5302),
       .Steps = {Answer(mrNo), No()},
       .Path = {5302, 5311},
       .Fields = {Number(819, 1), Number(464, 100)},
       .Messages = {kDataExists}},
      {.Name = "5311 No: no child-housekeeper",
       .Seeds = {Number(818, 1)},
       .Start = ShowIndex(5311),
       .Steps = {No()},
       .Path = {5311, 5321},
       .Fields = {Number(818, 4)}},
      {.Name = "5321 No: no housekeeper, on to T8",
       .Seeds = {Number(817, 1)},
       .Start = ShowIndex(5321),
       .Steps = {No()},
       .Path = {5321, 5401},
       .Fields = {Number(817, 4)}},
      {.Name = "5322 No: conditions not met",
       .Seeds = {Checked(475), Number(476, 20), Text(100, "H"), Number(829, 5)},
       .Start = ShowIndex(5322),
       .Steps = {No()},
       .Path = {5322, 5329},
       .Fields = {Checked(475, false), Number(476, 0), Number(477, 0), Text(100, ""), Empty(829), Number(817, 2)}},
      {.Name = "5306 No: no FTB, a claim",
       .Seeds = {Number(465, 20)},
       .Start = ShowIndex(5306),
       .Steps = {No()},
       .Path = {5306, 5310},
       .Fields = {Empty(465), Number(819, 1)}},
      {.Name = "5304 No clears the dependency dates",
       .Seeds = {Text(467, "01/08/2000"), Text(468, "01/09/2000")},
       .Start = ShowIndex(5304),
       .Steps = {No()},
       .Path = {5304, 5306},
       .Fields = {Empty(467), Empty(468)}},
      {.Name = "5323 No: no circumstances",
       .Start = ShowIndex(5323),
       .Steps = {No()},
       .Path = {5323, 5325},
       .Fields = {Number(817, 1)}},
      {.Name = "5325 Yes: a dependent child",
       .Start = ShowIndex(5325),
       .Steps = {Yes()},
       .Path = {5325, 5326},
       .Fields = {Checked(475), Number(817, 1)}},
  };
  for (const TPageCase& row : rows) Run(row);
  // The No on 5322, chosen by position like the index in DayChecks. It ends on 5329, whose text
  // must be section 1; page 5330, reached through FTB, shows section 2.
  Run(rows[9]);
  EXPECT_EQ(SectionShown(), 1);
}

// Pages 5308 and 5309 can each show either reason, and status 819 chooses between them. Both lead
// on to the child-housekeeper question on 5311.
TEST_F(DependantOffsets, NotEligiblePagesFollowTheStatus) {
  const TPageCase rows[] = {
      {.Name = "5308 with the SNI over the limit",
       .Seeds = {Number(819, 2)},
       .Start = ShowIndex(5308),
       .Steps = {Next()},
       .Path = {5308, 5311}},
      {.Name = "5309 with FTB",
       .Seeds = {Number(819, 3)},
       .Start = ShowIndex(5309),
       .Steps = {Next()},
       .Path = {5309, 5311}},
      {.Name = "5330 then T8", .Start = ShowIndex(5330), .Steps = {Next()}, .Path = {5330, 5401}},
  };
  for (const TPageCase& row : rows) Run(row);
  // With status 0 the page falls back on its own text: section 1 on 5308, section 2 on 5309.
  // Status 2 (SNI) and 3 (FTB) override that, which the last two entries show by opening each page
  // with the other one's status.
  const struct {
    int page;
    int status;
    int section;
  } texts[] = {{5308, 0, 1}, {5309, 0, 2}, {5309, 2, 1}, {5308, 3, 2}};
  for (const auto& text : texts) {
    Run({.Name = "text", .Seeds = {Number(819, text.status)}, .Start = ShowIndex(text.page), .Path = {text.page}});
    EXPECT_EQ(SectionShown(), text.section) << text.page << " " << text.status;
  }
  // No status is seeded here, so section 2 does not depend on a stored 817.
  Run({.Name = "5330", .Start = ShowIndex(5330), .Path = {5330}});
  EXPECT_EQ(SectionShown(), 2);
}

// The memo and list 553 mirror each other line by line: leaving the page writes the lines to the
// list, and opening it fills the memo from the list.
TEST_F(DependantOffsets, SpecialCircumstancesAreTheLinesOfTheirList) {
  // The carriage return inside the typed text must split it into two list entries rather than be
  // stored within one.
  Run({.Name = "typed lines are kept",
       .Start = ShowIndex(5324),
       .Steps = {Type("Memo1", "Away\rAll year"), Next()},
       .Path = {5324, 5325},
       .Fields = {List(553, {"Away", "All year"})}});
  // Stays on the page, with no Next, so that the memo filled from the seeded list can be
  // inspected.
  Run({.Name = "shown again", .Seeds = {List(553, {"One", "Two"})}, .Start = ShowIndex(5324), .Path = {5324}});
  auto* memo = OnPage<TMemo>("Memo1");
  ASSERT_NE(memo, nullptr);
  // Asserted rather than expected, because the next check reads the second line, index 1, and
  // needs it to exist.
  ASSERT_EQ(memo->Lines()->Count(), 2);
  EXPECT_EQ(memo->Lines()->Strings(1), "Two");
  // Passing through without typing must write back the same single line, neither emptying the list
  // nor adding to it.
  Run({.Name = "untouched: the list stays",
       .Seeds = {List(553, {"One"})},
       .Start = ShowIndex(5324),
       .Steps = {Next()},
       .Path = {5324, 5325},
       .Fields = {List(553, {"One"})}});
}

// Walks through the item: the amounts shown are the recalculation's.
TEST_F(DependantOffsets, Walks) {
  // The zero goes into TaxEdit7, the SNI, so the offset is not reduced by the 1000 typed into
  // TaxEdit6. The two closing No answers are to the dependency question on 5304 and the FTB
  // question on 5306.
  Run({.Name = "a full-year spouse without FTB, no other dependant",
       .Start = ShowIndex(5301),
       .Steps = {Yes(), Yes(), Click("CheckBox1"), Type("TaxEdit6", "1000"), Type("TaxEdit7", "0"), Next(), No(), No()},
       .Path = {5301, 5302, 5303, 5304, 5306, 5310},
       .Fields = {Number(819, 1), Number(469, 1365)}});
  // The label shows field 469 formatted with a dollar sign and thousands separator.
  EXPECT_EQ(OnPage<TLabel>("Label1")->Caption(), "$1,365");
  EXPECT_EQ(Do(Next()), "");
  EXPECT_EQ(Do(No()), "");
  EXPECT_EQ(Do(No()), "");
  // The path keeps growing through the Do steps after Run, so it covers the whole walk from 5301
  // to 5401, the first page after the item.
  EXPECT_EQ(Path(), (std::vector<int>{5301, 5302, 5303, 5304, 5306, 5310, 5311, 5321, 5401}));

  // The seeds are the statuses that No answers to the spouse and child-housekeeper questions
  // leave, so the walk can start at the housekeeper. The expected 374 agrees with the full 1365
  // taken for 100 of 365 days: 373.97, rounded.
  Run({.Name = "a housekeeper with special circumstances for 100 days",
       .Seeds = {Number(819, 6), Number(818, 4)},
       .Start = ShowIndex(5321),
       .Steps = {Yes(), Yes(), Yes(), Type("Memo1", "Reasons"), Next(), No(), Type("TaxEdit1", "100"), Next(), No()},
       .Path = {5321, 5322, 5323, 5324, 5325, 5326, 5327, 5331},
       .Fields = {Number(817, 1), Number(477, 374), List(553, {"Reasons"})}});
  EXPECT_EQ(OnPage<TLabel>("Label1")->Caption(), "$374");
  EXPECT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 5401);
}

}  // namespace

}  // namespace page_test::dependantoffsets_test
