// The opening of the capital gains interview and the trust information
// question through the main window's frame: the introduction's No that
// clears every capital gains record (or keeps them), and the question that
// leads into or past the two trust categories with the progress marker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/capitalgains/capitalgains.h"
#include "program/capitalgains/tests/cgt_fixture.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/engine/worksheets.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::introduction_test {

namespace {

constexpr int kRecordFields[] = {801,  802,  803,  919,  920,  921,  1202, 1203, 1204, 1205,
                                 1206, 1207, 1208, 1209, 1210, 1211, 1212, 1213, 1220};

class CgtIntroduction : public cgt_test::CgtPageTest {
 protected:
  void Step(const TPageStep& step) { ASSERT_EQ(Do(step), "") << step.Describe(); }
  // One instance of a kind, stored as its pages leave it.
  void StoreInstance(int kind) {
    frame->LoadWorksheetInstance(kind, 1);
    SetFieldStr(CurrentRecordFirst, "Asset", false);
    frame->SaveWorksheetInstance(kind, 1);
  }
  // Every capital gains record filled: the choice table, the losses, a
  // worksheet of each category and the schedule.
  void FillRecords() {
    SetFieldVal(801, 1500, false);
    SetFieldVal(802, 20, false);
    TStringList* choices = NewStringList();
    StringListAdd(choices, "choice");
    SetFieldLst(803, choices);
    TStringList* losses = NewStringList();
    StringListAdd(losses, "2000");
    SetFieldLst(919, losses);
    SetFieldVal(920, 300, false);
    SetFieldVal(921, 400, false);
    for (int kind = CgtFirstKind; kind <= CgtLastKind; ++kind) StoreInstance(kind);
    StoreInstance(CgtScheduleKind);
  }
};

TEST_F(CgtIntroduction, OpeningPages) {
  Run({.Name = "Next through the opening",
       .Start = ShowIndex(2201),
       .Steps = {Next(), Next()},
       .Path = {2201, 2202, 2203}});
  EXPECT_TRUE(frame->BtnYes->Visible());
  EXPECT_FALSE(frame->BtnIntHelp->Visible());
  EXPECT_EQ(Screen->ActiveControl(), frame->BtnNo);
  Run({.Name = "Yes to the interview", .Start = ShowIndex(2203), .Steps = {Yes()}, .Path = {2203, 2204}});
}

TEST_F(CgtIntroduction, NoClearsEveryRecordOrKeepsThem) {
  const struct {
    const char* name;
    int answer;  // to the deletion question
    bool cleared;
  } rows[] = {{"Yes to the question", mrYes, true}, {"No to the question", mrNo, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Run({.Name = r.name, .Start = ShowIndex(2203), .Path = {2203}});
    FillRecords();
    for (int field : kRecordFields) ASSERT_FALSE(FieldEmpty(field)) << field;
    Step(Answer(r.answer));
    Step(No());
    EXPECT_EQ(Shown(), 2323);
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0].Kind, "MessageDlg");
    for (int field : kRecordFields) EXPECT_EQ(FieldEmpty(field), r.cleared) << field;
  }
  Run({.Name = "nothing to clear asks nothing", .Start = ShowIndex(2203), .Steps = {No()}, .Path = {2203, 2323}});
}

TEST_F(CgtIntroduction, TrustInformationMarker) {
  const struct {
    const char* name;
    long double before;
    bool yes;
    int next;
    long double after;
  } rows[] = {
      {"0, Yes", 0, true, 2217, 2}, {"0, No", 0, false, 2242, 4}, {"7, Yes", 7, true, 2217, 7},
      {"7, No", 7, false, 2242, 7}, {"3, No", 3, false, 2242, 4},
  };
  for (const auto& r : rows) {
    Run({.Name = r.name,
         .Seeds = {Number(588, r.before)},
         .Start = ShowIndex(2216),
         .Steps = {r.yes ? Yes() : No()},
         .Path = {2216, r.next},
         .Fields = {Number(588, r.after)}});
  }
}

TEST_F(CgtIntroduction, TrustInformationNoClearsBothTrustCategories) {
  Run({.Name = "No", .Start = ShowIndex(2216), .Path = {2216}});
  EXPECT_FALSE(frame->CGTNavigatorPanel->Visible());
  for (int kind : {451, 452, 453}) StoreInstance(kind);
  Step(Answer(mrYes));
  Step(No());
  EXPECT_EQ(Shown(), 2242);
  EXPECT_TRUE(FieldEmpty(1203));
  EXPECT_TRUE(FieldEmpty(1204));
  EXPECT_FALSE(FieldEmpty(1202));

  Run({.Name = "the navigator from 13", .Seeds = {Number(588, 13)}, .Start = ShowIndex(2216), .Path = {2216}});
  EXPECT_TRUE(frame->CGTNavigatorPanel->Visible());
  EXPECT_EQ(frame->CGTItemsListBox->ItemIndex(), 1);
}

}  // namespace

}  // namespace page_test::introduction_test
