#include "program/engine/navstate.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace navstate_test {

namespace {

// Where a return read from its file resumes, by the position saved in it:
// the edges of every part that moves, and positions that stay. Section 0:
// the pages that make or choose a return; 22: the asset categories (steps 1
// to 3 and 16 stand alone); 23: its four parts; 79: the results of the
// checks; any other section resumes as saved.
TEST(ResumeStep, GoesToTheFirstPageOfThePartSavedIn) {
  struct Row {
    std::int32_t section;
    std::vector<std::pair<std::int32_t, std::int32_t>> steps;  // saved, resumed
  };
  const Row rows[] = {
      {0, {{0, 7}, {1, 7}, {2, 7}, {3, 3}, {9, 9}}},
      {22, {{1, 1},   {3, 3},   {4, 4},   {15, 4},  {16, 16}, {17, 17}, {20, 17}, {33, 17},
            {34, 34}, {41, 34}, {42, 42}, {52, 42}, {53, 53}, {62, 53}, {63, 63}, {74, 63},
            {75, 75}, {86, 75}, {87, 87}, {95, 87}, {96, 96}, {98, 96}, {99, 99}}},
      {23, {{0, 0}, {1, 1}, {3, 1}, {4, 4}, {12, 4}, {13, 13}, {15, 13}, {16, 17}, {17, 17}, {23, 17}}},
      {79, {{1, 1}, {2, 2}, {3, 1}, {4, 1}, {5, 5}}},
      {1, {{1, 1}}},
      {5, {{3, 3}}},
      {21, {{20, 20}}},
      {24, {{5, 5}}},
      {78, {{2, 2}}},
  };
  for (const Row& row : rows) {
    for (const auto& [saved, resumed] : row.steps) {
      EXPECT_EQ(ResumeStep(row.section, saved), resumed) << "section " << row.section << ", step " << saved;
    }
  }
}

}  // namespace

}  // namespace navstate_test
