// The dependant pages (steps 26, 29, 30, 34 and 35): the dependant row with
// its display name and checks, the routing by age, study and overseas
// answers, the dependant's income, the notice of no qualification, the
// multiple birth and the next-child question.
#include "program/familybenefit/tests/ftb_fixture.h"
#include "program/shell/taxedit.h"
#include "program/shell/textlbl.h"

namespace ftb_test::dependants_test {

namespace {

// A dependant row as the details page leaves it, born on `birth`, studying
// or not, overseas on both questions or on neither, with more values.
std::vector<TFieldValue> DependantRow(const std::string& birth, bool studying = false, bool overseas = false,
                                      std::vector<TFieldValue> more = {}) {
  std::vector<TFieldValue> row = {Text(710, "Kim  Lee (" + birth + ")"),
                                  Text(741, "Lee"),
                                  Text(711, "Kim"),
                                  Text(713, birth),
                                  Checked(736),
                                  Checked(studying ? 734 : 737),
                                  Checked(overseas ? 748 : 1100),
                                  Checked(overseas ? 749 : 1102)};
  row.insert(row.end(), more.begin(), more.end());
  return row;
}

const TDialogSeen kOverseasDeletion{
    "MessageBox", "Data deletion pending",
    "As you have not answered \"Yes\" to both the questions relating to overseas travel, any time you spent overseas "
    "by this dependant will not affect your FTB claim. The information you have allreay entered in the overseas "
    "travel table (on the next screen) will be deleted. \r\rIf you wish to continue with this deletion select "
    "\"Yes\". Select \"No\" and set the answer to both overseas questions to \"Yes\" before proceeding if you wish to "
    "save the information you have already entered in the overseas periods table."};
const TDialogSeen kPrevRefused{"MessageDlg", "Information",
                               "For data integrity reasons the previous button has been disabled.\r\n\r\nPlease work "
                               "forward through the screens until you reach navigation screen."};

class FtbDependants : public FtbTest {
 protected:
  // A blank claim with the dependant rows given and the current dependant.
  void StartWithDependants(const std::vector<std::vector<TFieldValue>>& rows, int current = -1) {
    Run({.Name = "start", .Start = ShowIndex(7501), .Path = {7501}});
    for (std::size_t i = 0; i < rows.size(); ++i) PutRow(ftb::kDependantKind, static_cast<int>(i), rows[i]);
    ftb::SetCurrentDependant(current);
    TDialogScript::Clear();
  }
  std::string PageNameLine() const {
    auto* edit = dynamic_cast<TTaxEdit*>(CurPage->FindComponent("TaxEditName"));
    return edit == nullptr ? "(no name edit)" : edit->Text();
  }
  std::string RowField(int index, int field) const {
    return ftb::GetWorksheetField(ftb::kDependantKind, index, field).AsText();
  }
};

TEST_F(FtbDependants, Pages) {
  const struct {
    int index;
    const char* cls;
    bool question;
  } rows[] = {
      {7526, "TQFTB_09", false}, {7529, "TQFTB_11", false}, {7530, "TQFTB_12", false},
      {7534, "TQFTB_14", false}, {7535, "TQFTB_15", true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.cls);
    StartWithDependants({DependantRow("01/01/1990")}, 0);
    ASSERT_EQ(Do(ShowIndex(r.index)), "");
    EXPECT_EQ(ClassShown(), r.cls);
    EXPECT_EQ(frame->BtnYes->Visible(), r.question);
    EXPECT_EQ(frame->BtnNext->Visible(), !r.question);
    // Only the details page edits its row in the worksheet panel.
    EXPECT_EQ(frame->ActionPanel->Visible(), r.index == 7526);
  }
  // The income page and the notice name the dependant; the notice's text.
  StartWithDependants({DependantRow("01/01/1990")}, 0);
  ASSERT_EQ(Do(ShowIndex(7529)), "");
  auto* heading = dynamic_cast<TLabel*>(CurPage->FindComponent("Label1"));
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->Caption(), "Income Details for\r\nKim  Lee (01/01/1990)");
  StartWithDependants({DependantRow("01/01/1990")}, 0);
  ASSERT_EQ(Do(ShowIndex(7530)), "");
  heading = dynamic_cast<TLabel*>(CurPage->FindComponent("Label1"));
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->Caption(), "This  dependant does not qualify for Family Tax Benefit");
}

