// The shape of the field store's keeper of the current-record area, as it
// stood when one loop both took the area's cells and lent marks and emptied
// them: a keeper of two runs of cells that are kept aside from a store held
// through a pointer and from an array of marks, and emptied, id by id.
#pragma once

#include <cstdint>

namespace loop_canary {

struct TCell {
  std::uint8_t Kind;
  std::uint8_t Unused;
  std::uint8_t Value[10];
};

// The store's cells by id less one, and a mark per id (only the two runs'
// ids are ever set): what the keeper takes.
constexpr int FieldCount = 1200;
constexpr int FirstRunFirst = 710, FirstRunLast = 749;
constexpr int SecondRunFirst = 1100, SecondRunLast = 1199;
extern TCell* Store;
bool& Mark(int id);

class TKeeper {
 public:
  static constexpr int Size = (FirstRunLast - FirstRunFirst + 1) + (SecondRunLast - SecondRunFirst + 1);

  // Takes each cell and its mark and empties both, in one loop.
  TKeeper();

  const TCell& Cell(int k) const { return cells_[k]; }
  bool Marked(int k) const { return marks_[k]; }

 private:
  TCell cells_[Size] = {};
  bool marks_[Size] = {};
};

}  // namespace loop_canary
