// The claim's interview flow through the main window's frame: for each step,
// answer and precondition the pages shown, what the store keeps and every
// box asked, as rows of one table; the pages' captions, help and question
// buttons; the exits and Prev.
#include "program/familybenefit/tests/ftb_fixture.h"
#include "program/shell/textlbl.h"

namespace ftb_test::flow_test {

namespace {

constexpr int kAfterClaim = 7701;

const TDialogSeen kDeleteQuestion{
    "MessageBox", "Warning You Are About to Delete Data",
    "You have previously entered FTB data, are you sure you want to continue with this deletion?\r"
    "If you select \"Yes\" all FTB data will be lost."};

// Claim answers of the return, as later pages of the claim leave them.
const std::vector<TFieldValue> kClaimData = {Number(1246, 1200), Text(1269, "0"), Checked(1290), Number(1268, 1)};

class FtbFlow : public FtbTest {};

// The start and eligibility pages: the class at each step and whether it
// asks a question (Yes and No shown, Next hidden).
TEST_F(FtbFlow, StartAndEligibilityPages) {
  const struct {
    int index;
    const char* cls;
    bool question;
    const char* heading;  // the bold first line
  } rows[] = {
      {7501, "TQFTB_50", false, "What is FTB."},
      {7502, "TQFTB_26", true, "Do you want to complete an FTB claim form?"},
      {7503, "TQFTB_51", false, "Your FTB claim in nine steps"},
      {7505, "TQFTB_02", true, "For the whole 2000-2001 income year, does either of the following"},
      {7506, "TQFTB_01", true, "Do you and your children satisfy the basic FTB eligibility criteria?"},
      {7507, "TQFTB_03", true, "Did any of the following apply to you?"},
      {7508, "TQFTB_27", true, "Do you want to go on with the FTB claim interview now?"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.cls);
    Run({.Name = r.cls, .Start = ShowIndex(r.index), .Path = {r.index}});
    EXPECT_EQ(ClassShown(), r.cls);
    EXPECT_EQ(frame->TitleLabel->Caption(), "Family Tax Benefit");
    EXPECT_EQ(frame->BtnYes->Visible(), r.question);
    EXPECT_EQ(frame->BtnNo->Visible(), r.question);
    EXPECT_EQ(frame->BtnNext->Visible(), !r.question);
    EXPECT_TRUE(frame->BtnIntHelp->Visible());
    EXPECT_EQ(Application->HelpFile, "FTB2001.HLP");
    auto* label = dynamic_cast<TTextLbl*>(CurPage->FindComponent("TextLbl1"));
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->Text()->Strings(0).find(std::string("T1>") + r.heading), std::string::npos)
        << label->Text()->Strings(0);
    TBitmap bitmap(label->Width(), label->Height());
    label->PaintWindow(bitmap.Canvas());
    EXPECT_EQ(TDialogScript::Beeps(), 0);  // every tag well formed
  }
}

// The overview's nine steps are help links, each to its topic.
TEST_F(FtbFlow, TheOverviewLinksItsStepsToHelp) {
  Run({.Name = "overview", .Start = ShowIndex(7503), .Path = {7503}});
  auto* label = dynamic_cast<TTextLbl*>(CurPage->FindComponent("TextLbl1"));
  ASSERT_NE(label, nullptr);
  TBitmap bitmap(label->Width(), label->Height());
  label->PaintWindow(bitmap.Canvas());
  EXPECT_EQ(TDialogScript::Beeps(), 0);  // no faulty tag
  std::vector<int> topics;
  for (const THotSpot& spot : label->JumpHotSpots()) topics.push_back(spot.id);
  EXPECT_EQ(topics, (std::vector<int>{511, 552, 525, 506, 555, 544, 550, 573, 546}));
}

TEST_F(FtbFlow, StepsOneToEight) {
  std::vector<TPageCase> rows = {
      {.Name = "1 Next", .Start = ShowIndex(7501), .Steps = {Next()}, .Path = {7501, 7502}},
      {.Name = "2 Yes", .Start = ShowIndex(7502), .Steps = {Yes()}, .Path = {7502, 7503}},
      {.Name = "3 Next", .Start = ShowIndex(7503), .Steps = {Next()}, .Path = {7503, 7504}},
      {.Name = "5 No", .Start = ShowIndex(7505), .Steps = {No()}, .Path = {7505, 7506}},
      {.Name = "6 Yes", .Start = ShowIndex(7506), .Steps = {Yes()}, .Path = {7506, 7507}},
      {.Name = "7 No", .Start = ShowIndex(7507), .Steps = {No()}, .Path = {7507, 7508}},
      {.Name = "8 Yes", .Start = ShowIndex(7508), .Steps = {Yes()}, .Path = {7508, 7509}},
      {.Name = "8 No leaves the claim and keeps its data",
       .Seeds = kClaimData,
       .Start = ShowIndex(7508),
       .Steps = {No()},
       .Path = {7508, kAfterClaim},
       .Fields = kClaimData},
      {.Name = "the way in, answer by answer",
       .Start = ShowIndex(7501),
       .Steps = {Next(), Yes(), Next(), Next(), No(), Yes(), No(), Yes()},
       .Path = {7501, 7502, 7503, 7504, 7505, 7506, 7507, 7508, 7509}},
  };
  // The exits of steps 2, 5, 6 and 7 through the deletion of the claim.
  const struct {
    int index;
    TPageStep answer;
  } exits[] = {{7502, No()}, {7505, Yes()}, {7506, No()}, {7507, Yes()}};
  for (const auto& e : exits) {
    const std::string at = std::to_string(e.index % 100) + " " + e.answer.Describe();
    rows.push_back({.Name = at + " without data leaves at once",
                    .Seeds = {Number(1268, 1), Text(1281, "3")},
                    .Start = ShowIndex(e.index),
                    .Steps = {e.answer},
                    .Path = {e.index, kAfterClaim},
                    .Fields = {Number(1268, 1), Text(1281, "3")}});
    std::vector<TFieldValue> kept = kClaimData;
    kept.push_back(Text(1281, "3"));
    rows.push_back({.Name = at + " with data, declining the deletion",
                    .Seeds = kept,
                    .Start = ShowIndex(e.index),
                    .Steps = {Answer(mrNo), e.answer},
                    .Path = {e.index, e.index},
                    .Fields = kept,
                    .Messages = {kDeleteQuestion}});
    rows.push_back({.Name = at + " with data, confirming the deletion",
                    .Seeds = kept,
                    .Start = ShowIndex(e.index),
                    .Steps = {Answer(mrYes), e.answer},
                    .Path = {e.index, kAfterClaim},
                    .Fields = {Empty(1246), Empty(1269), Empty(1290), Number(1268, 1), Text(1281, "3")},
                    .Messages = {kDeleteQuestion}});
  }
  for (const auto& row : rows) Run(row);
}

TEST_F(FtbFlow, ADeclinedDeletionKeepsTheHistory) {
  Run({.Name = "declined",
       .Seeds = kClaimData,
       .Start = ShowIndex(7505),
       .Steps = {No(), Answer(mrNo), No()},
       .Path = {7505, 7506, 7506},
       .Messages = {kDeleteQuestion}});
  EXPECT_EQ(PageHistory, (std::vector<std::int32_t>{7505, 7506}));
  Run({.Name = "confirmed",
       .Seeds = kClaimData,
       .Start = ShowIndex(7505),
       .Steps = {No(), Answer(mrYes), No()},
       .Path = {7505, 7506, kAfterClaim},
       .Messages = {kDeleteQuestion}});
  EXPECT_EQ(PageHistory, (std::vector<std::int32_t>{kAfterClaim}));
}

TEST_F(FtbFlow, Prev) {
  Run({.Name = "back one page",
       .Start = ShowIndex(7501),
       .Steps = {Next(), Yes(), Prev(), Prev()},
       .Path = {7501, 7502, 7503, 7502, 7501}});
  Run({.Name = "refused at the no-back step",
       .Seeds = {Text(1281, "3")},
       .Start = ShowIndex(7501),
       .Steps = {Next(), Yes(), Prev()},
       .Path = {7501, 7502, 7503},
       .Messages = {{"MessageDlg", "Information",
                     "For data integrity reasons the previous button has been disabled.\r\n\r\nPlease work forward "
                     "through the screens until you reach navigation screen."}}});
}

// While the frame goes back, the Next handlers of the two information pages
// leave the position alone.
TEST_F(FtbFlow, InformationPagesDoNothingWhileGoingBack) {
  for (const auto& [index, next] : {std::pair{7501, 2}, std::pair{7503, 4}}) {
    SCOPED_TRACE(index);
    Run({.Name = "shown", .Start = ShowIndex(index), .Path = {index}});
    ASSERT_TRUE(PageNextHook);
    frame->GoingBack = true;
    PageNextHook(frame->BtnNext);
    EXPECT_EQ(CurStep, index % 100);
    frame->GoingBack = false;
    PageNextHook(frame->BtnNext);
    EXPECT_EQ(CurStep, next);
  }
}

}  // namespace

