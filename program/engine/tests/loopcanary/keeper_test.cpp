// The canary of the build's flags: a loop that takes an array's cells and
// empties them in the same iteration keeps what it took. GCC 12 at -O2
// splits such a loop into block copies and fills (loop distribution into
// library calls) and may empty the marks before it copies them; the build
// turns that distribution off for the compilers that do it (the root
// CMakeLists.txt). Compiled on its own, with the build's flags and at -O2,
// this fails on such a compiler configured without that flag
// (-DMORVANE_NO_LOOP_PATTERNS=OFF).
#include "program/engine/tests/loopcanary/keeper.h"

#include <gtest/gtest.h>

#include <vector>

namespace loop_canary {
namespace {

TEST(LoopCanary, AKeeperTakesEveryCellAndMarkBeforeItEmptiesThem) {
  std::vector<TCell> store(FieldCount);
  for (int id = 1; id <= FieldCount; ++id) store[id - 1].Kind = static_cast<std::uint8_t>(1 + id % 7);
  Store = store.data();
  std::vector<int> ids;
  for (int id = FirstRunFirst; id <= FirstRunLast; ++id) ids.push_back(id);
  for (int id = SecondRunFirst; id <= SecondRunLast; ++id) ids.push_back(id);
  for (const int id : ids) Mark(id) = true;

  const TKeeper keeper;

  // The ids whose mark, or cell, the keeper lost, and those it left behind.
  ASSERT_EQ(ids.size(), static_cast<std::size_t>(TKeeper::Size));
  std::vector<int> marksLost, cellsLost, leftBehind;
  for (int k = 0; k < TKeeper::Size; ++k) {
    const int id = ids[static_cast<std::size_t>(k)];
    if (!keeper.Marked(k)) marksLost.push_back(id);
    if (keeper.Cell(k).Kind != 1 + id % 7) cellsLost.push_back(id);
    if (Mark(id) || store[static_cast<std::size_t>(id - 1)].Kind != 0) leftBehind.push_back(id);
  }
  EXPECT_EQ(marksLost, std::vector<int>{}) << "marks emptied before they were kept";
  EXPECT_EQ(cellsLost, std::vector<int>{});
  EXPECT_EQ(leftBehind, std::vector<int>{});
  Store = nullptr;
}

}  // namespace
}  // namespace loop_canary
