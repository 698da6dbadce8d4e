// The claim's rules that the frame asks through its links: the step at which
// Prev is refused, and the deletion questions for spouses and dependants.
#include "program/familybenefit/tests/ftb_fixture.h"
#include "program/shell/framelinks.h"

namespace ftb_test::framerules_test {

// Checks the rules that decide at which step Prev is refused and whether a person's row may be
// deleted, calling them directly and in places through FrameLinks. The step rule runs over a table
// of texts for field 1281: "26" gives 26, while unset, blank or partly numeric text such as "2x"
// gives -1. The deletion tests share one seeded claim, queue the dialog answers before the call,
// and then compare the dialogs shown, the lists left behind and ReturnModified.
TEST_F(FtbTest, TheNoBackStepReadsField1281) {
  struct Case {
    const char* text;
    int step;
  } cases[] = {{nullptr, -1}, {"", -1}, {"26", 26}, {"7", 7}, {"abc", -1}, {"2x", -1}, {"  ", -1}};
  for (const Case& c : cases) {
    ClearField(1281);
    if (c.text != nullptr) SetFieldStr(1281, c.text, false);
    EXPECT_EQ(ftb::FtbNoBackStep(), c.step) << (c.text ? c.text : "unset");
    // The frame asks the claim through its link.
    EXPECT_EQ(FrameLinks.NoBackStep(), c.step);
  }
}

// Of the two spouses only Jane is named elsewhere, and of the two dependants only Tom has records,
// so both outcomes can be tested for either kind. Deletion takes instance numbers counted from 1
// while PutRow counts rows from 0: instance 1 is row 0, Jane or Tom.
class PersonDeleteTest : public FtbTest {
 protected:
  void SetUp() override {
    FtbTest::SetUp();
    PutRow(ftb::kSpouseKind, 0, {Text(710, "Jane")});
    PutRow(ftb::kSpouseKind, 1, {Text(710, "Ann")});
    PutRow(ftb::kDependantKind, 0,
           {Text(710, "Tom"), List(745, {"Jane", "01/07/2000", "01/08/2000", "", "You", "01/07/2000", "", "A"}),
            List(743, {"Other", "P1", "01/07/2000", "30/06/2001", "100", "50"})});
    PutRow(ftb::kDependantKind, 1, {Text(710, "Sue")});
    // The spaces and capitals make this name match Jane only if the comparison is loose.
    Put(List(1250, {" JANE ", "01/07/2000", "30/06/2001", "50"}));
    Put(List(1291, {"You", "01/07/2000", "30/06/2001"}));
    // Cleared after the set-up writes, so that the flag shows only what a deletion changes.
    ReturnModified = false;
  }
};

TEST_F(PersonDeleteTest, OtherKindsGoWithoutAsking) {
  for (int kind : {2, 4, 13, 20, 26, 451}) EXPECT_TRUE(ftb::ConfirmFtbPersonDelete(kind, 1)) << kind;
  EXPECT_TRUE(TDialogScript::Shown().empty());
}

TEST_F(PersonDeleteTest, ASpouseWithReferencesGoesOnlyOnYesAndTakesThemAlong) {
  TDialogScript::Answer(mrNo);
  EXPECT_FALSE(ftb::ConfirmFtbPersonDelete(19, 1));
  auto dialogs = TDialogScript::Shown("MessageDlg");
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].Text,
            "The following information has been recorded with regard to this spouse:\r\r"
            "Marital status will be affected you will need to update the marital status screen"
            "\n\rMaintenance action on behalf of a dependant taken taken"
            "\r\rAre you sure you wish to continue with this deletion?");
  EXPECT_EQ(dialogs[0].Icon, "warning");
  EXPECT_EQ(dialogs[0].Buttons, (std::vector<std::string>{"Yes", "No"}));
  EXPECT_EQ(FieldItems(1250).size(), 4u) << "No changes nothing";
  EXPECT_EQ(RowItems(ftb::kDependantKind, 0, 745).size(), 8u);
  EXPECT_FALSE(ReturnModified);

  // Through the frame's link, as the worksheet panel's Delete asks.
  TDialogScript::Answer(mrYes);
  EXPECT_TRUE(FrameLinks.ConfirmInstanceDelete(19, 1));
  EXPECT_TRUE(FieldItems(1250).empty());
  EXPECT_EQ(FieldItems(1291).size(), 3u);
  // Records here are four cells long: Jane's go and the four cells for You stay, 8 - 4 = 4.
  EXPECT_EQ(RowItems(ftb::kDependantKind, 0, 745), (std::vector<std::string>{"You", "01/07/2000", "", "A"}));
  // This record names Other and not Jane, so it is neither mentioned in the question nor touched.
  EXPECT_EQ(RowItems(ftb::kDependantKind, 0, 743).size(), 6u);
  EXPECT_TRUE(ReturnModified);
}

TEST_F(PersonDeleteTest, PeopleWithoutRecordsGoWithoutAsking) {
  EXPECT_TRUE(ftb::ConfirmFtbPersonDelete(19, 2));  // no references to Ann
  EXPECT_TRUE(ftb::ConfirmFtbPersonDelete(19, 7));  // no such spouse
  EXPECT_TRUE(ftb::ConfirmFtbPersonDelete(22, 2));  // Sue has no maintenance records
  EXPECT_TRUE(TDialogScript::Shown().empty());
}

TEST_F(PersonDeleteTest, ADependantWithMaintenanceRecordsIsAskedAbout) {
  TDialogScript::Answer(mrNo);
  EXPECT_FALSE(ftb::ConfirmFtbPersonDelete(22, 1));
  TDialogScript::Answer(mrYes);
  EXPECT_TRUE(ftb::ConfirmFtbPersonDelete(22, 1));
  auto dialogs = TDialogScript::Shown("MessageDlg");
  // The log holds both questions, the declined one and the accepted one.
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[0].Text,
            "Maintenance information has already entered, are you sure you want to proceed with this deletion?"
            "\n\rMaintenance action test information has been recorded for this dependant."
            "\n\rThe receipt of capitalised maintenance has been recorded for this dependant.");
  EXPECT_EQ(RowItems(ftb::kDependantKind, 0, 745).size(), 8u)
      << "a dependant's own records stay for the deletion to take";
}

}  // namespace ftb_test::framerules_test