namespace {

const TDialogSeen kResidencyDeletion{
    "MessageBox", "Data deletion pending",
    "You have already entered information in the residency table, selecting \"Yes\" will cause this information to "
    "be deleted. \r\rIf you wish to continue with this deletion select \"Yes\". Select \"No\" to review the "
    "information you have already entered in the residency table."};

const TDialogSeen kNotResident{
    "MessageBox", "Warning",
    "The data you have entered indicates you were not an Australian resident at any stage throughout the income "
    "year. Are you sure you wish to continue?\r\n\r\nIf this information is correct and you were not an Australian "
    "resident for social security purposes you will not be eligible for family tax benefit.\r\n\r\nIf this is "
    "correct and you wish to continue select \"Yes\". All FTB data will be deleted and you will be taken to the "
    "next section of Morvane. If this is incorrect (you were an Australian resident for social security purposes "
    "at some stage) select \"No\" and enter your residency information in the table."};

const TDialogSeen kEmptyResidency{
    "MessageBox", "Warning",
    "You have not entered any data in the residency grid. Are you sure you wish to continue?\r\n\r\nLeaving this "
    "grid blank indicates you were not an Australian resident for social security purposes at any time during the "
    "income year 1 July 2000 to 30 June 2001. This being the case you will not be eligible for family tax "
    "benefit.\r\n\r\nIf this is correct and you wish to continue select \"Yes\". All FTB data will be deleted and "
    "you will be taken to the next section of Morvane. If this is incorrect (you were an Australian resident for "
    "social security purposes) select \"No\" and enter your residency information in the table."};

const std::vector<std::string> kAbroadAllYear = {"Not Australian resident", "01/07/2000", "30/06/2001"};

}  // namespace

