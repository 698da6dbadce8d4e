// The other tax offsets through the main window's frame: the router over
// the bits of field 485, and the selection page (5901) with its questions
// before an offset's data goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/items/items.h"
#include "program/shell/colorbutton.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::otheroffsets_test {

namespace {

// The question carries the item's name verbatim, so what the tables below pass as item must match
// the page's wording to the character, spaces included. The \r pairs are the dialog's blank lines.
std::string DeleteQuestion(const std::string& item) {
  return "Data exists for " + item +
         "\r\rAre you sure you want to delete it?\r\rIf you select 'Yes' all data for this item will be lost";
}
// Kind of dialog, caption and text, in the order a Messages entry lists them.
TDialogSeen ItemDeleteWarning(const std::string& item) { return {"MessageDlg", "Warning", DeleteQuestion(item)}; }

class OtherOffsets : public PageTest {
 protected:
  OtherOffsets() : PageTest({RegisterItemPages}) {}
};

// The router is called directly here, without showing a page. It both returns the page and leaves
// it in CurPageIndex, and each row checks the two.
TEST_F(OtherOffsets, RouterFindsTheFirstChosenOffsetFromItsStart) {
  // Offset n owns bit 1 << (n - 1) of field 485. With 6 chosen (2 + 4), start 1 finds offset 2 and
  // gives 6101, while start 4 is already past both bits and gives 6501, the page after the
  // offsets. 14 from start 4 leaves only bit 8, whose page depends on residency: 6201 for a
  // resident, 6202 otherwise.
  struct {
    int chosen;
    bool resident;
    // Number of the first offset looked at, counted from 1. Bits of earlier offsets are ignored; 9
    // is one past the eight offsets and still valid, giving 6501.
    int start;
    int page;
  } const rows[] = {
      {0, false, 1, 6501},   {1, false, 1, 6001},  {6, false, 1, 6101},   {4, false, 1, 6112},   {6, false, 4, 6501},
      {14, true, 4, 6201},   {14, false, 4, 6202}, {1, false, 2, 6501},   {16, false, 5, 6301},  {24, true, 5, 6301},
      {32, false, 2, 6401},  {64, false, 7, 6402}, {128, false, 8, 6403}, {255, false, 9, 6501}, {0, false, 9, 6501},
      {256, false, 1, 6501}, {255, true, 3, 6112}, {255, true, 2, 6101},
  };
  for (const auto& r : rows) {
    SetFieldInt(485, r.chosen, false);
    // Field 2 is written in both directions because the rows share one field store. Otherwise the
    // resident row for 14 would leave its mark for the non-resident row after it.
    if (r.resident)
      SetFieldChecked(2);
    else
      ClearField(2);
    // Put back before each call: neighbouring rows such as 16 and 24 expect the same page, so a
    // value left from the row before could hide a router that stores nothing.
    CurPageIndex = 5901;
    const int page = NextOtherOffsetPage(r.start);
    EXPECT_EQ(page, r.page) << "485 = " << r.chosen << ", start " << r.start;
    EXPECT_EQ(CurPageIndex, page) << "485 = " << r.chosen << ", start " << r.start;
  }
  // A bit past the last offset, or a start out of range, leaves the current page.
  const int strays[][2] = {{512, 9}, {1, 0}, {1, 10}};
  // With bit 1 chosen, a start of 0 or 10 that was clamped or wrapped to 1 would give 6001, so an
  // unchanged 6403 shows that the start was refused.
  for (const auto& s : strays) {
    SetFieldInt(485, s[0], false);
    CurPageIndex = 6403;
    EXPECT_EQ(NextOtherOffsetPage(s[1]), 6403) << "485 = " << s[0] << ", start " << s[1];
  }
}

// The shared T6 fields seeded are ones the recalculation leaves alone (it
// works out 220 and several others from the T6 answers).
TEST_F(OtherOffsets, SelectionWalks) {
  // A seeded bit puts its button down, so a click on it releases the offset, and Next asks about
  // the released ones that hold data. Answer stands before Next because the question comes up
  // while Next is handled. 485 is then the sum of what stays chosen: 6 less the zone's 2 is 4, 255
  // less 1 is 254. Fields such as 478 and 492 belong to both T6 offsets and go only when neither
  // stays chosen. No puts the released bit back, so the path leads to that offset's page.
  const TPageCase rows[] = {
      {.Name = "nothing chosen asks nothing and ends the offsets",
       .Start = ShowIndex(5901),
       .Steps = {Next()},
       .Path = {5901, 6501},
       .Fields = {Number(485, 0)}},
      {.Name = "zone released, Yes: its fields and the shared ones go when overseas forces is up too",
       .Seeds = {Number(485, 2), Number(427, 3), Number(486, 100), Number(478, 500), Number(492, 20)},
       .Start = ShowIndex(5901),
       .Steps = {Click("BBtn"), Answer(mrYes), Next()},
       .Path = {5901, 6501},
       .Fields = {Empty(427), Empty(486), Empty(478), Empty(492), Number(485, 0)},
       .Messages = {ItemDeleteWarning("T6 - Tax Offsets - Zone")}},
      {.Name = "zone released, Yes, overseas forces down: the shared fields stay",
       .Seeds = {Number(485, 6), Number(486, 100), Number(478, 500), Number(492, 20), Number(454, 10)},
       .Start = ShowIndex(5901),
       .Steps = {Click("BBtn"), Answer(mrYes), Next()},
       .Path = {5901, 6112},
       .Fields = {Empty(486), Number(478, 500), Number(492, 20), Number(454, 10), Number(485, 4)},
       .Messages = {ItemDeleteWarning("T6 - Tax Offsets - Zone")}},
      {.Name = "zone released, No: kept and chosen",
       .Seeds = {Number(485, 2), Number(486, 100), Number(478, 500)},
       .Start = ShowIndex(5901),
       .Steps = {Click("BBtn"), Answer(mrNo), Next()},
       .Path = {5901, 6101},
       .Fields = {Number(486, 100), Number(478, 500), Number(485, 2)},
       .Messages = {ItemDeleteWarning("T6 - Tax Offsets - Zone")}},
      {.Name = "both T6 released, zone empty, overseas kept: the shared fields stay",
       .Seeds = {Number(485, 6), Number(454, 10), Number(478, 500)},
       .Start = ShowIndex(5901),
       .Steps = {Click("BBtn"), Click("CBtn"), Answer(mrNo), Next()},
       .Path = {5901, 6112},
       .Fields = {Number(454, 10), Number(478, 500), Number(485, 4)},
       .Messages = {ItemDeleteWarning("T6 - Tax Offsets - Overseas Forces")}},
      {.Name = "both T6 released and nothing kept: the shared fields go without a question",
       .Seeds = {Number(485, 6), Number(478, 500), Number(888, 7)},
       .Start = ShowIndex(5901),
       .Steps = {Click("BBtn"), Click("CBtn"), Next()},
       .Path = {5901, 6501},
       .Fields = {Empty(478), Empty(888), Number(485, 0)}},
      {.Name = "medical expenses alone for a non-resident",
       .Seeds = {Empty(2), Number(221, 150)},
       .Start = ShowIndex(5901),
       .Steps = {Click("DBtn"), Next()},
       .Path = {5901, 6202},
       .Fields = {Empty(221), Number(485, 8)}},
      {.Name = "medical expenses and landcare for a resident",
       .Seeds = {Checked(2)},
       .Start = ShowIndex(5901),
       .Steps = {Click("DBtn"), Click("EBtn"), Next()},
       .Path = {5901, 6201},
       .Fields = {Number(485, 24)}},
      {.Name = "a released offset without data asks nothing",
       .Seeds = {Number(485, 255)},
       .Start = ShowIndex(5901),
       .Steps = {Click("ABtn"), Next()},
       .Path = {5901, 6101},
       .Fields = {Number(485, 254)}},
  };
  // Each row carries its own seeds and start page, so a new case needs nothing from the row before
  // it.
  for (const TPageCase& row : rows) Run(row);
}

// Each offset released while it holds data: its own question, and Yes
// clears its whole list.
TEST_F(OtherOffsets, EachReleasedOffsetAsksItsOwnQuestion) {
  // One line for each of the eight bits, with the fields that Yes must empty. The T6 lists leave
  // out the fields which zone and overseas forces share; SelectionWalks covers those.
  struct {
    const char* button;
    int bit;
    const char* item;
    std::vector<int> fields;
  } const lines[] = {
      {"ABtn", 1, "T5 - Tax Offsets - Superannuation Contributions for Spouse", {218, 219, 856}},
      {"BBtn", 2, "T6 - Tax Offsets - Zone", {427, 486, 487, 488, 489, 490, 491}},
      {"CBtn", 4, "T6 - Tax Offsets - Overseas Forces", {424, 430, 454, 455, 456, 457}},
      {"DBtn", 8, "T7 - Tax Offsets - Medical Expenses over $1,250", {221, 500}},
      {"EBtn", 16, "T9 -Tax Offsets - Landcare and/or Water Facility", {881, 882, 884, 887, 955}},
      {"FBtn", 32, "T10 - Tax Offsets - Other Tax Offsets - Heritage", {501, 502}},
      {"GBtn", 64, "T10 - Tax Offsets - Other Tax Offsets - Interst government securities", {503, 504}},
      {"HBtn", 128, "T10 - Tax Offsets - Other Tax Offsets - Infrastructure borrowings", {505, 506}},
  };
  for (const auto& l : lines) {
    // Only this offset's bit is seeded. The button therefore starts down, the click releases it,
    // and no second offset can add a question or a page to the path.
    TPageCase row{.Name = l.button, .Seeds = {Number(485, l.bit)}, .Start = ShowIndex(5901)};
    row.Steps = {Click(l.button), Answer(mrYes), Next()};
    row.Path = {5901, 6501};
    row.Fields = {Number(485, 0)};
    // Seeds and expectations come from the same list, so a field added to a line is both filled
    // with 5 and checked to be empty afterwards.
    for (int id : l.fields) {
      row.Seeds.push_back(Number(id, 5));
      row.Fields.push_back(Empty(id));
    }
    // Just one question is expected, however many of the offset's fields hold data.
    row.Messages = {ItemDeleteWarning(l.item)};
    Run(row);
  }
}

// This test looks at the page as it is shown, then at single clicks; no Next is pressed, so
// nothing is asked or routed.
TEST_F(OtherOffsets, ButtonsShowTheChosenOffsets) {
  // 1 + 4 + 128 is 133: the first, third and last button, which the loop below finds at indexes 0,
  // 2 and 7.
  Run({.Name = "chosen: T5, overseas forces, T10 infrastructure",
       .Seeds = {Number(485, 1 + 4 + 128)},
       .Start = ShowIndex(5901),
       .Path = {5901}});
  EXPECT_EQ(CurPage->Caption(), "Tax Offsets - Other Tax Offsets");
  const char* names[] = {"ABtn", "BBtn", "CBtn", "DBtn", "EBtn", "FBtn", "GBtn", "HBtn"};
  // The buttons run from ABtn to HBtn in bit order, and each Tag holds the bit itself: 1 for ABtn,
  // 4 for CBtn, 128 for HBtn. Renaming or reordering buttons without their Tag breaks this match.
  for (int i = 0; i < 8; ++i) {
    auto* button = OnPage<TColorButton>(names[i]);
    // An assertion rather than an expectation, since the lines below dereference the pointer.
    ASSERT_NE(button, nullptr) << names[i];
    const bool chosen = i == 0 || i == 2 || i == 7;
    EXPECT_EQ(button->Tag, 1 << i) << names[i];
    EXPECT_EQ(button->Down(), chosen) << names[i];
    EXPECT_EQ(button->Caption(), chosen ? "Y" : "N") << names[i];
    EXPECT_EQ(button->Hint,
              "If you are entitled to claim the rebate shown to the right or unsure, click on the button to change to "
              "Y. If not, the button should show N.");
  }
  // A click toggles the caption with the button.
  ASSERT_TRUE(Do(Click("ABtn")).empty());
  // ABtn was seeded as chosen, so its click turns Y into N; DBtn below was not, so the same click
  // turns N into Y.
  EXPECT_EQ(OnPage<TColorButton>("ABtn")->Caption(), "N");
  ASSERT_TRUE(Do(Click("DBtn")).empty());
  EXPECT_EQ(OnPage<TColorButton>("DBtn")->Caption(), "Y");
}

// Overseas forces kept by No: down again with "Y", chosen, and the flag set
// for the zone pages; a later Next with it released clears the flag.
TEST_F(OtherOffsets, OverseasForcesKeptByNo) {
  // Starts from false so that the true found after the walk can only have been set by it.
  OverseasForcesChosen = false;
  // The walk returns to 5901 at the end: the button checked below is then the one of a freshly
  // shown page, set up from field 485, which No left at 4.
  Run({.Name = "overseas released, No",
       .Seeds = {Number(485, 4), Number(454, 10)},
       .Start = ShowIndex(5901),
       .Steps = {Click("CBtn"), Answer(mrNo), Next(), ShowIndex(5901)},
       .Path = {5901, 6112, 5901},
       .Fields = {Number(454, 10), Number(485, 4)},
       .Messages = {ItemDeleteWarning("T6 - Tax Offsets - Overseas Forces")}});
  EXPECT_TRUE(OverseasForcesChosen);
  auto* button = OnPage<TColorButton>("CBtn");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->Down());
  EXPECT_EQ(button->Caption(), "Y");
  // The button is down again after the No, so this click releases it a second time.
  ASSERT_TRUE(Do(Click("CBtn")).empty());
  // Queued ahead of Next, during which the deletion question appears.
  TDialogScript::Answer(mrYes);
  ASSERT_TRUE(Do(Next()).empty());
  EXPECT_FALSE(OverseasForcesChosen);
  // The Yes empties the overseas forces amount that survived the No above.
  EXPECT_TRUE(FieldEmpty(454));
}

}  // namespace

}  // namespace page_test::otheroffsets_test
