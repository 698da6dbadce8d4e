// The capital gains gates and end pages through the main window's frame:
// where each answer leads, the category it sets, the set that No clears, the
// progress marker and the navigator, and the carry that an end page ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/capitalgains/capitalgains.h"
#include "program/capitalgains/tests/cgt_fixture.h"
#include "program/engine/worksheets.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::gates_test {

namespace {

class CgtGatePages : public cgt_test::CgtPageTest {
 protected:
  void Step(const TPageStep& step) { ASSERT_EQ(Do(step), "") << step.Describe(); }
  // One instance of a kind stored as its pages leave it.
  void StoreInstance(int kind) {
    frame->LoadWorksheetInstance(kind, 1);
    SetFieldStr(CurrentRecordFirst, "Asset", false);
    frame->SaveWorksheetInstance(kind, 1);
  }
};

// No at each gate, with an instance of the category stored and Yes to the
// deletion question: the set is cleared and the category skipped.
TEST_F(CgtGatePages, NoClearsTheCategoryAndSkipsIt) {
  const struct {
    int page;
    int next;
  } rows[] = {{2204, 2216}, {2205, 2216}, {2217, 2234}, {2234, 2242}, {2242, 2253}, {2244, 2253},
              {2253, 2263}, {2254, 2263}, {2263, 2275}, {2264, 2275}, {2275, 2287}, {2276, 2287},
              {2287, 2296}, {2296, 2301}, {2301, 2304}, {2304, 2313}, {2313, 2316}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.page);
    const TCgtGate* gate = CgtGateAt(r.page);
    ASSERT_NE(gate, nullptr);
    Run({.Name = "gate", .Start = ShowIndex(r.page), .Path = {r.page}});
    StoreInstance(gate->SetField - 751);
    ASSERT_FALSE(FieldEmpty(gate->SetField));
    Step(Answer(mrYes));
    Step(No());
    EXPECT_EQ(Shown(), r.next);
    EXPECT_TRUE(FieldEmpty(gate->SetField));
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0].Kind, "MessageDlg");
    if (gate->Kind != 0) {
      EXPECT_EQ(CgtKind, gate->Kind);
    }
  }
  // No to the deletion question keeps the set and still moves on.
  Run({.Name = "kept", .Start = ShowIndex(2205), .Path = {2205}});
  StoreInstance(451);
  Step(Answer(mrNo));
  Step(No());
  EXPECT_EQ(Shown(), 2216);
  EXPECT_FALSE(FieldEmpty(1202));
}

TEST_F(CgtGatePages, YesEntersTheCategory) {
  const struct {
    int page;
    int kind;  // 0: CgtKind unchanged
  } rows[] = {{2204, 0}, {2205, 451}, {2244, 454}, {2313, 462}, {2242, 0}};
  for (const auto& r : rows) {
    Run({.Name = "Yes at " + std::to_string(r.page),
         .Start = ShowIndex(r.page),
         .Steps = {Yes()},
         .Path = {r.page, r.page + 1}});
    EXPECT_EQ(CgtKind, r.kind) << r.page;
  }
}

TEST_F(CgtGatePages, MarkerAndNavigator) {
  Run({.Name = "the real estate gates leave 12 at 12",
       .Seeds = {Number(588, 12)},
       .Start = ShowIndex(2242),
       .Steps = {Yes(), Next(), Yes()},
       .Path = {2242, 2243, 2244, 2245},
       .Fields = {Number(588, 12)}});
  EXPECT_FALSE(frame->CGTNavigatorPanel->Visible());
  Run({.Name = "text in the marker",
       .Seeds = {Text(588, "x")},
       .Start = ShowIndex(2204),
       .Steps = {Yes()},
       .Path = {2204, 2205},
       .Fields = {Number(588, 1)}});
  EXPECT_EQ(FieldKind(588), fkInteger);
  Run({.Name = "at 13 the gate shows the navigator",
       .Seeds = {Number(588, 13)},
       .Start = ShowIndex(2242),
       .Path = {2242}});
  EXPECT_TRUE(frame->CGTNavigatorPanel->Visible());
  EXPECT_EQ(frame->CGTItemsListBox->ItemIndex(), 4);
  Run({.Name = "the choices' introduction", .Start = ShowIndex(2317), .Path = {2317}});
  EXPECT_TRUE(frame->CGTNavigatorPanel->Visible());
  EXPECT_EQ(frame->CGTItemsListBox->ItemIndex(), 14);
}

// Yes at an end page goes back to the category's gate; each ends the carry.
TEST_F(CgtGatePages, EndPagesGoBackOrOn) {
  const struct {
    int page;
    int yes;
    bool prev;
  } rows[] = {{2215, 2205, false}, {2233, 2217, false}, {2252, 2244, false}, {2262, 2254, false},
              {2274, 2264, false}, {2286, 2276, false}, {2295, 2287, false}, {2298, 2296, true},
              {2303, 2301, true},  {2312, 2304, false}, {2315, 2313, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.page);
    Run({.Name = "before", .Start = ShowIndex(2216), .Path = {2216}});
    CgtCarryFlag = true;
    CgtCarriedKind = CgtKindOfPage(r.page);
    Step(ShowIndex(r.page));
    EXPECT_EQ(frame->BtnPrev->Visible(), r.prev);
    EXPECT_FALSE(CgtCarryFlag);
    Step(Yes());
    EXPECT_EQ(Shown(), r.yes);
  }
  Run({.Name = "No on 2298 goes on in section 23", .Start = ShowIndex(2298), .Steps = {No()}, .Path = {2298, 2301}});
}

// No at every gate from the unit trusts on: through the losses and the
// choices' introduction to the choice table, every set empty.
TEST_F(CgtGatePages, NoAtEveryGateWalksToTheChoiceTable) {
  Run({.Name = "walk",
       .Start = ShowIndex(2217),
       .Steps = {No(), No(), No(), No(), No(), No(), No(), No(), No(), No(), No(), Next(), Next()},
       .Path = {2217, 2234, 2242, 2253, 2263, 2275, 2287, 2296, 2301, 2304, 2313, 2316, 2317, 2318},
       .Fields = {Number(588, 13)}});
  for (int field = 1203; field <= 1213; ++field) EXPECT_TRUE(FieldEmpty(field)) << field;
}

}  // namespace

}  // namespace page_test::gates_test