TEST_F(FtbFlow, StepsNineToEleven) {
  const std::vector<TFieldValue> claim = {Number(1246, 1200), Text(1269, "0"), Checked(1290), Text(1281, "3")};
  std::vector<TFieldValue> abroadWithClaim = claim;
  abroadWithClaim.push_back(List(1266, kAbroadAllYear));
  const std::vector<TFieldValue> cleared = {Empty(1246),     Empty(1269),   Empty(1290),
                                            Text(1281, "3"), Checked(1267), List(1266, kAbroadAllYear)};
  const std::vector<TPageCase> rows = {
      {.Name = "9 Yes without a residency table",
       .Start = ShowIndex(7509),
       .Steps = {Yes()},
       .Path = {7509, 7511},
       .Fields = {Number(1268, 1)}},
      {.Name = "9 Yes, the table kept",
       .Seeds = {List(1266, kAbroadAllYear)},
       .Start = ShowIndex(7509),
       .Steps = {Answer(mrNo), Yes()},
       .Path = {7509, 7510},
       .Fields = {List(1266, kAbroadAllYear)},
       .Messages = {kResidencyDeletion}},
      {.Name = "9 Yes, the table deleted",
       .Seeds = {List(1266, kAbroadAllYear)},
       .Start = ShowIndex(7509),
       .Steps = {Answer(mrYes), Yes()},
       .Path = {7509, 7511},
       .Fields = {Empty(1266), Number(1268, 1)},
       .Messages = {kResidencyDeletion}},
      {.Name = "9 No", .Start = ShowIndex(7509), .Steps = {No()}, .Path = {7509, 7510}},
      {.Name = "10 abroad all year, staying",
       .Seeds = abroadWithClaim,
       .Start = ShowIndex(7510),
       .Steps = {Answer(mrNo), Next()},
       .Path = {7510},
       .Fields = abroadWithClaim,
       .Messages = {kNotResident}},
      {.Name = "10 abroad all year, leaving the claim",
       .Seeds = abroadWithClaim,
       .Start = ShowIndex(7510),
       .Steps = {Answer(mrYes), Next()},
       .Path = {7510, kAfterClaim},
       .Fields = cleared,
       .Messages = {kNotResident}},
      {.Name = "10 resident on the year's first day",
       .Seeds = {List(1266, {"Australian resident", "01/01/1999", "01/07/2000", "Not Australian resident", "02/07/2000",
                             "30/06/2001"})},
       .Start = ShowIndex(7510),
       .Steps = {Next()},
       .Path = {7510, 7511}},
      {.Name = "10 a gap in the year",
       .Seeds = {List(1266, {"Australian resident", "01/07/2000", "30/12/2000", "Australian resident", "01/01/2001",
                             "30/06/2001"})},
       .Start = ShowIndex(7510),
       .Steps = {Next()},
       .Path = {7510},
       .Messages = {Error("Information regarding the whole period from 01/07/2000 to 30/06/2001 has not been "
                          "entered.\r\n\r\nAt least one date 31/12/2000 is missing. Please check this table covers "
                          "the whole period before moving on.")}},
      {.Name = "10 empty, staying",
       .Seeds = claim,
       .Start = ShowIndex(7510),
       .Steps = {Answer(mrNo), Next()},
       .Path = {7510},
       .Fields = claim,
       .Messages = {kEmptyResidency}},
      {.Name = "10 empty, leaving the claim",
       .Seeds = claim,
       .Start = ShowIndex(7510),
       .Steps = {Answer(mrYes), Next()},
       .Path = {7510, kAfterClaim},
       .Fields = {Empty(1246), Empty(1269), Empty(1290), Text(1281, "3"), Checked(1267)},
       .Messages = {kEmptyResidency}},
      {.Name = "11 blank", .Start = ShowIndex(7511), .Steps = {Next()}, .Path = {7511, 7512}},
      {.Name = "11 two periods",
       .Seeds = {List(1252, {"01/07/2000", "31/08/2000", "01/10/2000", "30/11/2000"})},
       .Start = ShowIndex(7511),
       .Steps = {Next()},
       .Path = {7511, 7512}},
      {.Name = "11 a start without an end",
       .Seeds = {List(1252, {"01/07/2000", ""})},
       .Start = ShowIndex(7511),
       .Steps = {Next()},
       .Path = {7511},
       .Messages = {Error("At least one instance of required field \"End\rDate\" is blank. Please fill in this "
                          "field before moving on.")}},
      {.Name = "11 two periods sharing a day",
       .Seeds = {List(1252, {"01/07/2000", "31/08/2000", "31/08/2000", "30/11/2000"})},
       .Start = ShowIndex(7511),
       .Steps = {Next()},
       .Path = {7511},
       .Messages = {Error("You have at least one overlapping date in a table on this screen (31/08/2000) please "
                          "edit the table so there are no overlapping dates before moving on. Note date periods "
                          "are inclusive of the from and to dates.")}},
      {.Name = "11 checked on Prev",
       .Seeds = {List(1252, {"01/07/2000", ""})},
       .Start = ShowIndex(7501),
       .Steps = {ShowIndex(7511), Prev()},
       .Path = {7501, 7511},
       .Messages = {Error("At least one instance of required field \"End\rDate\" is blank. Please fill in this "
                          "field before moving on.")}},
  };
  for (const auto& row : rows) Run(row);
}

