// The claim's interview flow through the main window's frame: for each step,
// answer and precondition the pages shown, what the store keeps and every
// box asked, as rows of one table; the pages' captions, help and question
// buttons; the exits and Prev.
#include "program/familybenefit/tests/ftb_fixture.h"
#include "program/shell/textlbl.h"

using namespace ftb_test;
using namespace page_test;

namespace {

constexpr int kAfterClaim = 7701;

const TDialogSeen kDeleteQuestion{
    "MessageBox", "Warning You Are About to Delete Data",
    "You have previously entered FTB data, are you sure you want to continue with this deletion?\r"
    "If you select \"Yes\" all FTB data will be lost."};

// Claim answers of the return, as later pages of the claim leave them.
const std::vector<TFieldValue> kClaimData = {Number(1246, 1200), Text(1269, "0"), Checked(1290), Number(1268, 1)};

class FtbFlow : public FtbTest {};

// The start and eligibility pages: the class at each step, its help, and
// whether it asks a question (Yes and No shown, Next hidden).
TEST_F(FtbFlow, StartAndEligibilityPages) {
  const struct {
    int index;
    const char* cls;
    int help;
    bool question;
    const char* heading;  // the bold first line
  } rows[] = {
      {7501, "TQFTB_50", 502, false, "What is FTB."},
      {7502, "TQFTB_26", 504, true, "Do you want to complete an FTB claim form?"},
      {7503, "TQFTB_51", 542, false, "Your FTB claim in nine steps"},
      {7505, "TQFTB_02", 584, true, "For the whole 2000-2001 income year, does either of the following"},
      {7506, "TQFTB_01", 511, true, "Do you and your children satisfy the basic FTB eligibility criteria?"},
      {7507, "TQFTB_03", 504, true, "Did any of the following apply to you?"},
      {7508, "TQFTB_27", 542, true, "Do you want to go on with the FTB claim interview now?"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.cls);
    Run({.Name = r.cls, .Start = ShowIndex(r.index), .Path = {r.index}});
    EXPECT_EQ(ClassShown(), r.cls);
    EXPECT_EQ(CurPage->HelpContext, r.help);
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
