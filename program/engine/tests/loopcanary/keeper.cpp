/*
 * Building a keeper moves the shared cells and marks into its own arrays.
 */
#include "program/engine/tests/loopcanary/keeper.h"

namespace loop_canary {

TCell* Store = nullptr;

namespace {

bool marks[FieldCount + 1] = {};

template <class F>
void ForEachId(F&& f) {
  // Counts on across both runs: id 749 gets 39, id 1100 gets 40.
  int k = 0;
  for (int id = FirstRunFirst; id <= FirstRunLast; ++id) f(id, k++);
  for (int id = SecondRunFirst; id <= SecondRunLast; ++id) f(id, k++);
}

}  // namespace

bool& Mark(int id) { return marks[id]; }

TKeeper::TKeeper() {
  ForEachId([&](int id, int k) {
    // Store must already point to at least 1199 cells.
    cells_[k] = Store[id - 1];
    marks_[k] = marks[id];
    Store[id - 1] = TCell{};
    marks[id] = false;
  });
}

}  // namespace loop_canary