// The answer of step 9 stays in field 1268: 0 when the residency table applies.
TEST_F(FtbFlow, TheResidencyAnswerIsKept) {
  for (const auto& [answer, value] : {std::pair{Yes(), 1}, std::pair{No(), 0}}) {
    Run({.Name = answer.Describe(), .Start = ShowIndex(7509), .Steps = {answer}, .Path = {7509, value ? 7511 : 7510}});
    EXPECT_EQ(GetFieldRounded(1268), value);
    EXPECT_EQ(GetFieldText(1268), std::to_string(value));
  }
}

namespace {

const std::string kIncomeMessage = "Please enter a value (which may be zero) in all income and expenditure fields.";
const std::string kOverseasAnswers = "Please answer both Yes / No questions regarding overseas travel";
const TDialogSeen kOverseasDeletion{
    "MessageBox", "Data deletion pending",
    "As you have not answered \"Yes\" to both the questions relating to overseas travel, any time you spent "
    "overseas will not affect your FTB claim. The information you have allreay entered in the overseas travel "
    "table (on the next screen) will be deleted. \r\rIf you wish to continue with this deletion select \"Yes\". "
    "Select \"No\" and set the answer to both overseas questions to \"Yes\" before proceeding if you wish to save "
    "the information you have already entered in the overseas periods table."};
const std::string kFirstPeriod =
    "The first period overseas you enter should be of a duration greater or equal to 26 weeks and at least 26 weeks "
    "of this period should occur after 1 July 1997. Note that the date of your deprture and the date of your return "
    "are not included in the period you spent overseas.\r\rYou should enter a period of at least 26 weeks in the "
    "first row (use the <Ctrl><Insert> key) and if you have already entered this period in a different place in "
    "the table delete the entry form its old position. If you have not been overseas for a period of greater than "
    "26 weeks since 1 July 1997, clear all the records in this table, go back to the previous screen and answer "
    "\"No\" to the question relating to periods overseas for more than 26 weeks.";
const std::string kInYear =
    "You must enter at least one period that occurs during this income year.\r\rNote that the date of your deprture "
    "and the date of your return are not included in the period you spent overseas. If you have not been overseas "
    "this income year you should delete the entries in this table, go back to the previous screen and answer "
    "\"No\" to the question relating to periods overseas this income year.";
const TDialogSeen kIneligible{
    "MessageBox", "Ineligible for FTB",
    "You have entered a permanent departure date on or before the start of the income year, consequently you are "
    "not eligible to claim FTB for this income year.\r\rIf this permanent departure date is correct click \"Yes\" "
    "and Morvane will take you to the next topic. Otherwise select \"No\" and correct your departure date."};

const std::vector<TFieldValue> kIncome = {Number(1246, 1200), Number(1247, 300), Number(1248, 50)};

std::vector<TFieldValue> With(std::vector<TFieldValue> values, const std::vector<TFieldValue>& more) {
  values.insert(values.end(), more.begin(), more.end());
  return values;
}

}  // namespace

