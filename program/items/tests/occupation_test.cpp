// The main salary or wage occupation: the occupation list compiled into the
// program and its reader, the groups of codes with special tax information,
// and the page that chooses the occupation, driven through the main
// window's frame.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/items/items.h"
#include "program/items/occupations.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::occupation_test {

namespace {

// The index of an occupation in the compiled list; -1 when it has none.
int IndexOf(const std::string& description) {
  const auto list = OccupationList();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (description == list[i].Description) return static_cast<int>(i);
  return -1;
}

TEST(OccupationList, CompiledInAlphabeticalOrderWithEveryGroup) {
  const auto list = OccupationList();
  ASSERT_GT(list.size(), 16U);
  EXPECT_STREQ(list.front().Description, "Accountant");
  EXPECT_STREQ(list.front().Code, "2701");
  EXPECT_STREQ(list.back().Description, "Zoologist");
  std::set<int> sections;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string code = list[i].Code;
    EXPECT_EQ(code.size(), 4U) << list[i].Description;
    if (i > 0) {
      EXPECT_LT(CompareText(list[i - 1].Description, list[i].Description), 0) << list[i].Description;
    }
    sections.insert(OccupationSection(StrToIntDef(code, 0)));
  }
  for (int section = 1; section <= 16; ++section) EXPECT_TRUE(sections.count(section)) << "section " << section;
  for (const auto& [description, code] : {std::pair{"Teacher - primary school", "2403"}, {"Truck driver", "7105"}}) {
    const int i = IndexOf(description);
    ASSERT_GE(i, 0) << description;
    EXPECT_STREQ(list[i].Code, code);
  }
}

TEST(OccupationList, SectionsOfTheCodeGroups) {
  const std::pair<int, int> rows[] = {
      {3301, 1},  {3303, 1},  {6609, 1},  {3302, 0},  {9100, 2},  {3207, 3},  {4400, 0},  {4401, 3}, {4413, 3},
      {4414, 0},  {8401, 3},  {8402, 0},  {8411, 3},  {8413, 0},  {8499, 3},  {8299, 0},  {8300, 4}, {8399, 4},
      {2605, 5},  {7402, 0},  {7403, 6},  {7499, 6},  {8103, 6},  {8199, 6},  {4927, 7},  {4703, 8}, {6505, 8},
      {2807, 9},  {3401, 10}, {2815, 11}, {3501, 12}, {6105, 13}, {6319, 14}, {6323, 14}, {2400, 0}, {2401, 15},
      {2405, 15}, {2406, 0},  {7105, 16}, {2701, 0},  {0, 0},
  };
  for (const auto& [code, section] : rows) EXPECT_EQ(OccupationSection(code), section) << code;
}

TEST(OccupationList, ReaderRefusesWhatIsNoOccupation) {
  const auto read = ParseOccupationList("# the list\r\n\r\nActor|2813\r\nbaker|4701\r\nChef|4703\r\n");
  ASSERT_EQ(read.size(), 3U);
  EXPECT_EQ(read[1].Description, "baker");
  EXPECT_EQ(read[1].Code, "4701");

  const std::pair<const char*, const char*> bad[] = {
      {"Actor 2813\n", "line 1"},
      {"Actor|2813|2815\n", "line 1"},
      {"Actor|2813\n|4701\n", "line 2"},
      {" Actor|2813\n", "line 1"},
      {"Actor|281\n", "line 1"},
      {"Actor|28a3\n", "line 1"},
      {"Actor|2813\n\nBaker|47011\n", "line 3"},
      {"Baker|4701\nActor|2813\n", "out of alphabetical order"},
      {"Actor|2813\nACTOR|2813\n", "given twice"},
      {"# nothing\n", "no occupation"},
  };
  for (const auto& [source, why] : bad) {
    try {
      ParseOccupationList(source);
      ADD_FAILURE() << "accepted: " << source;
    } catch (const EConvertError& e) {
      EXPECT_NE(e.Message().find(why), std::string::npos) << e.Message();
    }
  }
}

class Occupation : public PageTest {
 protected:
  Occupation() : PageTest({RegisterItemPages}) {}

  // The special tax information label: its section when shown, else 0.
  int SectionShown() {
    auto* label = vcltest::Find<TTextLbl>("OccupationLbl", CurPage);
    return label->Visible() ? label->CurrentSection() : 0;
  }
};

TEST_F(Occupation, ChoosingByTypeAheadAndClearing) {
  const int truckDriver = IndexOf("Truck driver");
  Run({.Name = "Truck driver typed",
       .Start = ShowIndex(503),
       .Steps = {Type("ComboBox2", "Tru")},
       .Path = {503},
       .Fields = {Number(587, truckDriver), Number(38, 7105), Text(39, "Truck driver")}});
  EXPECT_EQ(SectionShown(), 16);
  // The section's link to the group's help topic.
  auto* label = vcltest::Find<TTextLbl>("OccupationLbl", CurPage);
  vcltest::Render(label);
  ASSERT_EQ(label->JumpHotSpots().size(), 1U);
  EXPECT_EQ(label->JumpHotSpots().front().id, 9516);

  Run({.Name = "the choice cleared",
       .Seeds = {Number(587, truckDriver), Number(38, 7105), Text(39, "Truck driver")},
       .Start = ShowIndex(503),
       .Steps = {Type("ComboBox2", "\b")},
       .Path = {503},
       .Fields = {Number(587, -1), Number(38, 0), Text(39, "")}});
  EXPECT_EQ(SectionShown(), 0);

  Run({.Name = "an occupation without special information",
       .Start = ShowIndex(503),
       .Steps = {Type("ComboBox2", "Acc")},
       .Path = {503},
       .Fields = {Number(587, 0), Number(38, 2701), Text(39, "Accountant")}});
  EXPECT_EQ(SectionShown(), 0);
}

TEST_F(Occupation, ShownWithTheStoredIndexAndNext) {
  const int nurse = IndexOf("Nurse - registered");
  const TPageCase rows[] = {
      {.Name = "the stored index chosen, Next stores code and description",
       .Seeds = {Number(587, nurse), Empty(38), Empty(39)},
       .Start = ShowIndex(503),
       .Steps = {Next()},
       .Path = {503, 504},
       .Fields = {Number(587, nurse), Number(38, 3401), Text(39, "Nurse - registered")}},
      {.Name = "a new return has none",
       .Start = ShowIndex(503),
       .Steps = {Next()},
       .Path = {503, 504},
       .Fields = {Number(587, -1), Number(38, 0), Text(39, "")}},
      {.Name = "an index outside the list is ignored",
       .Seeds = {Number(587, 5000)},
       .Start = ShowIndex(503),
       .Path = {503},
       .Fields = {Number(587, -1), Number(38, 0)}},
      {.Name = "a code field of another kind is made an integer",
       .Seeds = {Text(38, "Truck"), Number(587, nurse)},
       .Start = ShowIndex(503),
       .Path = {503},
       .Fields = {Number(38, 3401)}},
  };
  for (const TPageCase& row : rows) Run(row);
  EXPECT_EQ(SectionShown(), 10);
  EXPECT_EQ(FieldKind(38), fkInteger);
}

}  // namespace

}  // namespace page_test::occupation_test