TEST_F(FtbDependants, DetailsChecks) {
  const struct {
    const char* name;
    std::vector<TFieldValue> row;
    std::string message;
  } rows[] = {
      {"no family name", {Text(711, "Kim")}, "Please enter this dependant's \"Family Name\"."},
      {"no given name", {Text(741, "Lee")}, "Please enter this dependant's \"Given Name\"."},
      {"no sex", {Text(741, "Lee"), Text(711, "Kim")}, "Please enter this dependant's \"Sex\"."},
      {"no date of birth",
       {Text(741, "Lee"), Text(711, "Kim"), Checked(735)},
       "Please enter this dependant's \"Date of Birth\""},
      {"no study answer",
       {Text(741, "Lee"), Text(711, "Kim"), Checked(735), Text(713, "01/01/1990")},
       "Please enter whether this dependant was in full time education for the whole year."},
      {"one overseas answer",
       {Text(741, "Lee"), Text(711, "Kim"), Checked(735), Text(713, "01/01/1990"), Checked(737), Checked(1100)},
       "Please answer both questions pertaining to travel overseas."},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    StartWithDependants({r.row}, 0);
    ASSERT_EQ(Do(ShowIndex(7526)), "");
    ASSERT_EQ(Do(Next()), "");
    EXPECT_EQ(Shown(), 7526);
    EXPECT_EQ(Dialogs(), std::vector<TDialogSeen>{Error(r.message)});
  }
}

// Once the check has run, Prev is refused on the details page.
TEST_F(FtbDependants, PrevIsRefusedOnceChecked) {
  StartWithDependants({});
  ASSERT_EQ(Do(ShowIndex(7526)), "");
  ASSERT_EQ(Do(Prev()), "");  // the first time the check runs and passes on an empty page
  EXPECT_EQ(Shown(), 7501);
  ASSERT_EQ(Do(ShowIndex(7526)), "");
  ASSERT_EQ(Do(Type("TaxEdit741", "Lee")), "");
  ASSERT_EQ(Do(Next()), "");
  ASSERT_EQ(Do(Prev()), "");
  EXPECT_EQ(Shown(), 7526);
  EXPECT_EQ(Dialogs(),
            (std::vector<TDialogSeen>{Error("Please enter this dependant's \"Given Name\"."), kPrevRefused}));
  EXPECT_EQ(ftb::FtbNoBackStep(), 26);
}

// The name line waits for the family name and the date of birth.
TEST_F(FtbDependants, DisplayName) {
  StartWithDependants({});
  ASSERT_EQ(Do(ShowIndex(7526)), "");
  ASSERT_EQ(Do(Type("TaxEdit711", "Kim")), "");
  ASSERT_EQ(Do(Type("TaxEdit741", "Lee")), "");
  EXPECT_EQ(PageNameLine(), "");
  ASSERT_EQ(Do(Type("TaxEdit713", "01/01/1990")), "");
  ASSERT_EQ(Do(Click("TaxEdit741")), "");
  EXPECT_EQ(PageNameLine(), "Kim  Lee (01/01/1990)");
  ASSERT_EQ(Do(Type("TaxEdit712", "Jo")), "");
  ASSERT_EQ(Do(Click("TaxEdit712")), "");
  EXPECT_EQ(PageNameLine(), "Kim Jo Lee (01/01/1990)");
}