TEST_F(FtbFlow, StepThirteen) {
  const std::vector<std::string> periods = {"01/01/1999", "02/07/2000"};
  const std::vector<TPageCase> rows = {
      {.Name = "a blank income edit",
       .Seeds = {Number(1246, 1200), Number(1248, 50), Checked(1285), Checked(1287)},
       .Start = ShowIndex(7513),
       .Steps = {Next()},
       .Path = {7513},
       .Messages = {Error(kIncomeMessage)}},
      {.Name = "one pair unanswered",
       .Seeds = With(kIncome, {Checked(1285)}),
       .Start = ShowIndex(7513),
       .Steps = {Next()},
       .Path = {7513},
       .Messages = {Error(kOverseasAnswers)}},
      {.Name = "both Yes",
       .Seeds = With(kIncome, {Checked(1285), Checked(1287)}),
       .Start = ShowIndex(7513),
       .Steps = {Next()},
       .Path = {7513, 7514}},
      {.Name = "not both Yes, no periods",
       .Seeds = With(kIncome, {Checked(1285), Checked(1288)}),
       .Start = ShowIndex(7513),
       .Steps = {Next()},
       .Path = {7513, 7516}},
      {.Name = "not both Yes, the periods kept",
       .Seeds = With(kIncome, {Checked(1286), Checked(1287), List(1249, periods)}),
       .Start = ShowIndex(7513),
       .Steps = {Answer(mrNo), Next()},
       .Path = {7513, 7513},
       .Fields = {List(1249, periods)},
       .Messages = {kOverseasDeletion}},
      {.Name = "not both Yes, the periods deleted",
       .Seeds = With(kIncome, {Checked(1286), Checked(1288), List(1249, periods)}),
       .Start = ShowIndex(7513),
       .Steps = {Answer(mrYes), Next()},
       .Path = {7513, 7516},
       .Fields = {Empty(1249), Number(1246, 1200), Checked(1286), Checked(1288)},
       .Messages = {kOverseasDeletion}},
  };
  for (const auto& row : rows) Run(row);
}

