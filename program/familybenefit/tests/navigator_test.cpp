// The claim's navigator: the side list as far as the claim has come, the jump
// to a chosen section with the Prev refusal it leaves behind, and the
// deletion of every claim field.
#include "program/familybenefit/tests/ftb_fixture.h"

namespace ftb_test::navigator_test {

namespace {

using TList = std::vector<std::string>;

const std::string kDeleteCaption = "Warning You Are About to Delete Data";
const std::string kDeleteText =
    "You have previously entered FTB data, are you sure you want to continue with this deletion?\r"
    "If you select \"Yes\" all FTB data will be lost.";

class FtbNavigator : public FtbTest {
 protected:
  TList ListShown() const { return Items(frame->ListBoxFFS->Items()); }
  static void Spouses(int count) {
    for (int i = 0; i < count; ++i) PutRow(ftb::kSpouseKind, i, {Text(710, "Spouse " + std::to_string(i + 1))});
  }
  // A dependant for whom maintenance is asked, with its answer or without.
  static void Dependant(bool answered) {
    std::vector<TFieldValue> row = {Text(710, "Kim"), Text(713, "01/01/1995"), Number(727, 100), Number(728, 1),
                                    Number(730, 1),   Number(731, 1),          Number(715, 2),   Number(1104, 1)};
    if (answered) row.push_back(Text(1106, "2"));
    PutRow(ftb::kDependantKind, 0, row);
  }
  // The answers of a claim done up to its maintenance: resident, details,
  // no spouse, a blind-rate answer, dependants visited, no payers.
  static void AnsweredUpToMaintenance() {
    Put({Number(1268, 1), Number(1246, 1200), Text(1269, "0"), Checked(1290), Checked(1283), Checked(1265)});
  }
};

TEST_F(FtbNavigator, ListsAsFarAsTheClaimHasCome) {
  const TList residency = {"Start of FTB", "Your residency", "Tarvel periods"};
  const struct {
    const char* name;
    void (*fill)();
    TList list;
  } rows[] = {
      {"a fresh claim", [] {}, {"Start of FTB", "FTB claim is not complete"}},
      {"the residency answer only",
       [] { Put(Number(1268, 1)); },
       {"Start of FTB", "Your residency", "Tarvel periods", "FTB claim is not complete"}},
      {"details without the residency answer",
       [] { Put(Number(1246, 1200)); },
       {"Start of FTB", "FTB claim is not complete"}},
      {"one spouse row, the list stopping later",
       [] {
         Put({Number(1268, 1), Number(1246, 1200), Text(1269, "1")});
         Spouses(1);
       },
       {"Start of FTB", "Your residency", "Tarvel periods", "Your details", "Spouse / former spouse(s)",
        "Marital status / agreed %", "FTB claim is not complete"}},
      {"another spouse still to come",
       [] {
         Put({Number(1268, 1), Number(1246, 1200), Text(1269, "1"), Checked(1299), Checked(1283)});
         Spouses(2);
       },
       {"Start of FTB", "Your residency", "Tarvel periods", "Your details", "Spouse / former spouse(s)",
        "Marital status / agreed %", "Special circumstances", "FTB claim is not complete"}},
      {"a complete claim",
       [] {
         AnsweredUpToMaintenance();
         Dependant(true);
       },
       {"Start of FTB", "Your residency", "Tarvel periods", "Your details", "Spouse / former spouse(s)",
        "Special circumstances", "Dependant details", "List of maintenance payers", "Spousal maintenance",
        "Dependant maintenance", "Validate and complete"}},
      {"a dependant's maintenance answer missing",
       [] {
         AnsweredUpToMaintenance();
         Dependant(false);
       },
       {"Start of FTB", "Your residency", "Tarvel periods", "Your details", "Spouse / former spouse(s)",
        "Special circumstances", "Dependant details", "List of maintenance payers", "Spousal maintenance",
        "FTB claim is not complete"}},
      {"payers listed, a spouse maintenance answer missing",
       [] {
         AnsweredUpToMaintenance();
         Put(List(1264, {"Bob"}));
       },
       {"Start of FTB", "Your residency", "Tarvel periods", "Your details", "Spouse / former spouse(s)",
        "Special circumstances", "Dependant details", "List of maintenance payers", "FTB claim is not complete"}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    ClearFieldStore();
    r.fill();
    frame->ListBoxFFS->Items()->Add("left over");
    ftb::BuildFtbNavigatorList();
    EXPECT_EQ(ListShown(), r.list);
  }
}

TEST_F(FtbNavigator, JumpsToTheStepOfTheSection) {
  const struct {
    const char* name;
    int spouses;
    int step;
  } rows[] = {
      {"Start of FTB", 0, 1},
      {"Your residency", 0, 9},
      {"Tarvel periods", 0, 11},
      {"Your details", 0, 13},
      {"Spouse / former spouse(s)", 0, 17},
      {"Spouse / former spouse(s)", 1, 18},
      {"Marital status / agreed %", 1, 20},
      {"Marital status / agreed %", 2, 21},
      {"Special circumstances", 0, 23},
      {"Dependant details", 0, 26},
      {"List of maintenance payers", 0, 38},
      {"Spousal maintenance", 0, 42},
      {"Dependant maintenance", 0, 49},
      {"Validate and complete", 0, 57},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.name) + " with " + std::to_string(r.spouses) + " spouses");
    ClearFieldStore();
    Spouses(r.spouses);
    Put(Text(1280, "1"));
    CurSection = 75;
    CurStep = 4;
    ftb::FtbNavigatorJump(r.name);
    EXPECT_EQ(CurStep, r.step);
    EXPECT_EQ(ftb::FtbNoBackStep(), r.step);
    EXPECT_EQ(ftb::CurrentDependant(), std::string(r.name) == "Dependant details" ? -1 : 1);
  }
  // A dependant who needs maintenance information: the maintenance question.
  ClearFieldStore();
  Dependant(false);
  ftb::FtbNavigatorJump("Dependant maintenance");
  EXPECT_EQ(CurStep, 50);
  // A name the list never holds keeps the page.
  CurStep = 4;
  ftb::FtbNavigatorJump("");
  EXPECT_EQ(CurStep, 4);
  EXPECT_TRUE(DialogTexts().empty());
}

TEST_F(FtbNavigator, TheClosingEntrySaysWhereToGoOn) {
  Put(Number(1268, 1));
  ftb::BuildFtbNavigatorList();
  CurSection = 75;
  CurStep = 4;
  ftb::FtbNavigatorJump("FTB claim is not complete");
  EXPECT_EQ(CurStep, 4);
  EXPECT_EQ(ftb::FtbNoBackStep(), 4);
  EXPECT_EQ(Dialogs(), (std::vector<page_test::TDialogSeen>{
                           {"MessageDlg", "Information",
                            "Your FTB claim is not complete.\rYou should keep working forward from \"Tarvel periods\" "
                            "to complete this claim."}}));
}

// The page a jump reaches refuses Prev; once the no-back step is cleared,
// Prev goes back again.
TEST_F(FtbNavigator, PrevIsRefusedWhereAJumpLanded) {
  Run({.Name = "to the claim's steps",
       .Start = page_test::ShowIndex(7501),
       .Steps = {page_test::Next()},
       .Path = {7501, 7502}});
  ftb::FtbNavigatorJump("Your residency");
  frame->ShowPage();
  ASSERT_EQ(Shown(), 7509);
  ASSERT_EQ(Do(page_test::Prev()), "");
  EXPECT_EQ(Shown(), 7509);
  EXPECT_EQ(Dialogs(), (std::vector<page_test::TDialogSeen>{
                           {"MessageDlg", "Information",
                            "For data integrity reasons the previous button has been disabled.\r\n\r\nPlease work "
                            "forward through the screens until you reach navigation screen."}}));
  ftb::SetFtbNoBackStep(-1);
  ASSERT_EQ(Do(page_test::Prev()), "");
  EXPECT_EQ(Shown(), 7502);
}

TEST_F(FtbNavigator, DeleteAllFtbData) {
  // The three kept fields alone: nothing to ask, nothing cleared.
  Put({Number(1268, 1), Checked(1277), Text(1281, "4")});
  EXPECT_TRUE(ftb::DeleteAllFtbData());
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(GetFieldText(1268), "1");
  EXPECT_TRUE(FieldChecked(1277));
  EXPECT_EQ(GetFieldStr(1281), "4");

  // With a spouse row and claim answers: No keeps everything.
  Spouses(1);
  Put({Number(1246, 1200), Text(1279, "0"), Number(1231, 5), Number(1299, 1)});
  PageHistory = {7501, 7502};
  TDialogScript::Answer(mrNo);
  EXPECT_FALSE(ftb::DeleteAllFtbData());
  EXPECT_EQ(Dialogs(), (std::vector<page_test::TDialogSeen>{{"MessageBox", kDeleteCaption, kDeleteText}}));
  EXPECT_EQ(LastWorksheetNo(ftb::kSpouseKind), 1);
  for (int id : {1246, 1279, 1231, 1299, 1268, 1277, 1281}) EXPECT_FALSE(FieldEmpty(id)) << id;
  EXPECT_EQ(PageHistory, (std::vector<std::int32_t>{7501, 7502}));

  // Yes clears them all but the three, and the history.
  TDialogScript::Answer(mrYes);
  EXPECT_TRUE(ftb::DeleteAllFtbData());
  for (int id : {770, 1246, 1279, 1231, 1299}) EXPECT_TRUE(FieldEmpty(id)) << id;
  for (int id : {1268, 1277, 1281}) EXPECT_FALSE(FieldEmpty(id)) << id;
  EXPECT_TRUE(PageHistory.empty());

  // The tables count alone.
  for (int kind : {ftb::kDependantKind, ftb::kClaimRecordKind, ftb::kProfileKind}) {
    SCOPED_TRACE(kind);
    TDialogScript::Clear();
    PutRow(kind, 0, {Text(710, "Row")});
    TDialogScript::Answer(mrYes);
    EXPECT_TRUE(ftb::DeleteAllFtbData());
    EXPECT_EQ(Dialogs().size(), 1u);
    EXPECT_TRUE(FieldEmpty(751 + kind));
  }
}

}  // namespace

}  // namespace ftb_test::navigator_test