// Next from the details page: by the names and the date of birth, the age,
// the study and the overseas answers; the row is stored and is current.
TEST_F(FtbDependants, DetailsRouting) {
  const std::vector<std::string> periods = {"01/01/1999", "02/07/2000"};
  const struct {
    const char* name;
    std::vector<TFieldValue> row;
    std::vector<TPageStep> steps;
    int shown;
    std::vector<TDialogSeen> messages;
    bool periodsKept;
  } rows[] = {
      {"an empty page", {}, {Next()}, 7535, {}, false},
      {"aged 10, not studying", DependantRow("01/01/1990"), {Next()}, 7529, {}, false},
      {"aged 10, studying", DependantRow("01/01/1990", true), {Next()}, 7531, {}, false},
      {"aged 3", DependantRow("01/01/1997"), {Next()}, 7531, {}, false},
      {"aged 25 at 1 July 2000", DependantRow("01/07/1975"), {Next()}, 7530, {}, false},
      {"overseas both times", DependantRow("01/01/1990", false, true), {Next()}, 7527, {}, false},
      {"overseas periods kept",
       DependantRow("01/01/1990", false, false, {List(747, periods)}),
       {Answer(mrNo), Next()},
       7526,
       {kOverseasDeletion},
       true},
      {"overseas periods deleted",
       DependantRow("01/01/1990", false, false, {List(747, periods)}),
       {Answer(mrYes), Next()},
       7529,
       {kOverseasDeletion},
       false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    StartWithDependants({r.row}, r.row.empty() ? -1 : 0);
    ASSERT_EQ(Do(ShowIndex(7526)), "");
    for (const auto& step : r.steps) ASSERT_EQ(Do(step), "") << step.Describe();
    EXPECT_EQ(Shown(), r.shown);
    EXPECT_EQ(Dialogs(), r.messages);
    EXPECT_TRUE(FieldChecked(1283));
    if (r.row.empty()) {
      EXPECT_EQ(LastWorksheetNo(ftb::kDependantKind), 0);
      continue;
    }
    EXPECT_EQ(ftb::CurrentDependant(), 0);
    EXPECT_EQ(RowField(0, 710), "Kim  Lee (" + r.row[3].Text + ")");
    TStringList* kept = nullptr;
    ftb::GetWorksheetList(ftb::kDependantKind, 0, 747, kept);
    EXPECT_EQ(Items(kept), r.periodsKept ? periods : std::vector<std::string>{});
    delete kept;
  }
}

TEST_F(FtbDependants, Income) {
  const std::string blank =
      "Please fill in all the fields on this screen. Where there is no income or expenditure enter \"0\"";
  const struct {
    const char* name;
    std::string birth;
    long double taxable;
    long double maintenance;
    int shown;
    std::string message;
  } rows[] = {
      {"half the maintenance counts: 7000 - 500", "01/01/1984", 7000, 1000, 7531, ""},
      {"at the threshold", "01/01/1984", 8162, 1000, 7531, ""},
      {"above it, aged 16", "01/01/1984", 8164, 1000, 7530, ""},
      {"above it, aged 10", "01/01/1990", 8000, 0.0011L, 7531, ""},
      {"a blank edit", "01/01/1984", 8000, 0, 7529, blank},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    std::vector<TFieldValue> income = {Number(718, 0.0011L), Number(719, 0.0011L), Number(720, 0.0011L),
                                       Number(723, 0.0011L), Number(725, r.taxable)};
    if (r.maintenance != 0) income.push_back(Number(724, r.maintenance));
    StartWithDependants({DependantRow(r.birth, false, false, income)}, 0);
    ASSERT_EQ(Do(ShowIndex(7529)), "");
    ASSERT_EQ(Do(Next()), "");
    EXPECT_EQ(Shown(), r.shown);
    EXPECT_EQ(Dialogs(), r.message.empty() ? std::vector<TDialogSeen>{} : std::vector<TDialogSeen>{Error(r.message)});
    if (r.shown != 7530) continue;
    // The notice gives the income reason.
    EXPECT_EQ(ftb::Step30Marker(), 2);
    auto* help = dynamic_cast<TTextLbl*>(CurPage->FindComponent("HelpLbl"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->CurrentSection(), 2);
    ASSERT_EQ(Do(Next()), "");
    EXPECT_EQ(Shown(), 7535);
  }
  // Prev past blank income keeps the row.
  StartWithDependants({DependantRow("01/01/1990")}, 0);
  ASSERT_EQ(Do(ShowIndex(7529)), "");
  ASSERT_EQ(Do(Prev()), "");
  EXPECT_EQ(Shown(), 7501);
  EXPECT_EQ(LastWorksheetNo(ftb::kDependantKind), 1);
  EXPECT_EQ(RowField(0, 741), "Lee");
}

TEST_F(FtbDependants, MultipleBirth) {
  const struct {
    const char* name;
    std::vector<TPageStep> steps;
    std::string stored;
  } rows[] = {
      {"unanswered", {Next()}, "1"},
      {"twins", {Click("RadioButton2"), Next()}, "2"},
      {"quadruplets or more", {Click("RadioButton4"), Next()}, "4"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    StartWithDependants({DependantRow("01/01/1990")}, 0);
    ASSERT_EQ(Do(ShowIndex(7534)), "");
    for (const auto& step : r.steps) ASSERT_EQ(Do(step), "") << step.Describe();
    EXPECT_EQ(Shown(), 7535);
    EXPECT_EQ(RowField(0, 1136), r.stored);
    // Shown again, the answer is checked.
    ASSERT_EQ(Do(ShowIndex(7534)), "");
    auto* radio = dynamic_cast<TRadioButton*>(CurPage->FindComponent("RadioButton" + r.stored));
    ASSERT_NE(radio, nullptr);
    EXPECT_TRUE(radio->Checked());
  }
}

TEST_F(FtbDependants, AnotherChild) {
  StartWithDependants({DependantRow("01/01/1990")}, 0);
  ASSERT_EQ(Do(ShowIndex(7535)), "");
  ASSERT_EQ(Do(No()), "");
  EXPECT_EQ(Shown(), 7536);
  EXPECT_EQ(GetFieldStr(1273), "1");
  ASSERT_EQ(Do(ShowIndex(7535)), "");
  ASSERT_EQ(Do(Yes()), "");
  EXPECT_EQ(Shown(), 7526);
  EXPECT_EQ(GetFieldStr(1273), "0");
  // A new row after the one there is.
  EXPECT_EQ(frame->CurrentWorksheetNo, 2);
  EXPECT_EQ(ftb::CurrentDependant(), -1);
  EXPECT_EQ(PageNameLine(), "");
}

}  // namespace

}  // namespace ftb_test::dependants_test