TEST_F(FtbFlow, ClaimantOverseasTable) {
  const struct {
    const char* name;
    std::vector<std::string> periods;
    int next;             // the page shown after Next, 0 when the page stays
    std::string message;  // empty: none
  } rows[] = {
      {"183 days since July 1997", {"01/01/1997", "01/01/1998"}, 0, kInYear},
      {"182 days", {"01/01/1997", "31/12/1997"}, 0, kInYear},
      {"181 days", {"01/01/1997", "30/12/1997"}, 0, kFirstPeriod},
      {"back on the year's first day", {"01/01/1999", "01/07/2000"}, 0, kInYear},
      {"back on its second day", {"01/01/1999", "02/07/2000"}, 7516, ""},
      {"an empty table", {}, 0, kInYear},
      {"two periods sharing a day",
       {"01/01/2000", "01/08/2000", "01/08/2000", "01/09/2000"},
       0,
       "Dates for periods oversaes are can not overlap.\rThe period 01/01/2000 to 01/08/2000 overlaps with\rthe "
       "period 01/08/2000 to 01/09/2000."},
      {"an open period before a later one",
       {"01/01/1999", "02/07/2000", "01/09/2000", "", "01/10/2000", "01/11/2000"},
       0,
       "Dates for periods oversaes are can not overlap.\rThe period 01/10/2000 to 01/11/2000 overlaps with\rthe "
       "period 01/09/2000 to ."},
      {"a return without a departure",
       {"01/01/1999", "02/07/2000", "", "01/08/2000"},
       0,
       "You must enter a departure date for every arrival date."},
      {"a return before its departure",
       {"01/01/1999", "02/07/2000", "01/09/2000", "01/08/2000"},
       0,
       "The arrival date for a period overseas can not occur prior to the departure date."},
      {"not back yet", {"01/03/2001", ""}, 7515, ""},
  };
  for (const auto& r : rows) {
    TPageCase row{.Name = r.name, .Seeds = {List(1249, r.periods)}, .Start = ShowIndex(7514), .Steps = {Next()}};
    row.Path = r.next != 0 ? std::vector<int>{7514, r.next} : std::vector<int>{7514};
    if (!r.message.empty()) row.Messages = {Error(r.message)};
    Run(row);
  }
  // The first period's fault selects its row.
  Run({.Name = "181 days",
       .Seeds = {List(1249, {"01/01/1997", "30/12/1997", "01/01/1999", "02/07/2000"})},
       .Start = ShowIndex(7514),
       .Steps = {Next()},
       .Path = {7514},
       .Messages = {Error(kFirstPeriod)}});
  auto* grid = dynamic_cast<TXGrid*>(CurPage->FindComponent("XGrid1"));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->Row(), 1);
  // Every test but the in-year one holds on Prev too.
  Run({.Name = "Prev: a return before its departure",
       .Seeds = {List(1249, {"01/01/1999", "02/07/2000", "01/09/2000", "01/08/2000"})},
       .Start = ShowIndex(7501),
       .Steps = {ShowIndex(7514), Prev()},
       .Path = {7501, 7514},
       .Messages = {Error("The arrival date for a period overseas can not occur prior to the departure date.")}});
  Run({.Name = "Prev: no period in the year",
       .Seeds = {List(1249, {"01/01/1999", "01/07/2000"})},
       .Start = ShowIndex(7501),
       .Steps = {ShowIndex(7514), Prev()},
       .Path = {7501, 7514, 7501}});
}

