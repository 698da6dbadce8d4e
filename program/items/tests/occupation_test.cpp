// The main salary or wage occupation: the occupation list compiled into the
// program and its reader, and the groups of codes with special tax
// information.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/rtl/sysutils.h"
#include "program/items/occupations.h"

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

}  // namespace