TEST_F(FtbFlow, StepFifteen) {
  const std::vector<TFieldValue> departedEarly = {Number(1246, 1200), List(1249, {"30/06/2000", ""})};
  const std::vector<TPageCase> rows = {
      {.Name = "permanent before the year, the claim deleted",
       .Seeds = departedEarly,
       .Start = ShowIndex(7515),
       .Steps = {Answer(mrYes), Answer(mrYes), Yes()},
       .Path = {7515, 7601},
       .Fields = {Empty(1246), Empty(1249)},
       .Messages = {kIneligible, kDeleteQuestion}},
      {.Name = "permanent before the year, the deletion declined",
       .Seeds = departedEarly,
       .Start = ShowIndex(7515),
       .Steps = {Answer(mrYes), Answer(mrNo), Yes()},
       .Path = {7515, 7515},
       .Fields = departedEarly,
       .Messages = {kIneligible, kDeleteQuestion}},
      {.Name = "permanent before the year, the date to correct",
       .Seeds = departedEarly,
       .Start = ShowIndex(7515),
       .Steps = {Answer(mrNo), Yes()},
       .Path = {7515, 7514},
       .Messages = {kIneligible}},
      {.Name = "not permanent",
       .Seeds = departedEarly,
       .Start = ShowIndex(7515),
       .Steps = {No()},
       .Path = {7515, 7516},
       .Fields = {Checked(1289, false)}},
      {.Name = "permanent within the year",
       .Seeds = {List(1249, {"01/01/1999", "01/02/2000", "02/07/2000", ""})},
       .Start = ShowIndex(7515),
       .Steps = {Yes()},
       .Path = {7515, 7516},
       .Fields = {Checked(1289)}},
  };
  for (const auto& row : rows) Run(row);
  // The question names the open departure.
  Run({.Name = "the date asked about",
       .Seeds = {List(1249, {"01/01/1999", "01/02/2000", "01/03/2001", ""})},
       .Start = ShowIndex(7515),
       .Path = {7515}});
  auto* label = dynamic_cast<TTextLbl*>(CurPage->FindComponent("TextLbl1"));
  ASSERT_NE(label, nullptr);
  EXPECT_NE(label->Text()->Strings(2).find("on 01/03/2001 a permanent"), std::string::npos)
      << label->Text()->Strings(2);
}

namespace {

const std::string kDependantInYear =
    "You must enter at least one period that occurs during this income year. Note that the date of this "
    "dependant's departure and return are not included in the period you spent overseas.\r\rIf this dependant has "
    "not been overseas this income year you should delete the entries in this table, go back to the previous "
    "screen and answer \"No\" to the question relating to periods overseas this income year.";
const TDialogSeen kDependantIneligible{
    "MessageBox", "Ineligible for FTB",
    "You have entered a permanent departure date on or before the start of the income year, consequently this "
    "child will not be regarded as a dependant for FTB purposes this income year.\r\rIf this permanent departure "
    "date is correct click \"Yes\", otherwise select \"No\" and correct your departure date."};

}  // namespace

// Steps 27 and 28 on the first dependant, born 15/08/1985 and not studying
// (its income is asked next, at step 29).
TEST_F(FtbFlow, DependantOverseasPages) {
  const struct {
    const char* name;
    std::vector<std::string> periods;
    int start;
    std::vector<TPageStep> steps;
    int shown;
    std::vector<TDialogSeen> messages;
  } rows[] = {
      {"27 back in the year", {"01/01/1999", "02/07/2000"}, 7527, {Next()}, 7529, {}},
      {"27 no period in the year", {"01/01/1999", "01/07/2000"}, 7527, {Next()}, 7527, {Error(kDependantInYear)}},
      {"27 not back yet", {"01/03/2001", ""}, 7527, {Next()}, 7528, {}},
      {"28 permanent before the year", {"30/06/2000", ""}, 7528, {Answer(mrYes), Yes()}, 7535, {kDependantIneligible}},
      {"28 the date to correct", {"30/06/2000", ""}, 7528, {Answer(mrNo), Yes()}, 7527, {kDependantIneligible}},
      {"28 permanent within the year", {"02/07/2000", ""}, 7528, {Yes()}, 7529, {}},
      {"28 not permanent", {"30/06/2000", ""}, 7528, {No()}, 7529, {}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Run({.Name = r.name, .Start = ShowIndex(7501), .Path = {7501}});
    PutRow(ftb::kDependantKind, 0, {Text(710, "Kim"), Text(713, "15/08/1985"), List(747, r.periods)});
    ftb::SetCurrentDependant(0);
    ASSERT_EQ(Do(ShowIndex(r.start)), "");
    for (const auto& step : r.steps) ASSERT_EQ(Do(step), "") << step.Describe();
    EXPECT_EQ(Shown(), r.shown);
    EXPECT_EQ(Dialogs(), r.messages);
    // The row keeps its periods.
    TStringList* periods = nullptr;
    ftb::GetWorksheetList(ftb::kDependantKind, 0, 747, periods);
    EXPECT_EQ(Items(periods), r.periods);
    delete periods;
  }
  // The permanence answer is the row's; the question and the heading name the
  // departure and the dependant.
  Run({.Name = "named", .Start = ShowIndex(7501), .Path = {7501}});
  PutRow(ftb::kDependantKind, 0, {Text(710, "Kim"), Text(713, "15/08/1985"), List(747, {"02/07/2000", ""})});
  ftb::SetCurrentDependant(0);
  ASSERT_EQ(Do(ShowIndex(7528)), "");
  auto* label = dynamic_cast<TTextLbl*>(CurPage->FindComponent("TextLbl1"));
  auto* heading = dynamic_cast<TLabel*>(CurPage->FindComponent("Label1"));
  ASSERT_NE(label, nullptr);
  ASSERT_NE(heading, nullptr);
  EXPECT_NE(label->Text()->Strings(0).find("on 02/07/2000"), std::string::npos) << label->Text()->Strings(0);
  EXPECT_EQ(heading->Caption(), "Periods Overseas for\r\nKim");
  ASSERT_EQ(Do(Yes()), "");
  EXPECT_EQ(ftb::GetWorksheetField(ftb::kDependantKind, 0, 1101).AsText(), "True");
}

namespace {

// Next on the navigation pages, the completion page and the error list:
// where it leads, with Prev allowed again (1281 := -1) and the error-list
// pick mark cleared.
TEST_F(FtbFlow, NavigationPagesNext) {
  const std::vector<TFieldValue> complete = {Text(1269, "0"), Checked(1265), Text(1281, "3"), Checked(1277)};
  const std::vector<TFieldValue> after = {Text(1281, "-1"), Checked(1277, false)};
  const std::pair<int, int> moves[] = {{4, 5},
                                       {12, 13},
                                       {16, 17},
                                       {22, 23},
                                       {25, 26},
                                       {36, 38},
                                       {41, 42},
                                       {48, 49},
                                       {57, kAfterClaim - 7500},
                                       {58, kAfterClaim - 7500}};
  for (const auto& [from, to] : moves)
    Run({.Name = std::to_string(from) + " Next",
         .Seeds = complete,
         .Start = ShowIndex(7500 + from),
         .Steps = {Next()},
         .Path = {7500 + from, 7500 + to},
         .Fields = after});
  // A dependant for whom maintenance is asked: 48 leads to the dependant
  // maintenance question.
  Run({.Name = "start", .Seeds = complete, .Start = ShowIndex(7501), .Path = {7501}});
  PutRow(ftb::kDependantKind, 0,
         {Text(710, "Kim"), Text(713, "01/01/1995"), Number(727, 100), Number(728, 1), Number(730, 1), Number(731, 1),
          Number(715, 2), Number(1104, 1)});
  ASSERT_EQ(Do(ShowIndex(7548)), "");
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 7550);
  EXPECT_EQ(GetFieldStr(1281), "-1");
}

}  // namespace

}  // namespace ftb_test::flow_test
